// The record lines of tributes and purchases, and how a result is read for each team.
#include <gmock/gmock.h>

#include <vector>

#include "Net/Socket/Channels/Game/HandResult.h"
#include "Net/Socket/Channels/Game/TributeRecords.h"
#include "records/Seat.h"
#include "records/Unset.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Line = QVTRIBUTELIST;
// Takes the card's place in a line that has only words, such as a refusal.
constexpr int NoCard = QVTRIBUTECONTENT::NoCard;

// Seats are counted from the local player: 0 is 我, 1 下家, 2 下联, 3 对家 and 5 上家. Seats 0 and 2 are on
// the local team, so a tribute from 1 to 0 is a gain, one from 2 to 3 a loss, and one from 1 to 3
// counts for neither.
TEST(RecordLines, TributesFromTheLocalTeamsSide) {
  // The words stand at the first card only; the second has an empty text.
  EXPECT_THAT(getTributeLines(1, 0, TributeKind::Point, {102, 141}, 2, 0),
              ElementsAre(Line{Line::OurGain, {{102, "下家向我进"}, {141, ""}}}));
  // The last argument is the level, which a Burn tribute names in its words: 2 becomes 2级点.
  EXPECT_THAT(getTributeLines(2, 3, TributeKind::Burn, {102}, 1, 2),
              ElementsAre(Line{Line::OurLoss, {{102, "下联2级点向对家进"}}}));
  EXPECT_THAT(getTributeLines(1, 3, TributeKind::Stifle, {102}, 1, 0),
              ElementsAre(Line{Line::Other, {{102, "下家向对家进"}}}));
}

// The fifth argument is the number of cards owed. With 3 owed and 2 given, the normal line is
// followed by a refusal; with 1 owed and none given, the refusal stands alone. It is filed under
// Other, whichever team is concerned.
TEST(RecordLines, FewerCardsThanOwedAddARefusal) {
  EXPECT_THAT(getTributeLines(3, 0, TributeKind::Point, {102, 141}, 3, 0),
              ElementsAre(Line{Line::OurGain, {{102, "对家向我进"}, {141, ""}}},
                          Line{Line::Other, {{NoCard, "对家无王无2，不再向我进贡"}}}));
  EXPECT_THAT(getTributeLines(0, 3, TributeKind::Back, {}, 1, 0),
              ElementsAre(Line{Line::Other, {{NoCard, "我无符合的还贡牌，不再向对家还贡"}}}));
}

TEST(RecordLines, AnUnsetSeatWritesNothing) {
  EXPECT_THAT(getTributeLines(Unset, 0, TributeKind::Point, {102}, 1, 0), IsEmpty());
  // Seats run from 0 to 5, so 6 is treated like an unset one.
  EXPECT_THAT(getBuyCardLines(1, 6, 2, 11), IsEmpty());
}

// The arguments are seller, buyer, card and price, and the line shows the price before the card. A
// price of 0 turns the purchase into a gift, which shows one card and is told from the giver's
// side.
TEST(RecordLines, PurchasesCountAgainstTheBuyer) {
  EXPECT_THAT(getBuyCardLines(1, 0, 11, 2), ElementsAre(Line{Line::OurLoss, {{2, "我用"}, {11, "向下家买"}}}));
  EXPECT_THAT(getBuyCardLines(0, 1, 11, 2), ElementsAre(Line{Line::OurGain, {{2, "下家用"}, {11, "向我买"}}}));
  EXPECT_THAT(getBuyCardLines(2, 0, 11, 0), ElementsAre(Line{Line::Other, {{11, "下联向我送"}}}));
}

TEST(RecordLines, FirstPlayAndValueNames) {
  EXPECT_EQ(getFirstPlayLine(true, 5, 1, 3), (Line{Line::Other, {{1, "上家亮出3张"}}}));
  // Without a shown card the seat is not used, and the system's random choice is reported instead.
  EXPECT_EQ(getFirstPlayLine(false, Unset, 0, 0), (Line{Line::Other, {{NoCard, "无人亮3，系统随机分配"}}}));
  EXPECT_EQ(getTributeValues({1, 82, 135, 146}), "3、J、小王、大王");
  EXPECT_EQ(getTributeName(TributeKind::Top3), "圈贡");
  EXPECT_EQ(getTributeName(0), "");
}

// Ranks 0 (first) to 5; the local team first.
ResultVO::Ranks ranked(std::vector<int> places) {
  ResultVO::Ranks ranks;
  for (const int place : places) ranks.emplace_back(ResultRankVO::create({.rank = place}));
  return ranks;
}

TEST(ResultTypes, EachSideIsReadFromTheSixPlaces) {
  struct Case {
    std::vector<int> places;
    int sideA;
    int sideB;
  };
  // The places score 4, 2, 0, 0, -2 and -4, and the two sums are compared with each other. The
  // draw is 4 - 4 + 0 against 2 + 0 - 2. With two escapers it is 4 against 2, so the second team
  // loses although its sum is positive. Holding places 0 to 2 is a result of its own.
  for (const Case& result : {
           Case{{0, 1, 2, 3, 4, 5}, TeamResult::WonTop3, TeamResult::LostToTop3},
           Case{{3, 4, 5, 0, 1, 2}, TeamResult::LostToTop3, TeamResult::WonTop3},
           Case{{0, 3, 4, 1, 2, 5}, TeamResult::Won, TeamResult::Lost},  // 4 + 0 - 2
           Case{{5, 1, 2, 0, 3, 4}, TeamResult::Lost, TeamResult::Won},  // -4 + 2 + 0
           Case{{0, 5, 2, 1, 3, 4}, TeamResult::Draw, TeamResult::Draw},
           Case{{0, Unset, Unset, 1, 2, 3}, TeamResult::Won, TeamResult::Lost},  // Escapers count nothing.
       }) {
    // Names the places in a failure message, as all cases share the same two checks.
    SCOPED_TRACE(testing::PrintToString(result.places));
    EXPECT_EQ(getResultType(ranked(result.places), 0), result.sideA);
    EXPECT_EQ(getResultType(ranked(result.places), 1), result.sideB);
  }
}

}  // namespace
