// Mammon: the beans that the player won in his last hand at a table may be deposited, once, as silver tickets into
// one deposit that all three grades share; a draw at a grade takes the grade's cost from the deposit and pays one of
// its seven prizes, chosen by weight. What a deposit may take is the server's own record of the hand, never what the
// client says it won.

#include <algorithm>
#include <cstdio>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/Call.h"
#include "config/Props.h"

namespace server {
namespace {

constexpr const char* Feature = "mammon";
constexpr const char* ProbabilityPage = "/mammon/probability";
constexpr int Version = 1;
constexpr int NothingToDeposit = 3031;
constexpr int AlreadyDeposited = 3032;
constexpr int StaleConfig = 3033;
constexpr int NoSuchGrade = 3034;
constexpr int DepositTooLow = 3035;
constexpr int LowOnBeans = 3036;
constexpr size_t KeptRecords = 30;

enum RecordType { Deposit = 1, FirstGradeDraw = 2 };

struct Prize {
  int seq;
  int propId;
  int64_t count;
  int weight;  // Out of the grade's total.
};

struct Grade {
  int type;
  const char* name;
  int64_t cost;
  std::vector<Prize> prizes;  // In slot order.
};

// Seqs 1-7, 8-14 and 15-21, clockwise from the top of the ring.
const std::vector<Grade>& grades() {
  static const std::vector<Grade> all{
      {1,
       "初级",
       100,
       {{1, prop::Beans, 60, 30},
        {2, prop::Horn, 1, 20},
        {3, prop::Beans, 100, 20},
        {4, prop::SignInCard, 1, 12},
        {5, prop::Beans, 200, 10},
        {6, prop::KickCard, 1, 6},
        {7, prop::Beans, 1000, 2}}},
      {2,
       "中级",
       1000,
       {{8, prop::Beans, 600, 30},
        {9, prop::Horn, 2, 20},
        {10, prop::Beans, 1000, 20},
        {11, prop::SilverTicket, 300, 12},
        {12, prop::Beans, 2000, 10},
        {13, prop::KickCard, 2, 6},
        {14, prop::Beans, 10000, 2}}},
      {3,
       "高级",
       5000,
       {{15, prop::Beans, 3000, 30},
        {16, prop::Horn, 5, 20},
        {17, prop::Beans, 5000, 20},
        {18, prop::GoldTicket, 20, 12},
        {19, prop::Beans, 10000, 10},
        {20, prop::KickCard, 5, 6},
        {21, prop::Beans, 50000, 2}}},
  };
  return all;
}

std::string prizeName(const Prize& prize) {
  switch (prize.propId) {
    case prop::Beans: return std::to_string(prize.count) + "豆";
    case prop::Horn: return "喇叭×" + std::to_string(prize.count);
    case prop::SignInCard: return "补签卡×" + std::to_string(prize.count);
    case prop::KickCard: return "踢人卡×" + std::to_string(prize.count);
    case prop::SilverTicket: return std::to_string(prize.count) + "银票";
    case prop::GoldTicket: return std::to_string(prize.count) + "金票";
    default: return "道具×" + std::to_string(prize.count);
  }
}

const Grade* gradeOf(int type) {
  const auto found = std::ranges::find(grades(), type, &Grade::type);
  return found == grades().end() ? nullptr : &*found;
}

// The stored state: the deposit, the last settled hand's win and whether it went in, and the latest records.
struct State {
  int64_t deposit = 0;
  int64_t lastWin = 0;
  bool lastDeposited = true;
  ValueList records;  // Newest first.
};

State stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end()) return {};
  const engine::Value& value = stored->second;
  return {.deposit = value["deposit"].asInt64(),
          .lastWin = value["lastwin"].asInt64(),
          .lastDeposited = value["deposited"].asBool(),
          .records = value["records"].asList()};
}

void keep(Account& account, const State& state) {
  account.features[Feature] = ValueMap{{"deposit", state.deposit},
                                       {"lastwin", state.lastWin},
                                       {"deposited", state.lastDeposited},
                                       {"records", state.records}};
}

std::string timeText() { return gameclock::textOf(engine::clock::nowSeconds()); }

void addRecord(State& state, ValueMap record) {
  record["depositmoney"] = state.deposit;
  record["time"] = timeText();
  state.records.insert(state.records.begin(), std::move(record));
  if (state.records.size() > KeptRecords) state.records.resize(KeptRecords);
}

int64_t lowestRoom() {
  int64_t lowest = INT64_MAX;
  for (const PKROOM& room : rooms()) lowest = std::min<int64_t>(lowest, room.money_min);
  return lowest == INT64_MAX ? 0 : lowest;
}

// A hand at a hall room that won beans may be deposited until the next hand ends; any other hand may not. The win is
// the hand's line, as the result shows it: before the room's fee, which the change of his beans includes.
void keepLastHand(World& world, Account& player, const FinishedHand& hand) {
  State state = stateOf(player);
  const int64_t won = hand.beans + hand.room.cost;
  const bool counts = !hand.escaped && hand.privyType == 0 && hand.score > 0 && won > 0;
  state.lastWin = counts ? won : 0;
  state.lastDeposited = !counts;
  keep(player, state);
  if (!world.accounts.save(player)) engine::log::error("the hand's win for Mammon is not kept");
}

ValueMap config(Call& call) {
  const State state = stateOf(*call.player);
  ValueList gradeList;
  ValueList awards;
  for (const Grade& grade : grades()) {
    ValueList seqs;
    for (const Prize& prize : grade.prizes) {
      seqs.emplace_back(prize.seq);
      const ValueList award{ValueMap{{"id", std::to_string(prize.propId)}, {"num", prize.count}}};
      awards.push_back(ValueMap{{"seq", prize.seq}, {"award", award}});
    }
    gradeList.push_back(ValueMap{{"type", grade.type}, {"cost", grade.cost}, {"awards", seqs}});
  }
  return {{"ver", Version},
          {"url", call.world.webAddress + ProbabilityPage},
          {"depositmoney", state.deposit},
          {"grades", gradeList},
          {"awards", awards}};
}

// Takes the last hand's win, and no more than leaves the player enough beans for the lowest room besides those that an
// open hand holds.
ValueMap deposit(Call& call) {
  Account& player = *call.player;
  State state = stateOf(player);
  if (state.lastWin <= 0) return refusal(NothingToDeposit, "只有赢豆才能拜财神哦！");
  if (state.lastDeposited) return refusal(AlreadyDeposited, "本局所赢的豆已经拜过财神了");
  if (call.number("winmoney") != state.lastWin) return refusal(NothingToDeposit, "存入的豆与本局所赢不符");
  const int64_t amount = std::min(state.lastWin, call.world.spendableBeans(player) - lowestRoom());
  if (amount <= 0) return refusal(LowOnBeans, "豆不足，存入后将无法继续游戏");
  player.beans -= amount;
  state.deposit += amount;
  state.lastDeposited = true;
  addRecord(state, {{"type", Deposit}, {"num", amount}, {"awardinfo", ValueList{}}});
  keep(player, state);
  return {{"depositmoney", amount},
          {"winmoney", state.lastWin},
          {"totaldepositmoney", state.deposit},
          {"money", player.beans}};
}

const Prize& drawFrom(const Grade& grade) {
  int total = 0;
  for (const Prize& prize : grade.prizes) total += prize.weight;
  int ticket = engine::random::between(1, total);
  for (const Prize& prize : grade.prizes) {
    ticket -= prize.weight;
    if (ticket <= 0) return prize;
  }
  return grade.prizes.back();
}

ValueMap draw(Call& call) {
  if (call.number("ver") != Version) return refusal(StaleConfig, "拜财神配置已更新，请重试");
  const Grade* grade = gradeOf(static_cast<int>(call.number("grade")));
  if (!grade) return refusal(NoSuchGrade, "没有这一级的拜一拜");
  Account& player = *call.player;
  State state = stateOf(player);
  if (state.deposit < grade->cost) return refusal(DepositTooLow, "存入的银票不足，不能拜一拜");
  state.deposit -= grade->cost;
  const Prize& prize = drawFrom(*grade);
  if (prize.propId == prop::Beans) {
    player.beans += prize.count;
  } else {
    player.prop(prize.propId) += prize.count;
  }
  const ValueList won{ValueMap{{"propid", prize.propId}, {"propnum", prize.count}}};
  addRecord(state, {{"type", FirstGradeDraw + grade->type - 1}, {"num", grade->cost}, {"awardinfo", won}});
  keep(player, state);
  return {{"awards", prize.seq}, {"cost", grade->cost}};
}

ValueMap records(Call& call) { return {{"record", stateOf(*call.player).records}}; }

// The chance of every prize of every grade, from the same table that the draws use.
std::string probabilityPage() {
  std::string body;
  for (const Grade& grade : grades()) {
    int total = 0;
    for (const Prize& prize : grade.prizes) total += prize.weight;
    body += "<h3>" + std::string(grade.name) + "拜一拜（每次" + std::to_string(grade.cost) +
            "银票）</h3><table border=\"1\"><tr><th>奖品</th><th>概率</th></tr>";
    for (const Prize& prize : grade.prizes) {
      char chance[16];
      std::snprintf(chance, sizeof chance, "%.2f%%", 100.0 * prize.weight / total);
      body += "<tr><td>" + prizeName(prize) + "</td><td>" + chance + "</td></tr>";
    }
    body += "</table>";
  }
  return "<html><head><meta charset=\"utf-8\"></head><body><h2>拜财神概率公示</h2>"
         "<p>结算赢豆可存入拜财神，存入的银票达到一级的花费即可拜一拜，每次抽取一件奖品。</p>" +
         body + "</body></html>";
}

}  // namespace

void addMammonRoutes(Routes& routes) {
  routes.forPlayer["/mammon/cfg"] = config;
  routes.forPlayer["/mammon/deposit"] = deposit;
  routes.forPlayer["/mammon/draw"] = draw;
  routes.forPlayer["/mammon/record"] = records;
  routes.pages[ProbabilityPage] = probabilityPage();
  routes.afterHand.push_back(keepLastHand);
}

}  // namespace server
