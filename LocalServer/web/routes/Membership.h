#pragma once

// A player's membership, kept with his account under "vip": the days it runs, his growth points and level, what
// each level is worth, and the gold pig in which a trial member's rewards wait until he becomes a full member.
// Whatever sells, grants or rewards membership (the shop, the member routes, relief, the sign-in) goes through here.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "LocalServer/state/Account.h"

namespace server::membership {

// The values of "viptype".
enum Type { Lapsed = 0, Year = 1, Month = 2, Trial = 3 };

// What a level brings, by "privilegeid". The server applies each of them.
enum Privilege {
  ReliefBonus = 1,    // More relief a day ("times") and more beans each time ("money").
  PurchaseBonus = 2,  // A bonus of "per" percent on beans bought with cash.
  SignInBonus = 3,    // Beans ("money") added to the daily sign-in.
  GiftBag = 4,        // The weekly bag, "money" and "props".
};

inline constexpr int Levels = 9;
inline constexpr int DaysPerMonth = 31;
inline constexpr int DaysPerYear = 365;
inline constexpr int TrialDays = 7;
// Growth points a day: a month or trial member, a year member, and a lapsed member (a loss).
inline constexpr int MonthGrowth = 10;
inline constexpr int YearGrowth = 20;
inline constexpr int LapsedLoss = 5;

struct Figure {
  int64_t money = 0;
  int times = 0;
  int per = 0;
  std::map<int, int64_t> props;  // The gift bag's, by prop id.
};

// What a player's membership has stored so far. Days are numbered on the server's clock (gameclock).
struct State {
  int64_t endDay = -1;  // The last day of the membership; -1 when he never was a member.
  int64_t yearEndDay = -1;
  bool trial = false;     // The membership is a trial that nothing bought has extended.
  bool wasTrial = false;  // He has been a trial member.
  int64_t points = 0;     // Growth points as of pointsDay.
  int64_t pointsDay = 0;
  int64_t awardWeek = -1;  // The week of the last gift bag.
  // The gold pig.
  int64_t pigBeans = 0;
  std::vector<std::pair<std::string, int64_t>> pigBeanItems;  // What the beans were for, and how many.
  std::map<int, int64_t> pigProps;
  bool pigPaid = false;
  int64_t fullSince = -1;  // When the trial became a full membership, in seconds; -1 while it has not.
};

// Today's number on the server's clock.
int64_t today();
// Monday-based weeks.
inline int64_t weekOf(int64_t day) { return (day + 3) / 7; }
// "%Y-%m-%d".
std::string dateOf(int64_t day);

State stateOf(const Account& account);
void save(Account& account, const State& state);

// Reading, as of a day.
bool isCurrent(const State& state, int64_t day);
bool isFullMember(const State& state, int64_t day);
bool isTrialMember(const State& state, int64_t day);
int typeOf(const State& state, int64_t day);
int64_t growthOf(const State& state, int64_t day);
// 0 for one who never was a member.
int levelOf(const State& state, int64_t day);
// The figure of a privilege at a level; zeros where the level has none.
Figure figureOf(int level, Privilege privilege);
// The figure that applies to the player today: zeros unless his membership is current.
Figure privilegeOf(const Account& account, Privilege privilege);
// A bean bonus of "per" percent, in 64 bits.
int64_t percentOf(int64_t beans, int per);
// The points that reach each level, from level 1.
const std::vector<int64_t>& levelPoints();

// Changes. Each returns whether a trial became a full membership by it.
bool grantMonths(Account& account, int months);
bool grantYears(Account& account, int years);
// Only one who is not a member now and never was a trial member can start a trial.
bool startTrial(Account& account);
void addGrowth(Account& account, int64_t points);
// The seconds that a new full member has to collect the gold pig before it comes by mail.
inline constexpr int64_t PigCollectSeconds = 24 * 3600;
// Whether what the pig keeps may be collected now, and whether its time for that has run out.
bool pigCollectable(const State& state, int64_t day);
bool pigOverdue(const State& state, int64_t day, int64_t nowSeconds);

// A trial member's reward goes into the gold pig instead of his account.
void storeInPig(Account& account, const std::string& description, int64_t beans, const std::map<int, int64_t>& props);

// The "vipinfo" record that the routes send.
engine::ValueMap infoOf(const Account& account);

}  // namespace server::membership
