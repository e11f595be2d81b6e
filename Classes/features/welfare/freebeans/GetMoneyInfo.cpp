/*
 * Decides which ways to earn free beans are listed and what each row says. A fixed table gives the
 * rows in their order with default texts. For each of them shownRows looks up the offer, drops the
 * row if there is none or if the player's state or a feature switch rules it out, and adjusts the
 * texts of a copy. The table itself never changes, so each call starts again from the defaults.
 */
#include "features/welfare/freebeans/GetMoneyInfo.h"

#include "app/Application.h"
#include "config/Profile.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/rewards/SignModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"
#include "util/platform/PlatformFunction.h"

namespace freebeans {
namespace {

constexpr engine::Color White{255, 255, 255};
constexpr const char* Market = "com.deveza.appmarket";

// The offers' "status".
constexpr int Open = 0;
constexpr int Claimable = 1;
// What a status means depends on the row. For Charge, 2 turns the button into a claim and 1 counts
// as already claimed; for WeekTrial it is 1 that allows the claim; for MagicBean, 2 means the
// reward was taken. Check both switches below before reusing a value for another row.
constexpr int Ready = 2;

// Types without a case, such as SignIn, Charge and GameTasks, are shown whenever their offer
// exists. WeekTrial goes by the member model and not by the offer's status.
bool applies(const GetMoneyInfo& row, const QVGETMONETITENINFO& offer) {
  switch (row.type) {
    case Upgrade: return profile::isAccountEnabled() && app->remoteModel->isGuestLogin();
    case Bind:
      return profile::isAccountEnabled() && app->remoteModel->isCommonLogin() &&
             app->userModel->getMyUserInfo().mobile.empty();
    case InviteCode: return profile::isInviteEnbaled() && offer.status == Open;
    case Share:
    case Weibo: return profile::isShareEnabled();
    case WeekTrial: return app->memberModel->getExperience();
    case Dozez: return profile::isBetEnabled();
    case InviteShare: return profile::isInviteEnbaled();
    // The row needs the market app as well as the switch, since its button leads to a rating
    // there.
    case GoodComment: return profile::isCommentEnabled() && PlatformFunction::canOpenAppMarket(Market);
    case MagicBean: return offer.status != Open;
    default: return true;
  }
}

// Changes the row in place, so it has to be given a copy and not an entry of the table. An offer
// of 500 beans makes the reward text "获赠500豆".
void adjust(GetMoneyInfo& row, const QVGETMONETITENINFO& offer) {
  const std::string reward = util::str_format("获赠%d豆", offer.money);
  // For a reward already taken today: the new description stands alone, so the yellow text after
  // it is cleared.
  const auto taken = [&row](const char* text) {
    row.desc = text;
    row.descColor = White;
    row.extra.clear();
  };
  switch (row.type) {
    case Upgrade:
    case Bind:
    case InviteCode:
    case InviteShare:
    case GoodComment: row.extra = reward; break;
    case SignIn:
      if (app->signModel->hasSigned()) {
        row.desc = "今日已签到，查看有没有漏签吧";
        row.descColor = White;
        row.buttonText = "查看签到";
      }
      break;
    case Share:
      if (offer.status == Open) {
        row.extra = reward;
      } else {
        taken("今日已领取分享奖励！");
      }
      break;
    case Charge:
      if (offer.status == Open || offer.status == Ready) {
        row.extra = reward;
        // GetMoneySprite::onMenuCall compares the button's text with this very string to tell a
        // claim from a visit to the shop. Changing it here alone would send the player to the shop
        // instead.
        if (offer.status == Ready) row.buttonText = "领取";
      } else {
        taken("今日已领取充值奖励！");
      }
      break;
    case WeekTrial:
      if (offer.status == Claimable) row.buttonText = "领取";
      break;
    case Dozez:
      if (offer.status == Ready) {
        row.desc = "时间还没到，您可以试试金彩果";
        row.descColor = White;
        row.buttonText = "打开金彩果";
      }
      break;
    case MagicBean:
      if (offer.status == Ready) {
        row.desc = "今日已领取魔法豆奖励";
        row.buttonText = "已完成";
      }
      break;
    default: break;
  }
}

}  // namespace

const std::vector<GetMoneyInfo>& allRows() {
  // Built once, on the first call. The two numbers that end a row are its type and its offer id,
  // which don't run in step: Dozez has type 8 and id 1015. The order here is the order on the
  // screen.
  static const std::vector<GetMoneyInfo> rows{
      {"icon/getmoney/icon_good_common.png", "五星好评领豆", "五星好评沐禾够级", {}, "去评论", "", GoodComment, 1011},
      {"icon/getmoney/icon_getmoney_update.png",
       "升级账号",
       "游客账号升级为正式账号",
       {},
       "升级账号",
       "",
       Upgrade,
       1001},
      {"icon/getmoney/icon_getmoney_bind.png", "绑定手机号", "保障账号安全，", {}, "绑定", "", Bind, 1002},
      {"icon/getmoney/icon_getmoney_verify.png",
       "输入口令领红包",
       "输入口令领红包",
       {},
       "输入口令",
       "",
       InviteCode,
       1003},
      {"icon/getmoney/icon_getmoney_Invite.png",
       "分享红包口令",
       "分享红包口令给好友",
       {},
       "分享红包",
       "",
       InviteShare,
       1010},
      {"icon/getmoney/icon_getmoney_vip.png",
       "7天会员体验",
       "周三完成20局游戏任务可",
       {},
       "玩游戏",
       "领取7天会员",
       WeekTrial,
       1008},
      {"icon/getmoney/icon_getmoney_sign.png", "签到领豆", "今日还没有签到，快去吧", {}, "签到", "", SignIn, 1004},
      {"icon/getmoney/icon_getmoney_share.png", "分享有礼", "每日首次分享口令", {}, "分享", "", Share, 1005},
      {"icon/getmoney/icon_getmoney_charge.png", "充值有礼", "今日充值任意金额", {}, "去商城", "", Charge, 1006},
      {"icon/getmoney/icon_getmoney_game.png", "游戏任务", "每天玩够级，豆豆免费领", {}, "做任务", "", GameTasks, 1007},
      {"dozez/btn_dozez.png", "幸运果领豆", "幸运果每小时一次，试试运气吧", {}, "去点亮", "", Dozez, 1015},
      {"icon/getmoney/icon_getmoney_magicbean.png",
       "魔法豆",
       "完成魔法豆任务，得海量游戏豆！",
       {},
       "做任务",
       "",
       MagicBean,
       1012},
      {"icon/getmoney/icon_weiboatme.png", "微博有礼", "微博撩我，有机会", {}, "发微博", "获赠游戏礼包", Weibo, 1013},
  };
  return rows;
}

std::vector<GetMoneyInfo> shownRows() {
  std::vector<GetMoneyInfo> shown;
  // The loop variable is a copy on purpose: adjust rewrites it and it is then moved into the
  // result, neither of which may touch the shared table.
  for (GetMoneyInfo row : allRows()) {
    if (!app->freeMoneyModel->hasFreeMoneyItem(row.id)) continue;
    const QVGETMONETITENINFO offer = app->freeMoneyModel->getFreeMoneyDataById(row.id);
    if (!applies(row, offer)) continue;
    adjust(row, offer);
    shown.push_back(std::move(row));
  }
  return shown;
}

}  // namespace freebeans
