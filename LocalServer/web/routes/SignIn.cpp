// The daily sign-in: once a day the daily beans, with the member's bonus (a trial member's goes into the gold pig);
// the boxes of the month's streak, each once; and re-signing the latest missed day with a re-sign card, as often as
// the month allows. The month starts afresh on its 1st.

#include <algorithm>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Welfare.h"
#include "config/Props.h"

namespace server {
namespace {

namespace vip = membership;

constexpr const char* Feature = "sign";

constexpr int AlreadySigned = 2601;
constexpr int NothingMissed = 2602;
constexpr int NoAllowance = 2603;
constexpr int NoCard = 2604;

constexpr int64_t DailyBeans = 1000;
constexpr int ResignsPerMonth = 3;

// The boxes of a streak: step 1 to 3 at so many days, step 4 at the whole month.
struct Box {
  int step;
  int days;  // 0 for the whole month.
  int64_t beans;
  std::map<int, int64_t> props;
};
const Box Boxes[] = {
    {1, 5, 3000, {}},
    {2, 10, 5000, {{prop::SignInCard, 1}}},
    {3, 15, 8000, {{prop::SignInCard, 1}}},
    {4, 0, 20000, {{prop::SignInCard, 2}}},
};

struct Date {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  int daysInMonth = 0;
};

Date dateOf(int64_t day) {
  const std::tm parts = gameclock::dateOf(day);
  Date date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, 0};
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  date.daysInMonth = Lengths[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
  return date;
}

int monthKey(const Date& date) { return date.year * 100 + date.month; }

// This month's sign-in; another month's is gone.
struct Month {
  int key = 0;
  std::vector<int> signedDays;  // Ascending.
  int maxReward = 0;            // The highest box given.
  int resigned = 0;
};

Month monthOf(const Account& account, const Date& today) {
  const auto stored = account.features.find(Feature);
  if (stored == account.features.end() || stored->second["month"].asInt() != monthKey(today)) {
    return {.key = monthKey(today)};
  }
  Month month{.key = monthKey(today),
              .maxReward = stored->second["maxreward"].asInt(),
              .resigned = stored->second["resigned"].asInt()};
  for (const engine::Value& day : stored->second["days"].asList()) month.signedDays.push_back(day.asInt());
  std::ranges::sort(month.signedDays);
  return month;
}

void save(Account& account, const Month& month) {
  ValueList days;
  for (const int day : month.signedDays) days.push_back(day);
  account.features[Feature] =
      ValueMap{{"month", month.key}, {"days", days}, {"maxreward", month.maxReward}, {"resigned", month.resigned}};
}

bool hasSigned(const Month& month, int day) { return std::ranges::binary_search(month.signedDays, day); }

// The run of signed days that ends on the last one, while it reaches yesterday or today.
int streakOf(const Month& month, int today) {
  if (month.signedDays.empty() || month.signedDays.back() < today - 1) return 0;
  int streak = 1;
  for (int day = month.signedDays.back() - 1; day >= 1 && hasSigned(month, day); --day) ++streak;
  return streak;
}

ValueList propsOf(const std::map<int, int64_t>& props) {
  ValueList list;
  for (const auto& [id, count] : props) list.push_back(ValueMap{{"propid", id}, {"num", count}});
  return list;
}

// The first day of this month that the player could sign: days before his account existed are not missed.
int firstDayOf(const Account& account, const Date& today) {
  const int64_t first = welfare::visitsOf(account).first;
  if (first < 0) return 1;
  const Date began = dateOf(first);
  if (monthKey(began) != monthKey(today)) return monthKey(began) > monthKey(today) ? today.day : 1;
  return std::clamp(began.day, 1, today.day);
}

ValueMap infoOf(const Account& account) {
  const Date today = dateOf(vip::today());
  const Month month = monthOf(account, today);
  ValueList days;
  for (const int day : month.signedDays) days.push_back(day);
  ValueList money{ValueMap{{"step", 0}, {"money", DailyBeans}, {"propinfo", ValueList{}}}};
  for (const Box& box : Boxes) {
    money.push_back(ValueMap{{"step", box.step}, {"money", box.beans}, {"propinfo", propsOf(box.props)}});
  }
  return {{"limitinfo", ValueMap{{"limit", false}, {"desc", ""}}},
          {"signinfo", ValueMap{{"signdays", streakOf(month, today.day)},
                                {"resignleftday", std::max(ResignsPerMonth - month.resigned, 0)},
                                {"maxreward", month.maxReward},
                                {"time", gameclock::textOf(engine::clock::nowSeconds())},
                                {"firstday", firstDayOf(account, today)},
                                {"signdetail", days}}},
          {"moneylist", money}};
}

// Pays the daily beans and the boxes that the streak now reaches. The member's bonus comes on a sign-in of today
// only, not on a re-sign. What the player's account took is "money"; the boxes given are "rewardlist".
ValueMap pay(Account& player, Month& month, int day, bool withBonus, const Date& today) {
  int64_t beans = DailyBeans;
  if (withBonus) {
    const int64_t bonus = vip::privilegeOf(player, vip::SignInBonus).money;
    if (vip::isTrialMember(vip::stateOf(player), vip::today())) {
      if (bonus > 0) vip::storeInPig(player, "签到", bonus, {});
    } else {
      beans += bonus;
    }
  }
  const int streak = streakOf(month, today.day);
  ValueList boxes;
  for (const Box& box : Boxes) {
    const int needed = box.days > 0 ? box.days : today.daysInMonth;
    if (box.step <= month.maxReward || streak < needed) continue;
    month.maxReward = box.step;
    beans += box.beans;
    for (const auto& [id, count] : box.props) player.prop(id) += count;
    boxes.push_back(box.step);
  }
  player.beans += beans;
  save(player, month);
  ValueMap reply = infoOf(player);
  reply["money"] = beans;
  reply["signday"] = day;
  reply["rewardlist"] = boxes;
  return reply;
}

ValueMap sign(Call& call) {
  Account& player = *call.player;
  const Date today = dateOf(vip::today());
  Month month = monthOf(player, today);
  if (hasSigned(month, today.day)) return refusal(AlreadySigned, "今天已经签到过了");
  month.signedDays.push_back(today.day);
  std::ranges::sort(month.signedDays);
  return pay(player, month, today.day, true, today);
}

ValueMap resign(Call& call) {
  Account& player = *call.player;
  const Date today = dateOf(vip::today());
  Month month = monthOf(player, today);
  int missed = 0;
  for (int day = today.day - 1; day >= firstDayOf(player, today) && missed == 0; --day) {
    if (!hasSigned(month, day)) missed = day;
  }
  if (missed == 0) return refusal(NothingMissed, "当前没有漏签");
  if (month.resigned >= ResignsPerMonth) return refusal(NoAllowance, "您当月可补签次数用完了");
  int64_t& cards = player.prop(prop::SignInCard);
  if (cards < 1) return refusal(NoCard, "补签卡不足，请先购买");
  --cards;
  ++month.resigned;
  month.signedDays.push_back(missed);
  std::ranges::sort(month.signedDays);
  return pay(player, month, missed, false, today);
}

}  // namespace

namespace welfare {

bool hasSignedToday(const Account& account) {
  const Date today = dateOf(vip::today());
  return hasSigned(monthOf(account, today), today.day);
}

int64_t signInBeans(const Account&) { return DailyBeans; }

Visits visitsOf(const Account& account) {
  const auto stored = account.features.find("visits");
  if (stored == account.features.end()) return {};
  const engine::Value& value = stored->second;
  return {.first = value["first"].asInt64(), .last = value["last"].asInt64(), .back = value["back"].asInt64()};
}

void noteVisit(Account& account, int64_t day) {
  Visits visits = visitsOf(account);
  if (visits.first < 0) {
    visits = {.first = day, .last = day, .back = -1};
  } else if (day != visits.last) {
    if (day - visits.last >= AbsenceDays) visits.back = day;
    visits.last = day;
  }
  account.features["visits"] = ValueMap{{"first", visits.first}, {"last", visits.last}, {"back", visits.back}};
}

}  // namespace welfare

void addSignInRoutes(Routes& routes) {
  routes.forPlayer["/signinfo/v2"] = [](Call& call) { return infoOf(*call.player); };
  routes.forPlayer["/sign/v2"] = sign;
  routes.forPlayer["/retroactive/v2"] = resign;
}

}  // namespace server
