/*
 * Supplies the texts of two privilege lists, the dialog's and the user centre's, from fixed tables
 * plus figures of the member model. The tables are built once and stay constant; callers copy one
 * and pass the copy to the matching fill function, which rewrites the lines that depend on a
 * level. Lines are recognised by itemType, so the fill functions do not depend on their order.
 */
#include "features/member/privileges/PrivilegeCards.h"

#include <algorithm>

#include "app/Application.h"
#include "models/user/MemberModel.h"
#include "util/Format.h"

using util::str_format;

namespace {

QVPRIVILEGEINFO privilegeOf(int level, int id) { return app->memberModel->getPrivilegeInfo(level, id); }

std::string beans(int64_t money, const char* format) {
  // The cast matches the %llu in the formats that callers pass.
  return str_format(format, static_cast<unsigned long long>(money));
}

// The result is dereferenced without a check, so the type must be in the table; each
// PrivilegeItemType has one entry there.
const QVPRIVILEGECARDINFO& userCentreCard(int itemType) {
  return *std::ranges::find(userCentrePrivilegeCards(), itemType, &QVPRIVILEGECARDINFO::itemType);
}

}  // namespace

// The order here is the order of the cells in the dialog. Empty title and figure fields are filled
// per level by fillDialogCards.
const std::vector<QVPRIVILEGECARDINFO>& dialogPrivilegeCards() {
  static const std::vector<QVPRIVILEGECARDINFO> cards{
      {"member/privilege_icon_nameplate.png", "至尊靓名", "拥有专属尊贵会员铭牌", "", "", NameplateItem},
      {"member/privilege_icon_face.png", "自定义头像", "想美就美，想帅就帅", "", "", AvatarItem},
      {"member/privilege_icon_giftbag.png", "", "（每周三领取，过期作废）", "", "", GiftBagItem},
      {"member/privilege_icon_expression.png", "会员表情", "尊享高端大气酷炫表情", "", "", ExpressionItem},
      {"member/privilege_icon_kick.png", "踢人", "踢走烦心人寻找好联邦", "", "", KickItem},
      {"member/privilege_video.png", "更多牌局录像", "可查看牌局录像", "", "", ReplayItem},
      {"member/privilege_icon_free.png", "房费优惠", "会员日免房费，周末房费", "", "", RoomFeeItem},
      {"member/privilege_icon_recharge.png", "充豆多送", "每次购买豆额外最多", "", "", PurchaseItem},
      {"member/privilege_icon_sign.png", "签到多得", "每日签到额外", "", "", SignInItem},
      {"member/privilege_icon_stoptime.png", "暂停计时", "每周可暂停", "", "", PauseItem},
      {"member/privilege_icon_broke.png", "救济金多领", "每日救济金额外", "", "", ReliefItem},
      {"member/privilege_more.png", "游戏特权", "带给你更好的会员游戏体验", "", "", OtherItem},
  };
  return cards;
}

const std::vector<QVPRIVILEGECARDINFO>& userCentrePrivilegeCards() {
  static const std::vector<QVPRIVILEGECARDINFO> cards = [] {
    struct Words {
      const char* title;
      const char* describe;
      const char* prize;
    };
    // Matched to the dialog's table by position, so a line added, removed or moved there needs the
    // same change here.
    constexpr Words words[] = {
        {"至尊靓名", "专属尊贵", "会员铭牌"},         {"自定义头像", "想美就美", "想帅就帅"},
        {"会员专属礼包", "(每周三领取礼包)", ""},     {"会员专属表情", "尊享高端大气", "酷炫表情"},
        {"踢人", "踢走烦心人", "寻找好联邦"},         {"更多牌局录像", "可查看更多牌局录像", ""},
        {"房费优惠", "会员日免房费", "周末房费优惠"}, {"充豆多送", "每次购买豆额外最多", ""},
        {"签到多得", "每日签到额外最多", ""},         {"暂停计时", "暂停计时道具", "分秒时间不浪费"},
        {"救济金多领", "每日救济金额外最多", ""},     {"", "", ""},
    };
    // Starts from a copy of the dialog's table to take over its icons and types; only the words
    // differ.
    std::vector<QVPRIVILEGECARDINFO> table = dialogPrivilegeCards();
    for (size_t i = 0; i < table.size(); ++i)
      table[i] = {table[i].icon, words[i].title, words[i].describe, "", words[i].prize, table[i].itemType};
    return table;
  }();
  return cards;
}

// Values up to 9 count as already shortened and pass through: 8 stays 8, while 80 becomes 8.
int shownDiscount(int discount) { return discount > 9 && discount % 10 == 0 ? discount / 10 : discount; }

// Figures start with a blank because the dialog places them right against the description. Types
// that fall to the default keep their fixed texts.
void fillDialogCards(std::vector<QVPRIVILEGECARDINFO>& cards, int level) {
  for (QVPRIVILEGECARDINFO& card : cards) {
    switch (card.itemType) {
      case GiftBagItem: card.title = str_format("%d级会员礼包", level); break;
      case PurchaseItem: {
        const int per = privilegeOf(level, privilege::Purchase).per;
        // A rate of 20 gives " +20%"; below 1 the text is empty, which also hides the unit in the
        // cell.
        card.prizeText = per >= 1 ? str_format(" +%d%%", per) : "";
        break;
      }
      case SignInItem: {
        const int64_t money = privilegeOf(level, privilege::SignIn).money;
        card.prizeText = money != 0 ? beans(money, " +%llu") : "";
        break;
      }
      case ReliefItem: {
        const QVPRIVILEGEINFO relief = privilegeOf(level, privilege::Relief);
        card.describe = "每日救济金额外";
        // Written even for zero, as " +0": the cell creates its times labels only for a text that
        // is not empty, and hides them itself when the number is below 1.
        card.timesText = str_format(" +%d", relief.times);
        card.prizeText = beans(relief.money, " +%llu");
        break;
      }
      case RoomFeeItem: {
        const int discount = privilegeOf(level, privilege::RoomFee).discount;
        card.prizeText = discount >= 1 ? str_format("%d", shownDiscount(discount)) : "";
        break;
      }
      case PauseItem: {
        const int times = privilegeOf(level, privilege::Pause).times;
        card.prizeText = times >= 1 ? str_format("%d", times) : "";
        break;
      }
      case ReplayItem: {
        const int times = privilegeOf(level, privilege::Replay).times;
        card.prizeText = times >= 1 ? str_format("%d", times) : "";
        break;
      }
      default: break;
    }
  }
}

void fillUserCentreCards(std::vector<QVPRIVILEGECARDINFO>& cards) {
  const MemberModel& member = *app->memberModel;
  const bool isMember = member.getIsMyMember();
  int level = member.getMaxConfigShowLevel();
  // With nine levels configured, a member of level 3 gets 3 and one of level 12 gets 9. A
  // non-member keeps 9, which fits the "at most" wording of his texts.
  if (isMember && member.getMyMemberLevel() < level) level = member.getMyMemberLevel();
  for (QVPRIVILEGECARDINFO& card : cards) {
    switch (card.itemType) {
      case GiftBagItem: card.title = isMember ? str_format("%d级会员礼包", level) : "会员礼包"; break;
      case PurchaseItem: {
        if (isMember) card.describe = "每次购买豆额外";
        const int per = privilegeOf(level, privilege::Purchase).per;
        card.prizeText = per >= 1 ? str_format("+%d%%豆", per) : "";
        break;
      }
      case SignInItem: {
        if (isMember) card.describe = "每日签到额外";
        const int64_t money = privilegeOf(level, privilege::SignIn).money;
        card.prizeText = money != 0 ? beans(money, "+%llu豆") : "";
        break;
      }
      case ReliefItem: {
        const QVPRIVILEGEINFO relief = privilegeOf(level, privilege::Relief);
        std::string describe = isMember ? "每日救济金额外" : "每日救济金额外最多";
        // Two extra times turn a member's text into 每日救济金额外+2次; with none the suffix is left out.
        if (relief.times > 0) describe += str_format("+%d次", relief.times);
        card.describe = describe;
        card.prizeText = beans(relief.money, "+%llu豆");
        break;
      }
      case RoomFeeItem: {
        const int discount = privilegeOf(level, privilege::RoomFee).discount;
        // A discount of 80 reads 周末房费8折优惠 for a member, with 最多 before the 8 for others. Without a
        // discount the words come from the constant table, as an earlier fill may have replaced
        // those in the card.
        card.prizeText = discount >= 1
                             ? str_format("%s%d折优惠", isMember ? "周末房费" : "周末房费最多", shownDiscount(discount))
                             : userCentreCard(RoomFeeItem).prizeText;
        break;
      }
      case ReplayItem: {
        const int times = privilegeOf(level, privilege::Replay).times;
        // The leading line break moves the member's count down a line. Anyone else gets the
        // table's words back, whatever an earlier fill wrote.
        card.describe =
            isMember && times >= 1 ? str_format("\n可查看%d局牌局录像", times) : userCentreCard(ReplayItem).describe;
        break;
      }
      // The pause line ends up here too: unlike in the dialog, it keeps its fixed words.
      default: break;
    }
  }
}
