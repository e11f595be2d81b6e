/*
 * Keeps a membership as one value map in the account's features and works out type, level, growth
 * and privileges from it for a given day. A change loads a State copy, alters it and saves it
 * back, so nothing reaches the account before save. Growth is stored only as of pointsDay, and
 * growthOf adds the days since then on demand. Whatever moves the end day or the points therefore
 * settles first, or past days would be counted at the wrong rate.
 */
#include "LocalServer/web/routes/Membership.h"

#include <algorithm>
#include <array>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/TimedProps.h"
#include "config/Props.h"

namespace server::membership {
namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

constexpr const char* Feature = "vip";

// These tables are indexed by level minus one. If Levels grows, each needs a new entry, because a
// missing one is silently zero.
constexpr std::array<int64_t, Levels> ReliefMoney{1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000};
constexpr std::array<int, Levels> PurchasePercent{5, 6, 8, 10, 12, 15, 18, 21, 25};
constexpr std::array<int64_t, Levels> SignInMoney{300, 500, 800, 1200, 1600, 2000, 2500, 3000, 4000};
constexpr std::array<int64_t, Levels> BagMoney{2000, 4000, 6000, 10000, 15000, 20000, 30000, 40000, 60000};

int64_t atLeastZero(int64_t value) { return std::max<int64_t>(value, 0); }

// Brings the points up to the day, so that a change of membership counts only from then on.
void settle(State& state, int64_t day) {
  // growthOf still reads the old pointsDay here, so the points come first; in the other order no
  // elapsed day would count.
  state.points = growthOf(state, day);
  state.pointsDay = day;
}

ValueMap toValue(const State& state) {
  ValueList items;
  for (const auto& [description, beans] : state.pigBeanItems)
    items.push_back(ValueMap{{"desc", description}, {"num", beans}});
  ValueMap props;
  // Prop ids become text keys here, and stateOf turns them back into numbers.
  for (const auto& [id, count] : state.pigProps) props[std::to_string(id)] = count;
  return {{"endDay", state.endDay},       {"yearEndDay", state.yearEndDay},
          {"trial", state.trial},         {"wasTrial", state.wasTrial},
          {"points", state.points},       {"pointsDay", state.pointsDay},
          {"awardWeek", state.awardWeek}, {"pigBeans", state.pigBeans},
          {"pigBeanItems", items},        {"pigProps", props},
          {"pigPaid", state.pigPaid},     {"fullSince", state.fullSince}};
}

}  // namespace

int64_t today() { return gameclock::today(); }

std::string dateOf(int64_t day) { return gameclock::dateTextOf(day); }

State stateOf(const Account& account) {
  const auto found = account.features.find(Feature);
  if (found == account.features.end()) return {};
  const Value& stored = found->second;
  // Day 0 passes for a real end day in isCurrent, so an absent day must come out as -1.
  State state{.endDay = stored.has("endDay") ? stored["endDay"].asInt64() : -1,
              .yearEndDay = stored.has("yearEndDay") ? stored["yearEndDay"].asInt64() : -1,
              .trial = stored["trial"].asBool(),
              .wasTrial = stored["wasTrial"].asBool(),
              .points = stored["points"].asInt64(),
              .pointsDay = stored["pointsDay"].asInt64(),
              .awardWeek = stored.has("awardWeek") ? stored["awardWeek"].asInt64() : -1,
              .pigBeans = stored["pigBeans"].asInt64(),
              .pigPaid = stored["pigPaid"].asBool(),
              .fullSince = stored.has("fullSince") ? stored["fullSince"].asInt64() : -1};
  for (const Value& item : stored["pigBeanItems"].asList())
    state.pigBeanItems.emplace_back(item["desc"].asString(), item["num"].asInt64());
  for (const auto& [id, count] : stored["pigProps"].asMap()) state.pigProps[Value(id).asInt()] = count.asInt64();
  return state;
}

void save(Account& account, const State& state) { account.features[Feature] = toValue(state); }

// The end day is inclusive: with endDay 106, day 106 is current and day 107 is not.
bool isCurrent(const State& state, int64_t day) { return state.endDay >= 0 && day <= state.endDay; }
bool isFullMember(const State& state, int64_t day) { return isCurrent(state, day) && !state.trial; }
bool isTrialMember(const State& state, int64_t day) { return isCurrent(state, day) && state.trial; }

int typeOf(const State& state, int64_t day) {
  if (!isCurrent(state, day)) return Lapsed;
  if (state.trial) return Trial;
  // Months bought on top of a year outlast it: with yearEndDay 464 and endDay 495, day 465 is
  // Month.
  return day <= state.yearEndDay ? Year : Month;
}

// Counts the days from pointsDay up to, but not including, the given day. With pointsDay 100,
// endDay 106, no year and day 110, that is 7 member days (+70) and 3 lapsed days (-15), so 55 more
// points. The total never drops below zero.
int64_t growthOf(const State& state, int64_t day) {
  if (state.endDay < 0 || day <= state.pointsDay) return state.points;
  const int64_t from = state.pointsDay;
  const int64_t yearDays = atLeastZero(std::min(day, state.yearEndDay + 1) - from);
  // The year's days lie within the membership, so they are taken out here to avoid counting them
  // at both rates.
  const int64_t memberDays = atLeastZero(std::min(day, state.endDay + 1) - from) - yearDays;
  const int64_t lapsedDays = atLeastZero(day - std::max(from, state.endDay + 1));
  return atLeastZero(state.points + yearDays * YearGrowth + atLeastZero(memberDays) * MonthGrowth -
                     lapsedDays * LapsedLoss);
}

const std::vector<int64_t>& levelPoints() {
  // Must stay ascending for the search in levelOf, with one entry for each level.
  static const std::vector<int64_t> points{0, 200, 600, 1500, 3000, 6000, 12000, 25000, 50000};
  return points;
}

int levelOf(const State& state, int64_t day) {
  if (state.endDay < 0) return 0;
  const int64_t points = growthOf(state, day);
  const auto& thresholds = levelPoints();
  // Finds the first threshold above the points, so its index is the level: 199 points give 1, 200
  // give 2, and 50000 or more give 9.
  const auto reached = std::upper_bound(thresholds.begin(), thresholds.end(), points);
  return std::max(1, static_cast<int>(reached - thresholds.begin()));
}

Figure figureOf(int level, Privilege privilege) {
  if (level < 1 || level > Levels) return {};
  const size_t at = static_cast<size_t>(level - 1);
  switch (privilege) {
    // Levels 1 to 3 give one more time, 4 to 6 two, and 7 to 9 three.
    case ReliefBonus: return {.money = ReliefMoney[at], .times = (level + 2) / 3};
    case PurchaseBonus: return {.per = PurchasePercent[at]};
    case SignInBonus: return {.money = SignInMoney[at]};
    case GiftBag: {
      Figure bag{.money = BagMoney[at]};
      bag.props[prop::DoubleScoreCard] = (level + 1) / 2;
      // The condition keeps an entry with a count of zero out of the bag at levels 1 and 2.
      if (level >= 3) bag.props[prop::KickCard] = level / 3;
      if (level >= 5) bag.props[prop::SignInCard] = 1;
      return bag;
    }
  }
  return {};
}

Figure privilegeOf(const Account& account, Privilege privilege) {
  const State state = stateOf(account);
  const int64_t day = today();
  // A lapsed member still has a level of at least 1, so the membership itself must be checked too.
  return isCurrent(state, day) ? figureOf(levelOf(state, day), privilege) : Figure{};
}

int64_t percentOf(int64_t beans, int per) {
  // Splitting off the hundreds keeps the product small and gives the same rounding down: 1250
  // beans at 5 percent are 60 + 2 = 62.
  return atLeastZero(beans) / 100 * per + atLeastZero(beans) % 100 * per / 100;
}

namespace {

// Adds so many days to what is left, or from today when nothing is; a trial then becomes a full membership.
bool extend(Account& account, int64_t days, bool asYear) {
  State state = stateOf(account);
  const int64_t day = today();
  settle(state, day);
  // Must be read before the end day and the trial flag change below. A trial that has already run
  // out does not count, so fullSince stays unset and the pig stays closed.
  const bool upgraded = isTrialMember(state, day);
  if (upgraded) state.fullSince = engine::clock::nowSeconds();
  // Today counts as the first day when nothing is left: on day 100, 31 days end on day 130, while
  // a membership running to day 106 goes on to 137.
  state.endDay = std::max(state.endDay, day - 1) + days;
  // Days still left from before the purchase become year days as well.
  if (asYear) state.yearEndDay = state.endDay;
  state.trial = false;
  save(account, state);
  return upgraded;
}

}  // namespace

bool grantMonths(Account& account, int months) {
  // Nothing bought extends nothing, and leaves a trial a trial.
  if (months < 1) return false;
  return extend(account, int64_t{DaysPerMonth} * months, false);
}

bool grantYears(Account& account, int years) {
  if (years < 1) return false;
  return extend(account, int64_t{DaysPerYear} * years, true);
}

bool startTrial(Account& account) {
  State state = stateOf(account);
  const int64_t day = today();
  // wasTrial is never cleared here, which limits an account to one trial; a lapsed paying member
  // may still start his.
  if (isCurrent(state, day) || state.wasTrial) return false;
  settle(state, day);
  state.endDay = day + TrialDays - 1;
  state.trial = state.wasTrial = true;
  save(account, state);
  return true;
}

void addGrowth(Account& account, int64_t points) {
  State state = stateOf(account);
  // Pending losses are taken before the new points. With 10 points and 4 lapsed days, adding 100
  // gives 100, not 90.
  settle(state, today());
  state.points += atLeastZero(points);
  save(account, state);
}

bool pigCollectable(const State& state, int64_t day) {
  const bool holds = state.pigBeans > 0 || !state.pigProps.empty();
  // Only a trial that became a full membership before it ran out pays.
  return state.wasTrial && !state.pigPaid && holds && isFullMember(state, day) && state.fullSince >= 0;
}

bool pigOverdue(const State& state, int64_t day, int64_t nowSeconds) {
  // Being overdue also needs a membership that still runs, since pigCollectable is asked first.
  return pigCollectable(state, day) && nowSeconds - state.fullSince >= PigCollectSeconds;
}

void storeInPig(Account& account, const std::string& description, int64_t beans, const std::map<int, int64_t>& props) {
  State state = stateOf(account);
  if (beans > 0) {
    // The total and the item list grow together, so the items add up to pigBeans.
    state.pigBeans += beans;
    state.pigBeanItems.emplace_back(description, beans);
  }
  for (const auto& [id, count] : props) state.pigProps[id] += atLeastZero(count);
  save(account, state);
}

engine::ValueMap infoOf(const Account& account) {
  const State state = stateOf(account);
  const int64_t day = today();
  const int type = typeOf(state, day);
  const bool wasYearMember = state.yearEndDay >= 0;
  // -1 means that a former year member has lapsed altogether; one who still has months left gets
  // 0.
  const int yearFlag = type == Year ? 1 : (wasYearMember && type == Lapsed ? -1 : 0);
  return {{"viplevel", levelOf(state, day)},
          {"vippoint", growthOf(state, day)},
          {"viptype", type},
          {"yearflag", yearFlag},
          {"vipendtime", state.endDay >= 0 ? dateOf(state.endDay) : ""},
          {"yearvipendtime", wasYearMember ? dateOf(state.yearEndDay) : ""},
          {"islimit", false},
          {"privilege", ValueMap{{"pausetime", timed::pausesLeft(account, engine::clock::nowSeconds())}}}};
}

}  // namespace server::membership
