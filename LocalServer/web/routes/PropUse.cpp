// The use of the props that clear a player's figures, and the descriptions of the props that the client asks before
// a use.

#include "LocalServer/web/Call.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr int NoSuchProp = 1481;
constexpr int NothingToClear = 1482;

// Raised whenever a description below changes.
constexpr int PropConfigVersion = 1;

struct PropDescription {
  int id;
  const char* desc;
  const char* question;  // Shown before the use; empty for props that are not used from a dialog.
};

const PropDescription Descriptions[] = {
    {prop::SignInCard, "可补签一次漏掉的签到。", "使用补签卡可补签一次漏掉的签到，确认使用吗？"},
    {prop::NegativeScoreEraser, "可将负分清零。", "使用负分清除擦后，您的积分将变为0，确认使用吗？"},
    {prop::EscapeEraser, "可将逃跑次数清零。", "使用逃跑清除擦后，您的逃跑次数将变为0，确认使用吗？"},
    {prop::DoubleScoreCard, "在彩果乐中获得，计时期间赢局积分翻倍。", "双倍积分卡可在彩果乐中获得，去试试运气吧。"},
    {prop::RecordEraser, "可将胜率、局数和积分等战绩清零。", "使用战绩清零擦后，您的战绩将全部清零，确认使用吗？"},
    {prop::Amulet, "在彩果乐中获得，计时期间输局不扣积分。", "护身符可在彩果乐中获得，去试试运气吧。"},
    {prop::Knife, "在彩果乐中获得的互动表情。", "飞刀表情可在彩果乐中获得，去试试运气吧。"},
    {prop::RoomCard, "可开设一张好友私人桌。", "房卡可用于开设私人桌，现在去开桌吗？"},
    {prop::ExchangeTicket, "可在兑换中心兑换好礼，完成任务即可获得。", "完成任务可获得更多兑换券，现在去做任务吗？"},
};

// The figures that a record clear wipes: all but the charm.
const char* const RecordFigures[] = {"score",     "game",      "win",          "loss", "lose",     "draw",
                                     "break",     "escape",    "touke",        "dala", "point",    "nopoint",
                                     "beatpoint", "declares",  "declaresucc",  "burn", "beburned", "stifle",
                                     "bestifled", "quansanhu", "bequansanhued"};

ValueMap propConfig(Call& call) {
  if (call.number("ver") == PropConfigVersion) return {{"ver", PropConfigVersion}, {"propinfolist", ValueList{}}};
  ValueList list;
  for (const PropDescription& prop : Descriptions) {
    list.push_back(ValueMap{
        {"propid", prop.id}, {"proptype", prop::Counted}, {"propdesc", prop.desc}, {"usepropdesc", prop.question}});
  }
  return {{"ver", PropConfigVersion}, {"propinfolist", list}};
}

// Takes one of the player's props of `id` and runs `clear` when `hasSomething` says there is something to clear.
template <class Clear>
ValueMap useClearing(Call& call, int id, bool hasSomething, const char* nothing, Clear clear) {
  int64_t& owned = call.player->prop(id);
  if (owned <= 0) return refusal(NoSuchProp, "您还没有该道具，请前往商城购买");
  if (!hasSomething) return refusal(NothingToClear, nothing);
  --owned;
  return clear(call.player->figures);
}

ValueMap clearEscapes(Call& call) {
  return useClearing(call, prop::EscapeEraser, call.player->figures["escape"] > 0, "你的逃跑次数为0 ，无法使用该道具。",
                     [](auto& figures) {
                       figures["escape"] = 0;
                       return ValueMap{{"escape", 0}};
                     });
}

ValueMap clearNegativeScore(Call& call) {
  return useClearing(call, prop::NegativeScoreEraser, call.player->figures["score"] < 0,
                     "你的积分为正分，无法使用该道具。", [](auto& figures) {
                       figures["score"] = 0;
                       return ValueMap{{"score", 0}};
                     });
}

ValueMap clearRecord(Call& call) {
  return useClearing(call, prop::RecordEraser, call.player->figures["game"] > 0, "你当前没有游戏记录，无法使用该道具。",
                     [](auto& figures) {
                       for (const char* key : RecordFigures) {
                         if (figures.contains(key)) figures[key] = 0;
                       }
                       return ValueMap{};
                     });
}

}  // namespace

void addPropUseRoutes(Routes& routes) {
  routes.forPlayer["/prop/config"] = propConfig;
  routes.forPlayer["/reset/escape"] = clearEscapes;
  routes.forPlayer["/reset/score"] = clearNegativeScore;
  routes.forPlayer["/reset/record"] = clearRecord;
}

}  // namespace server
