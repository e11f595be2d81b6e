/*
 * Checks the rules that frame a hand, from tribute, buying and declaring to places and scores, by
 * feeding static functions arrays with one entry per seat and comparing what they return. Even
 * seats play against odd ones, and each seat faces the one three places on. The aliases all name
 * one fixture class, so the tests get separate suite names but start from the same reset rule
 * switches and seed.
 */
#include "RulesFixture.h"
#include "game/rules/hand/RuleBuyCard.h"
#include "game/rules/hand/RuleDeclare.h"
#include "game/rules/hand/RuleRank.h"
#include "game/rules/hand/RuleRevolt.h"
#include "game/rules/hand/RuleScore.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/turn/RuleAutoOption.h"
#include "game/rules/values/ResultVO.h"

using Tribute = RulesFixture;
using Buying = RulesFixture;
using Ranking = RulesFixture;
using Revolt = RulesFixture;
using Six = PerSeat<int>;

namespace {

constexpr int U = Unset;
constexpr Six Nobody = everySeat(Unset);

PerSeat<Cards> handsOf(const PerSeat<const char*>& texts) {
  PerSeat<Cards> hands;
  std::ranges::transform(texts, hands.begin(), cards);
  return hands;
}

}  // namespace

// Only seats 0 and 3, which face each other, vary. A tribute reads {payer, receiver, cards}: a
// failed point costs one card and each declaration adds two, so a failure with both declaring
// costs 1 + 2 + 2 = 5. With both points opened, seat 0's lone declaration costs it two.
TEST_F(Tribute, AndScoreFollowThePointsAndDeclarations) {
  using namespace PointState;
  constexpr int Yes = DeclareState::Declared, No = DeclareState::Declined;
  const struct {
    int point0, point3, declare0, declare3;
    RuleTribute::Tributes tributes;
    // Seat 0's gain in units of the base score of 10, and seat 3's loss. In the last row both
    // points fail, and seat 0 pays three cards but loses only 4 units.
    int score0;
  } cases[] = {
      {Opened, Opened, No, No, {}, 0},
      {Failed, Failed, No, No, {{3, 0, 1}, {0, 3, 1}}, 0},
      {Failed, Natural, No, DeclareState::NotAsked, {{3, 0, 1}, {0, 3, 1}}, 0},
      {Opened, Failed, No, No, {{3, 0, 1}}, 2},
      {Opened, Failed, Yes, No, {{3, 0, 3}}, 6},
      {Opened, Failed, No, Yes, {{3, 0, 3}}, 6},
      {Opened, Failed, Yes, Yes, {{3, 0, 5}}, 10},
      {Opened, Opened, Yes, No, {{0, 3, 2}}, -4},
      {Failed, Failed, Yes, No, {{0, 3, 3}}, -4},
  };
  for (const auto& [point0, point3, declare0, declare3, tributes, score0] : cases) {
    const Six point{point0, Opened, Opened, point3, Opened, Opened};
    const Six declare{declare0, No, No, declare3, No, No};
    SCOPED_TRACE(testing::PrintToString(point) + testing::PrintToString(declare));
    EXPECT_EQ(RuleTribute::getTributePoint(declare, point), tributes);
    EXPECT_EQ(RuleScore::getScorePoint(declare, point, 10), (Six{10 * score0, 0, 0, -10 * score0, 0, 0}));
  }
  // The numbers paid, 2 and 3, stand in the second array at the payers, seats 3 and 4. The 1 at
  // seat 0 leads to no tribute.
  EXPECT_THAT(RuleTribute::getTributeSixPoint({1, 2, 1, 2, 2, 1}, {1, 0, 0, 2, 3, 0}),
              ElementsAre(QVTRIBUTE{3, 0, 2}, QVTRIBUTE{4, 1, 3}));
}

TEST_F(Tribute, AndScoreFollowBurnsAndStifles) {
  // In burn the index is the receiver and the value the payer, and flag adds to one basic card:
  // seat 5 gets 1 + 3 = 4 from seat 2. In stifled it is the other way round: seat 1 pays seat 0.
  const Six burn{1, U, 4, U, U, 2}, flag{1, 0, 0, 0, 0, 3}, stifled{U, 0, U, 5, U, U};
  EXPECT_THAT(RuleTribute::getTributeBurn(burn, flag),
              ElementsAre(QVTRIBUTE{1, 0, 2}, QVTRIBUTE{4, 2, 1}, QVTRIBUTE{2, 5, 4}));
  // Partners pay each other cards but no points: seat 4's card to seat 2 leaves no trace here, and
  // seat 2 shows just the -4 it owes seat 5.
  EXPECT_EQ(RuleScore::getScoreBurn(burn, flag, 1), (Six{2, -2, -4, 0, 0, 4}));
  EXPECT_THAT(RuleTribute::getTributeStifle(stifled), ElementsAre(QVTRIBUTE{1, 0, 1}, QVTRIBUTE{3, 5, 1}));
  EXPECT_EQ(RuleScore::getScoreStifle(stifled, 1), (Six{1, -1, 0, 0, 0, 0}));
}

TEST_F(Tribute, AndScoreFollowThePlaces) {
  // Indexed by seat, with 0 for the first place. In oddSweep seats 3, 1 and 5 take the first three
  // places, and each is paid one card by the seat opposite, in the order of the winners' places.
  const Six inOrder{0, 1, 2, 3, 4, 5}, oddSweep{3, 1, 4, 0, 5, 2};
  EXPECT_THAT(RuleTribute::getTributeLast(inOrder), ElementsAre(QVTRIBUTE{5, 0, 2}, QVTRIBUTE{4, 1, 1}));
  EXPECT_EQ(RuleScore::getScoreTeam(inOrder, 1), (Six{2, -2, 2, -2, 2, -2}));
  EXPECT_THAT(RuleTribute::getTributeTop3(oddSweep),
              ElementsAre(QVTRIBUTE{0, 3, 1}, QVTRIBUTE{4, 1, 1}, QVTRIBUTE{2, 5, 1}));
  EXPECT_EQ(RuleScore::getScoreTeam(oddSweep, 1), (Six{-12, 12, -12, 12, -12, 12}));
  // Two of the first three places bring no tribute while the third is still open.
  EXPECT_THAT(RuleTribute::getTributeTop3({0, U, 1, U, U, U}), IsEmpty());
}

TEST_F(Tribute, IsPaidWithTheBestUnmarkedWildCards) {
  // The first card is 146 with the mark of 256 added, so it is passed over. Asked for three cards
  // the call gives two, as 111 does not qualify: the result can be shorter than the number asked
  // for.
  const Cards hand{146 + 256, 146, 121, 111};
  const ValueCounts held = RuleCardsPower::getCardCount(hand);
  EXPECT_THAT(RuleTribute::getTribute(held, hand, 1), ElementsAre(146));
  EXPECT_THAT(RuleTribute::getTribute(held, hand, 3), ElementsAre(146, 121));
}

TEST_F(Tribute, IsReturnedWithLowCards) {
  const auto back = [](const char* hand, const char* receiver, int n, bool natural) {
    return text(RuleTribute::getTributeBack(cards(hand), counts(receiver), n, natural));
  };
  EXPECT_EQ(back("K9655 43", "349K", 3, false), "59K");
  // With the natural flag the K stays behind and the second 5 goes in its place.
  EXPECT_EQ(back("K9655 43", "349K", 3, true), "559");
  // The 3 and 4 are held back, so one card is returned although two are owed.
  EXPECT_EQ(back("543", "5", 2, false), "5");
  // Single cards go before a pair is broken: 5 and 8 first, then one 6, while KK stays whole.
  EXPECT_EQ(RuleAutoOption::getAutoTributeBack(cards("KK8665"), counts("KK8665"), 3), cards("586"));
  EXPECT_EQ(RuleAutoOption::getAutoTributeBack(cards("KT43"), counts("KT43"), 2), cards("T3"));

  EXPECT_EQ(text(RuleTribute::getTributeAccepted(counts("5A"), cards("56A2"), false)), "5A2");
  // The flag turns the A down even though the hand holds one. Without it the 5 and A are accepted
  // as values already held, and the 2 although it is not held.
  EXPECT_EQ(text(RuleTribute::getTributeRejected(counts("5A"), cards("56A2"), true)), "6A");
  EXPECT_TRUE(RuleTribute::hasValidTributeBackCards(counts("4K"), counts("4K"), false));
  EXPECT_FALSE(RuleTribute::hasValidTributeBackCards(counts("4K"), counts("4K"), true));
}

TEST_F(Buying, TriesTheOppositeThenPartnersThenEnemiesThenAnybody) {
  using namespace CardValue;
  const struct {
    PerSeat<const char*> hands;
    // Each record is {buyer, seller, value, payment}, with Unset when nothing is paid. A seat with
    // a single 3 does not sell. The buyer spends its lower wild card, the 2 of 2B or the s of sB;
    // a partner takes no payment, and the A hand, which has no wild card, is served free.
    std::vector<QVCARDBUY> records;
  } cases[] = {
      {{"3", "3", "3", "3", "3", "3"}, {}},
      {{"2B", "3", "33", "33", "3", "3"}, {{0, 3, Three, Two}}},
      {{"sB", "3", "3", "33", "3", "3"}, {{0, 3, Three, SmallJoker}}},
      {{"2", "33", "3", "3", "33", "3"}, {{0, 4, Three, Unset}}},
      {{"2", "33", "3", "3", "3", "33"}, {{0, 5, Three, Two}}},
      {{"A", "33", "3", "33", "3", "3"}, {{0, 1, Three, Unset}}},
      {{"333", "2", "2", "3", "3", "3"}, {{2, 0, Three, Unset}, {1, 0, Three, Two}}},
  };
  for (const auto& [hands, records] : cases) {
    EXPECT_EQ(RuleBuyCard::getBuyCards(handsOf(hands), 0, {Three}), records) << testing::PrintToString(hands);
  }
}

TEST_F(Buying, ServesOnlyThoseWhoTakePartAndSpendsNoTributeCards) {
  PerSeat<Cards> hands = handsOf({"2", "2", "", "2", "2", "444"});
  // Seat 2's only wild card is now a tribute card and cannot be spent, so its opposite hands over
  // a 4 for nothing.
  hands[2] = RuleCard::transToTributes(cards("2"));
  EXPECT_THAT(RuleBuyCard::getBuyCards(hands, 3, {CardValue::Four}, {false, false, true, false, false, true}),
              ElementsAre(QVCARDBUY{2, 5, CardValue::Four, Unset}));
}

TEST_F(Ranking, StepsAroundARevolter) {
  const Six revolt{0, 0, 0, 1, 0, 0}, out{0, 1, 2, 3, U, U};
  EXPECT_EQ(RuleRank::updateRankOut(2, 2, {0, 1, U, 3, U, U})[2], 2);
  // Place 3 is already held by the revolter at seat 3, so seat 4 gets the next one, 4.
  EXPECT_EQ(RuleRank::updateRankOut(3, 4, out)[4], 4);
  EXPECT_EQ(RuleRank::updateRankLast(1, 0, out, Nobody, revolt)[0], 4);
  // Places from the end count back from 5, and 5 - 2 = 3 is the revolter's, so seat 0 gets 2.
  // Without the revolt mark it gets 3.
  EXPECT_EQ(RuleRank::updateRankLast(2, 0, out, Nobody, revolt)[0], 2);
  EXPECT_EQ(RuleRank::updateRankLast(2, 0, out, Nobody, {})[0], 3);
}

TEST_F(Ranking, GivesEverySeatAPlaceOfItsOwn) {
  // Seats without a place take the free ones in turn order after the given seat: going on from
  // seat 4, seats 5, 1 and 3 get 2, 3 and 4.
  EXPECT_EQ(RuleRank::updateRemainRank(4, {0, U, 1, U, U, U}, {U, U, U, U, 5, U}, {}), (Six{0, 3, 1, 4, 5, 2}));
  // A revolter completes its partners' top three.
  EXPECT_EQ(RuleRank::updateRemainRank(2, {0, U, 1, U, 3, U}, Nobody, {0, 0, 0, 0, 1, 0}), (Six{0, 5, 1, 3, 2, 4}));
  // Two revolters were both given place 3.
  EXPECT_EQ(RuleRank::updateRemainRank(0, {0, 3, 3, U, U, U}, Nobody, {0, 1, 1, 0, 0, 0}), (Six{0, 5, 3, 1, 2, 4}));
}

// Seats 0, 2 and 4 are a team. The first place alone does not win: 4 + 0 - 4 is a draw.
TEST_F(Ranking, ATeamWinsByItsPlacesOrByTheFirstThree) {
  struct Case {
    Six places;
    int forSeat0;
    int forSeat1;
  };
  for (const Case& hand : {Case{{0, 1, 3, 2, 5, 4}, TeamResult::Draw, TeamResult::Draw},
                           Case{{0, 1, 2, 3, 4, 5}, TeamResult::Won, TeamResult::Lost},
                           Case{{5, 0, 3, 1, 4, 2}, TeamResult::LostToTop3, TeamResult::WonTop3},
                           Case{{0, 3, 1, 4, 2, 5}, TeamResult::WonTop3, TeamResult::LostToTop3},
                           Case{{1, 0, 4, 2, 5, 3}, TeamResult::Lost, TeamResult::Won}}) {
    EXPECT_EQ(RuleRank::teamResult(0, hand.places), hand.forSeat0);
    // The result belongs to the team, so a partner's seat must give the same answer.
    EXPECT_EQ(RuleRank::teamResult(4, hand.places), hand.forSeat0);
    EXPECT_EQ(RuleRank::teamResult(1, hand.places), hand.forSeat1);
  }
}

TEST_F(Ranking, TotalsCountTheTeamScoreOnce) {
  ResultVO::Ranks lines;
  for (int seat : AllSeats) {
    // Each line repeats its team's score, which may be added only once: the first three lines make
    // 3 points, 3 burns and 4, so 10 and not 18.
    lines.push_back(ResultRankVO::create({.scoreGroup = seat < 3 ? 4 : -4, .scorePoint = seat, .scoreBurn = 1}));
  }
  const ResultVO* result = ResultVO::create(lines, false, TeamResult::Won, TeamResult::Lost, ResultVO::Type::Final);
  EXPECT_EQ(result->getOneTotalResultInfo(true).total, 3 + 3 + 4);
  EXPECT_EQ(result->getOneTotalResultInfo(false).total, 12 + 3 - 4);
}

TEST_F(Revolt, NeedsAHandWithoutWildCardsAndBarsDeclaring) {
  EXPECT_FALSE(RuleRevolt::isRevoltable(counts("52")));
  EXPECT_TRUE(RuleRevolt::isRevoltable(counts("34A")));
  EXPECT_FALSE(RuleRevolt::isAutoRevolted(counts("34A")));
  // Only the 4 is gone from the hand above, and that turns a possible revolt into an automatic
  // one.
  EXPECT_TRUE(RuleRevolt::isAutoRevolted(counts("3A")));
  // Seat 1's mark also reaches its opposite, seat 4.
  EXPECT_EQ(RuleDeclare::getDeclare({0, 1, 0, 0, 0, 0}), (Six{0, 1, 0, 0, 1, 0}));
}
