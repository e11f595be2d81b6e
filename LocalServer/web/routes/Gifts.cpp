// The weekly question (one answer a week, the right or the consolation prize), the daily gift pack of the official
// version, and the surprise box of the tables, which a share claims once. Every prize comes from the tables here.

#include <algorithm>

#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server {
namespace {

namespace vip = membership;

constexpr const char* Feature = "gifts";

constexpr int AlreadyAnswered = 2801;
constexpr int NoSuchChoice = 2802;
constexpr int PackTaken = 2803;
constexpr int BoxTaken = 2804;
constexpr int NoSuchBox = 2805;

struct Prize {
  int propId;
  int64_t count;
};

struct Question {
  const char* title;
  std::vector<const char*> choices;
  int right;  // The index of the right choice, which is also its id less one.
};

// One a week, in turn.
const Question Questions[] = {
    {"够级中，一副牌里最大的单张是哪一张？", {"大王", "小王", "2", "A"}, 0},
    {"够级一桌有几位玩家？", {"四位", "五位", "六位", "八位"}, 2},
    {"够级中，队友坐在你的哪些位置？", {"上家和下家", "对家和两个联邦", "只有对家", "随机"}, 1},
};
constexpr Prize RightPrize{prop::Beans, 2000};
constexpr Prize WrongPrize{prop::Beans, 500};

const Prize GiftPack[] = {{prop::Beans, 3000}, {prop::Horn, 1}, {prop::SignInCard, 1}};
const Prize SurpriseBox[] = {{prop::Beans, 5000}, {2002, 2}};
constexpr const char* SurpriseBoxId = "surprise-1";

ValueMap stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? ValueMap{} : stored->second.asMap();
}

void set(Account& account, const std::string& key, engine::Value value) {
  ValueMap state = stateOf(account);
  state[key] = std::move(value);
  account.features[Feature] = state;
}

const Question& questionOf(int64_t week) { return Questions[week % std::size(Questions)]; }

int64_t& holding(Account& account, int propId) { return propId == prop::Beans ? account.beans : account.prop(propId); }

// Pays the prizes and answers what each became: "propid", "propchg", "propnum".
ValueList pay(Account& account, std::span<const Prize> prizes) {
  ValueList changes;
  for (const Prize& prize : prizes) {
    int64_t& held = holding(account, prize.propId);
    held += prize.count;
    changes.push_back(ValueMap{{"propid", prize.propId}, {"propchg", prize.count}, {"propnum", held}});
  }
  return changes;
}

ValueMap questionInfo(Call& call) {
  const int64_t week = vip::weekOf(vip::today());
  const Question& question = questionOf(week);
  ValueList choices;
  for (size_t i = 0; i < question.choices.size(); ++i) {
    choices.push_back(ValueMap{{"id", static_cast<int>(i) + 1}, {"title", question.choices[i]}});
  }
  const ValueMap state = stateOf(*call.player);
  ValueList chosen;
  const auto answered = state.find("answerWeek");
  if (answered != state.end() && answered->second.asInt64() == week) chosen.push_back(state.at("answer"));
  const auto prizeList = [](const Prize& prize) {
    return ValueList{ValueMap{{"id", prize.propId}, {"num", prize.count}}};
  };
  return {{"rightid", question.right + 1},
          {"title", question.title},
          {"choicelist", choices},
          {"choicedidlist", chosen},
          {"rewardlist", ValueMap{{"right", prizeList(RightPrize)}, {"wrong", prizeList(WrongPrize)}}}};
}

ValueMap answer(Call& call) {
  Account& player = *call.player;
  const int64_t week = vip::weekOf(vip::today());
  const Question& question = questionOf(week);
  const ValueMap state = stateOf(player);
  if (state.contains("answerWeek") && state.at("answerWeek").asInt64() == week) {
    return refusal(AlreadyAnswered, "本周已经答过题了，下周再来吧");
  }
  const int64_t id = call.number("id");
  if (id < 1 || id > static_cast<int64_t>(question.choices.size())) return refusal(NoSuchChoice, "没有这个选项");
  set(player, "answerWeek", week);
  set(player, "answer", id);
  const bool right = id == question.right + 1;
  const Prize prize = right ? RightPrize : WrongPrize;
  return {{"result", right ? 0 : 1}, {"rewardlist", pay(player, std::span(&prize, 1))}};
}

bool packTakenToday(const Account& account) { return stateOf(account)["packDay"].asInt64() == vip::today() + 1; }

ValueList packList() {
  ValueList props;
  for (const Prize& prize : GiftPack) props.push_back(ValueMap{{"propid", prize.propId}, {"num", prize.count}});
  return props;
}

ValueMap packConfig(Call& call) {
  return {
      {"rewardvalid", !packTakenToday(*call.player)}, {"props", packList()}, {"desc", "官方版用户专享，每天可领一次"}};
}

ValueMap packReward(Call& call) {
  Account& player = *call.player;
  if (packTakenToday(player)) return refusal(PackTaken, "今天的专属礼包已经领过了");
  // Stored one day on, so that a day of 0 is never taken for today's.
  set(player, "packDay", vip::today() + 1);
  return {{"rewardvalid", false}, {"props", pay(player, GiftPack)}};
}

ValueMap boxConfig(Call& call) {
  if (stateOf(*call.player)["boxTaken"].asBool()) return refusal(BoxTaken, "惊喜宝箱已经领过了");
  ValueList props;
  for (const Prize& prize : SurpriseBox) props.push_back(ValueMap{{"propid", prize.propId}, {"propnum", prize.count}});
  return {{"id", SurpriseBoxId}, {"desc", "分享游戏即可领取惊喜宝箱"}, {"used", 0}, {"total", 1}, {"proplist", props}};
}

ValueMap boxReward(Call& call) {
  Account& player = *call.player;
  if (call.text("id") != SurpriseBoxId) return refusal(NoSuchBox, "没有这个宝箱");
  if (stateOf(player)["boxTaken"].asBool()) return refusal(BoxTaken, "惊喜宝箱已经领过了");
  set(player, "boxTaken", true);
  return {{"proplist", pay(player, SurpriseBox)}};
}

}  // namespace

void addGiftRoutes(Routes& routes) {
  routes.forPlayer["/questions/weekly/info"] = questionInfo;
  routes.forPlayer["/questions/weekly/answer"] = answer;
  routes.forPlayer["/giftpack/check"] = [](Call&) { return ValueMap{{"isdisplay", true}}; };
  routes.forPlayer["/giftpack/config"] = packConfig;
  routes.forPlayer["/giftpack/reward"] = packReward;
  routes.forPlayer["/share/gamesurprise/cfg"] = boxConfig;
  routes.forPlayer["/share/gamesurprise/reward"] = boxReward;
}

}  // namespace server
