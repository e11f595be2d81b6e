// The prize wheel: grade 1 draws free once an hour, grades 4 and 5 cost silver or gold tickets times the multiple. A
// draw picks one of the grade's prizes by its weight and pays it times the multiple. The wait for the free draw and
// the records are kept with the account.

#include <algorithm>
#include <numeric>

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/SideGames.h"
#include "config/Props.h"

namespace server {
namespace {

using sidegames::holding;
using sidegames::prizeText;

// Runs the wheel from one constant table, Grades: config describes it to the client, draw charges
// and pays by it, and probabilityPage turns the same weights into published percentages, so an
// edit there reaches all three. What a player has done lives in his account's feature record under
// two keys, "lastfree" and "records", read through stateOf and written through setState. draw
// makes every check before its first change, so a refused request costs nothing and leaves no
// record.
constexpr const char* Feature = "rozaze";
// Sent out by config and demanded back by draw. It has to change along with Grades, or a client
// showing the former wheel would still be allowed to draw.
constexpr int Version = 1;

constexpr int TooFewSilverTickets = 1602;
constexpr int TooFewGoldTickets = 1603;
constexpr int StaleConfig = 1608;
constexpr int NoSuchGrade = 1609;
constexpr int StillWaiting = 1610;
constexpr int BadMultiple = 1611;

constexpr int FreeGrade = 1;
constexpr int64_t FreeEverySeconds = 3600;
constexpr size_t RecordsKept = 50;

constexpr const char* ProbabilityPage = "/rozaze/probability.html";

// A prize and how often it comes, against the other prizes of its grade. Its seq orders the prizes by worth.
struct Prize {
  // Has to be unique across all grades, not just within one: config puts the prizes of every grade
  // in one flat list, and the answer to a draw names its prize by seq alone.
  int seq;
  int prop;
  int count;
  // Relative, so the weights of a grade may have any positive sum; drawn and probabilityPage each
  // add them up themselves.
  int weight;
};

struct Grade {
  int type;
  int costProp;  // 0 for a free draw.
  int costCount;
  // The complete list of accepted multiples, not a range: with 1, 2 and 5, a request for 3 is
  // refused.
  std::vector<int> multiples;
  std::vector<Prize> prizes;
};

// The weights of each grade add up to 1000 at present, so 300 is a chance of 30% and 10 is 1%. The
// counts are for multiple 1.
const Grade Grades[] = {
    {FreeGrade,
     0,
     0,
     {1},
     {{101, prop::Beans, 100, 300},
      {102, prop::Beans, 200, 250},
      {103, prop::Praise, 1, 150},
      {104, prop::Beans, 500, 120},
      {105, prop::Rose, 1, 80},
      {106, prop::Beans, 1000, 60},
      {107, prop::Horn, 1, 30},
      {108, prop::Beans, 5000, 10}}},
    {4,
     prop::SilverTicket,
     1,
     {1, 2, 5},
     {{201, prop::Beans, 5000, 300},
      {202, prop::Beans, 8000, 250},
      {203, prop::Horn, 1, 150},
      {204, prop::Beans, 20000, 120},
      {205, prop::KickCard, 1, 80},
      {206, prop::Beans, 50000, 60},
      {207, prop::Coins, 50, 30},
      {208, prop::Beans, 200000, 10}}},
    {5,
     prop::GoldTicket,
     1,
     {1, 2, 5},
     {{301, prop::Beans, 50000, 300},
      {302, prop::Beans, 80000, 250},
      {303, prop::Coins, 100, 150},
      {304, prop::Beans, 200000, 120},
      {305, prop::KickCard, 3, 80},
      {306, prop::Beans, 500000, 60},
      {307, prop::Coins, 500, 30},
      {308, prop::Beans, 2000000, 10}}},
};

const Grade* gradeOf(int type) {
  const auto found = std::ranges::find(Grades, type, &Grade::type);
  return found == std::end(Grades) ? nullptr : &*found;
}

// Other grades never wait, and a stored time of 0 means no free draw yet. With a last draw at
// 10000 and the clock at 12000, 10000 + 3600 - 12000 leaves 1600 seconds; once the hour is over
// the difference turns negative and is held at 0.
int64_t secondsToFree(const Account& account, const Grade& grade) {
  if (grade.type != FreeGrade) return 0;
  const int64_t last = engine::Value(sidegames::stateOf(account, Feature))["lastfree"].asInt64();
  if (last == 0) return 0;
  return std::max<int64_t>(0, last + FreeEverySeconds - engine::clock::nowSeconds());
}

// Every paid cost other than silver is worded as gold, so a grade with a third currency would need
// its own case here.
std::string priceText(const Grade& grade, int64_t count) {
  if (grade.costProp == 0) return "免费";
  return std::to_string(count) + (grade.costProp == prop::SilverTicket ? "银票" : "金票");
}

// Each grade lists only the seqs of its prizes; the prizes themselves go out once, in the common
// "awards" list, where the client looks them up.
ValueMap config(Call& call) {
  ValueList grades;
  ValueList prizes;
  for (const Grade& grade : Grades) {
    ValueList seqs;
    for (const Prize& prize : grade.prizes) {
      seqs.push_back(prize.seq);
      prizes.push_back(ValueMap{{"seq", prize.seq}, {"id", prize.prop}, {"num", prize.count}});
    }
    grades.push_back(ValueMap{{"type", grade.type},
                              {"interval", grade.type == FreeGrade ? FreeEverySeconds : 0},
                              {"lefttime", secondsToFree(*call.player, grade)},
                              {"awards", seqs},
                              {"cost", ValueMap{{"id", grade.costProp}, {"num", grade.costCount}}},
                              {"multiple", ValueList(grade.multiples.begin(), grade.multiples.end())}});
  }
  return {{"ver", Version}, {"url", call.world.webAddress + ProbabilityPage}, {"grades", grades}, {"awards", prizes}};
}

// Walks the prizes, taking each weight off the point until it falls inside one. In grade 4 a point
// of 560 becomes 260 after the first prize and 10 after the second, which is below 150, so seq 203
// is drawn. The grade must have at least one prize.
const Prize& drawn(const Grade& grade) {
  const int total = std::accumulate(grade.prizes.begin(), grade.prizes.end(), 0,
                                    [](int sum, const Prize& prize) { return sum + prize.weight; });
  int point = engine::random::between(0, total - 1);
  for (const Prize& prize : grade.prizes) {
    if (point < prize.weight) return prize;
    point -= prize.weight;
  }
  // A point below the total has already returned from the loop; this gives the function a result
  // on every path.
  return grade.prizes.back();
}

ValueMap draw(Call& call) {
  if (call.number("ver") != Version) return refusal(StaleConfig, "转盘已更新，请重新打开");
  const Grade* grade = gradeOf(static_cast<int>(call.number("grade")));
  if (!grade) return refusal(NoSuchGrade, "没有这一转");
  const int64_t multiple = call.number("multiple");
  // Keeps zero, negative and huge multiples out of the products below, and holds the free grade to
  // 1, so that a free prize can't be multiplied.
  if (std::ranges::find(grade->multiples, multiple) == grade->multiples.end()) {
    return refusal(BadMultiple, "没有这个倍数");
  }
  Account& player = *call.player;
  if (secondsToFree(player, *grade) > 0) return refusal(StillWaiting, "您太着急了，这转还得再等等，试试别的吧！");
  const int64_t price = grade->costCount * multiple;
  if (grade->costProp != 0) {
    // A reference into the account, so the subtraction below takes the tickets directly.
    int64_t& held = holding(player, grade->costProp);
    if (held < price) {
      return grade->costProp == prop::SilverTicket ? refusal(TooFewSilverTickets, "您的银票不足啦，购买后再继续转吧！")
                                                   : refusal(TooFewGoldTickets, "您的金票不足啦，购买后再继续转吧！");
    }
    held -= price;
  } else {
    // The next wait counts from this draw, not from a fixed hour of the clock.
    sidegames::setState(player, Feature, "lastfree", engine::clock::nowSeconds());
  }
  const Prize& prize = drawn(*grade);
  int64_t& won = holding(player, prize.prop);
  won += prize.count * multiple;

  // Works on a copy, which setState puts back below. Since that replaces just the one key, the
  // "lastfree" stored above survives.
  ValueList records = engine::Value(sidegames::stateOf(player, Feature))["records"].asList();
  records.insert(records.begin(), ValueMap{{"time", engine::clock::nowSeconds()},
                                           {"cost", priceText(*grade, price)},
                                           {"awards", prizeText(prize.prop, prize.count * multiple)}});
  // New records go in at the front, so the cut drops the oldest.
  if (records.size() > RecordsKept) records.resize(RecordsKept);
  sidegames::setState(player, Feature, "records", records);
  // "propnum" is the player's whole balance after the win, not the amount won; the client gets
  // that from the prize's count and "multiple".
  return {{"awards", prize.seq},
          {"multiple", multiple},
          {"cost", ValueMap{{"id", grade->costProp}, {"num", price}}},
          {"props", ValueList{ValueMap{{"propid", prize.prop}, {"propnum", won}}}}};
}

ValueMap records(Call& call) {
  return {{"record", engine::Value(sidegames::stateOf(*call.player, Feature))["records"]}};
}

std::string probabilityPage() {
  std::string body;
  for (const Grade& grade : Grades) {
    // The same sum that drawn uses, which keeps the published shares equal to the real ones.
    const int total = std::accumulate(grade.prizes.begin(), grade.prizes.end(), 0,
                                      [](int sum, const Prize& prize) { return sum + prize.weight; });
    body += std::string("<h2>") +
            (grade.type == FreeGrade ? "人品转（每小时免费一次）"
             : grade.type == 4       ? "老板转（银票）"
                                     : "土豪转（金票）") +
            "</h2><table><tr><th>奖品（1倍）</th><th>概率</th></tr>";
    for (const Prize& prize : grade.prizes) {
      char share[16];
      // The 100.0 makes this a floating-point division; whole numbers would lose the decimal
      // place. A weight of 30 out of 1000 prints as 3.0%.
      std::snprintf(share, sizeof share, "%.1f%%", 100.0 * prize.weight / total);
      body += "<tr><td>" + prizeText(prize.prop, prize.count) + "</td><td>" + share + "</td></tr>";
    }
    body += "</table>";
  }
  body += "<p>选择2倍或5倍时，消耗与奖品同乘倍数，概率不变。</p>";
  return "<!doctype html><html><head><meta charset=\"utf-8\"><title>概率公示</title></head><body><h1>概率公示</h1>" +
         body + "</body></html>";
}

}  // namespace

void addRozazeRoutes(Routes& routes) {
  routes.forPlayer["/rozaze/cfg"] = config;
  routes.forPlayer["/rozaze/pa"] = draw;
  routes.forPlayer["/rozaze/record"] = records;
  // Built once, when the routes are added; that suffices because Grades is constant. config sends
  // players to this same path.
  routes.pages[ProbabilityPage] = probabilityPage();
}

}  // namespace server
