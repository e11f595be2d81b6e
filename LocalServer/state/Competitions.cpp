/*
 * Holds the fixed list of competitions, turns one into the map that the client reads, and keeps
 * each player's free entries and past results. The player's part is one map in the account's
 * features: the day of the last free entry, the count for that day, and the records. The functions
 * that change it read a copy, alter it and write it back, in memory only, so the caller has to
 * save the account.
 */
#include "LocalServer/state/Competitions.h"

#include <algorithm>

#include "LocalServer/web/routes/Membership.h"

namespace server::compete {
namespace {

constexpr const char* Feature = "compete";
constexpr int Beans = 800;
constexpr int StartWhenFull = 1;
constexpr size_t KeptRecords = 50;

// Gives a copy, empty for a newcomer; a change counts only once the map is put back under Feature.
engine::ValueMap stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? engine::ValueMap{} : stored->second.asMap();
}

engine::ValueMap beans(int64_t amount) { return {{"id", Beans}, {"num", amount}, {"type", 1}, {"name", "豆"}}; }

}  // namespace

const std::vector<Competition>& all() {
  // Built at the first call and constant after that, so pointers from find stay good. The stages
  // form a chain, in which the `rising` of one is the `entering` of the next: in the paid
  // competition 6 start, 3 go on, and the final among those 3 doubles the base to 2.
  static const std::vector<Competition> list = {
      {.id = 1,
       .title = "斗地主免费赛",
       .players = 3,
       .applyType = Free,
       .fee = 0,
       .freePerDay = 5,
       .stages = {{"决赛", 3, 1, 2, 1}},
       .prizes = {{1, 3000}},
       .icon = "/compete/icon_free.png",
       .paragraphs = {{"比赛规则", "满3人开赛，三人同桌打两局斗地主，比赛分高者获胜。"},
                      {"奖励说明", "第1名奖励3000豆。每天可免费报名5次。"}}},
      {.id = 2,
       .title = "斗地主大奖赛",
       .players = 6,
       .applyType = Paid,
       .fee = 2000,
       .freePerDay = 0,
       .stages = {{"预赛", 6, 3, 2, 1}, {"决赛", 3, 1, 1, 2}},
       .prizes = {{1, 12000}, {2, 6000}, {3, 3000}},
       .icon = "/compete/icon_paid.png",
       .paragraphs = {{"比赛规则", "满6人开赛。预赛两桌各打两局，比赛分前3名晋级决赛；决赛同桌打一局，底分翻倍。"},
                      {"报名费用", "报名费2000豆，开赛前退赛如数返还。"},
                      {"奖励说明", "决赛第1名12000豆，第2名6000豆，第3名3000豆。"}}},
  };
  return list;
}

const Competition* find(int id) {
  const auto found = std::ranges::find(all(), id, &Competition::id);
  return found == all().end() ? nullptr : &*found;
}

engine::ValueMap describe(const Competition& competition, const std::string& webAddress, int freeLeft) {
  engine::ValueList stages;
  for (size_t i = 0; i < competition.stages.size(); ++i) {
    const Stage& stage = competition.stages[i];
    stages.push_back(engine::ValueMap{{"processid", static_cast<int>(i)},
                                      {"processname", stage.name},
                                      {"enternum", stage.entering},
                                      {"risenum", stage.rising},
                                      {"games", stage.games},
                                      {"base", stage.base}});
  }
  engine::ValueList reward;
  for (const Prize& prize : competition.prizes) {
    // A reward covers a range of places; with min and max equal, each place gets an entry of its
    // own.
    reward.push_back(
        engine::ValueMap{{"min", prize.place}, {"max", prize.place}, {"prop", engine::ValueList{beans(prize.beans)}}});
  }
  engine::ValueList content;
  for (const auto& [headline, text] : competition.paragraphs) {
    content.push_back(engine::ValueMap{{"headline", headline}, {"followtxt", text}});
  }
  // Stays empty for a free competition, whose fee is not listed.
  engine::ValueList costs;
  if (competition.applyType == Paid) {
    costs.push_back(engine::ValueMap{{"type", Paid}, {"num", competition.fee}, {"id", Beans}, {"name", "豆"}});
  }
  const std::string terms = "全天开放";
  return {{"competeid", competition.id},
          {"title", competition.title},
          {"iconurl", webAddress + competition.icon},
          {"num", competition.players},
          {"type", StartWhenFull},
          {"condition", engine::ValueMap{{"desc", terms}}},
          {"processcfg", stages},
          {"reward", reward},
          {"content", content},
          {"applytypelist", engine::ValueList{engine::ValueMap{{"type", competition.applyType}}}},
          {"costinfo", costs},
          {"freeremaintimes", freeLeft}};
}

int freeEntriesLeft(const Account& player, const Competition& competition) {
  const engine::ValueMap state = stateOf(player);
  const auto day = state.find("freeDay");
  // A count from an earlier day reads as zero, so nothing has to reset it at midnight.
  // takeFreeEntry writes both fields together, so freeUsed is there whenever freeDay is.
  const int used =
      day != state.end() && day->second.asInt64() == membership::today() ? state.at("freeUsed").asInt() : 0;
  // With 5 a day and 2 used, 3 are left; the paid competition, with 0 a day, gives 0 whatever was
  // used.
  return std::max(competition.freePerDay - used, 0);
}

// Counts an entry without looking at the limit, so ask freeEntriesLeft first. The count belongs to
// the player and not to one competition: all free ones draw on it.
void takeFreeEntry(Account& player) {
  engine::ValueMap state = stateOf(player);
  const int64_t today = membership::today();
  // Has to come before freeDay is overwritten. After 5 entries yesterday, the first one today then
  // counts as 1, not 6.
  if (state["freeDay"].asInt64() != today) state["freeUsed"] = 0;
  state["freeDay"] = today;
  state["freeUsed"] = state["freeUsed"].asInt() + 1;
  player.features[Feature] = state;
}

void addRecord(Account& player, const Competition& competition, int place, int64_t won) {
  engine::ValueMap state = stateOf(player);
  engine::ValueList records = state["records"].asList();
  engine::ValueList prizes;
  // A place that won nothing is still recorded, with an empty reward list.
  if (won > 0) prizes.push_back(beans(won));
  records.insert(records.begin(), engine::ValueMap{{"userid", player.id},
                                                   {"rank", place},
                                                   {"title", competition.title},
                                                   {"time", membership::dateOf(membership::today())},
                                                   {"rewardlist", prizes}});
  // The newest stands in front, so the 51st record pushes out the oldest.
  if (records.size() > KeptRecords) records.resize(KeptRecords);
  state["records"] = records;
  player.features[Feature] = state;
}

engine::ValueList recordsOf(const Account& player) { return stateOf(player)["records"].asList(); }

}  // namespace server::compete
