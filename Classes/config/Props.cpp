/*
 * Describes the props by id, from a built-in table and the props data model. For names and
 * descriptions the model's text comes first and the table fills the gaps; button, action and icon
 * come from the table alone. All lookups go through rowOf, so an id without a row is treated as
 * the unknown prop and not as an error.
 */
#include "config/Props.h"

#include <algorithm>

#include "app/Application.h"
#include "models/user/PropsDataModel.h"
#include "util/Format.h"

namespace config {
namespace {

using namespace prop;

// The texts are string literals, so rows and references to them stay valid for the whole run.
struct PropInfoConfig {
  int id;
  const char* name;
  const char* description;
  Button button;
  int action;
};

// Rows are found by id, so their order is free. Each action from 1 to 18 belongs to one row, and 0
// goes with the props that have no button.
constexpr PropInfoConfig Props[] = {
    {Praise, "点赞表情", "游戏中点击其他玩家头像使用，向对方点赞", Buy, 12},
    {Bomb, "炸弹表情", "游戏中点击其他玩家头像使用，向对方扔炸弹", Buy, 13},
    {Slipper, "拖鞋表情", "游戏中点击其他玩家头像使用，向对方扔拖鞋", Buy, 14},
    {Rose, "玫瑰表情", "游戏中点击其他玩家头像使用，向对方送玫瑰", Buy, 15},
    {Chicken, "捉鸡表情", "游戏中点击其他玩家头像使用，向对方扔捉鸡", Buy, 16},
    {SignInCard, "补签卡", "可消除一天的漏签天数", UseOrBuy, 8},
    {NegativeScoreEraser, "负分清除擦", "可清除游戏负分记录", UseOrBuy, 9},
    {EscapeEraser, "逃跑清除擦", "可清除游戏逃跑记录", UseOrBuy, 10},
    {DoubleScoreCard, "双倍积分卡", "每张2小时，获得立即生效，游戏胜利时积分双倍", PauseOrBuy, 4},
    {Horn, "喇叭", "用于发送游戏全服消息", UseOrBuy, 3},
    {RecordEraser, "战绩清零擦", "清除胜/负/平、逃跑次数和积分的记录", UseOrBuy, 1},
    {KickCard, "踢人卡", "游戏开始前，可以将玩家请出房间", Buy, 2},
    {Amulet, "护身符", "每张2小时，获得立即生效，游戏失败时积分不扣分", PauseOrBuy, 5},
    {Knife, "飞刀表情", "游戏中点击其他玩家头像使用，向对方扔飞刀", Buy, 11},
    {RoomCard, "房卡", "用于创建私人场房间", Obtain, 17},
    {ExchangeTicket, "兑换券", "用于兑换游戏内道具或其他奖品", Obtain, 6},
    {SilverTicket, "银票", "用于猜手牌小游戏", Buy, 7},
    {GoldTicket, "金票", "用于小游戏", Buy, 18},
    {Beans, "游戏豆", "", NoButton, 0},
    {Coins, "沐禾币", "", NoButton, 0},
    {MonthMembership, "月会员", "月会员", NoButton, 0},
    {YearMembership, "年会员", "年会员", NoButton, 0},
    {TrialMembership, "试用会员", "试用会员", NoButton, 0},
    {MemberGrowth, "会员成长值", "会员成长值", NoButton, 0},
};
constexpr PropInfoConfig UnknownProp{Unknown, "神秘道具", "当前版本无法使用，请更新版本", NoButton, 0};

const PropInfoConfig& rowOf(int id) {
  const auto* row = std::ranges::find(Props, id, &PropInfoConfig::id);
  return row == std::end(Props) ? UnknownProp : *row;
}

}  // namespace

std::string getPropName(int id) {
  const std::string title = app->propsDataModel->getPropTitle(id);
  // Beans and coins have an empty built-in description, so getPropDes, which works the same way,
  // can still return "".
  return title.empty() ? rowOf(id).name : title;
}

std::string getPropDes(int id) {
  const std::string description = app->propsDataModel->getPropDesc(id);
  return description.empty() ? rowOf(id).description : description;
}

// The row's id is used, not the argument, so an id without a row gets the unknown prop's picture.
std::string getPropIconFile(int id) { return util::str_format("icon/prop/%d.png", rowOf(id).id); }

Button getPropConfigType(int id) { return rowOf(id).button; }

int getPropTag(int id) { return rowOf(id).action; }

tagQVPROPINFO getPropDefault(int id) {
  const PropInfoConfig& row = rowOf(id);
  // An id without a row gives an empty record, not one that carries the unknown prop's texts.
  if (row.id == Unknown) return {};
  // The two cards that run for two hours are Timed; every other prop in the table is Counted.
  return {.id = static_cast<uint32_t>(id),
          .type = id == DoubleScoreCard || id == Amulet ? Timed : Counted,
          .title = row.name,
          .displaydesc = row.description};
}

}  // namespace config
