/*
 * Checks the rules of a turn: who acts next, which options a seat gets, whether selected cards may
 * be played, what happens when time runs out, and when a seat may burn. The turn tests describe a
 * round as a string with one letter per seat, which roundOf expands into a RoundState. Card tests
 * write patterns and hands as text in the same way. The rule functions are static and share only
 * the configured play type.
 */
#include "RulesFixture.h"
#include "game/rules/turn/RuleAutoOption.h"
#include "game/rules/turn/RuleCardsBurn.h"
#include "game/rules/turn/RuleCardsOpenPoint.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/turn/RuleFirstPlay.h"
#include "game/rules/turn/RuleGokiMode.h"
#include "game/rules/turn/RuleOptionAllowed.h"
#include "game/rules/turn/RuleOrder.h"

using namespace PlayOption;
using Turns = RulesFixture;
using Burning = RulesFixture;

namespace {

// A round that seat 0 leads, with a letter for each seat: . may act, p passed, g gave way, n passed by declining to
// burn, b burning, x out of the hand.
RoundState roundOf(std::string_view seats, bool gokiPlay) {
  RoundState round{.played_id = 0, .is_goki_pattern = gokiPlay};
  for (int seat : AllSeats) {
    const char letter = seats[seat];
    // The letters p, n and x all end up as Passed; the two flags below tell them apart.
    round.option[seat] = letter == '.'   ? Option::MayAct
                         : letter == 'g' ? Option::GaveWay
                         : letter == 'b' ? Option::Burning
                                         : Option::Passed;
    round.is_burnable[seat] = letter != 'n';
    // An x also takes the door from the seat opposite: with x at seat 3, seat 0 has none.
    round.is_operable[seat] = round.has_door[oppositeOf(seat)] = letter != 'x';
  }
  // Comes after the loop because it needs the state of all six seats.
  round.is_goki_mode = RuleGokiMode::isInGokiMode(round.is_operable);
  return round;
}

}  // namespace

TEST_F(Turns, GoToTheNextSeatThatMayAnswer) {
  const struct {
    const char* seats;
    bool gokiPlay;
    // The actor and action are Unset in the rows where the turn is decided without anybody having
    // just acted.
    int actor, action, next;
  } cases[] = {
      {"......", false, 0, Play, 1},      // An ordinary play goes round,
      {".p....", false, 1, Pass, 2},      // seat by seat.
      {"......", true, 0, Play, 3},       // A goki play is for the opposite seat,
      {"...x..", true, 0, Play, 1},       // unless the leader has no door,
      {".....x", true, 0, Play, 2},       // a seat in between has none,
      {"x.....", true, 0, Play, 1},       // the leader has gone out,
      {"..x..x", true, 0, Play, 1},       // or only four seats are left.
      {"...p..", true, 3, Pass, 0},       // The opposite's pass ends the round.
      {".ppppp", false, 5, Pass, 3},      // An opposite that was passed over gets its turn,
      {".xpppx", false, 4, Pass, 0},      // in goki mode only.
      {"..xg..", true, 3, Give, 5},       // It gives way to the neighbour
      {".x.g..", true, 3, Give, 4},       // that has no door.
      {"...gnn", true, Unset, Unset, 3},  // When nobody burns the turn is back with the giver,
      {"..xgn.", true, Unset, Unset, 5},  // or with either neighbour
      {".x.g.n", true, Unset, Unset, 4},  // that has no door.
  };
  for (const auto& [seats, gokiPlay, actor, action, next] : cases) {
    // In "..xg.." seat 2 is out, which leaves seat 5 without a door, so seat 3 gives way to 5. In
    // ".x.g.." seat 1 is out and the turn goes to 4.
    EXPECT_EQ(RuleOrder::nextSeatID(roundOf(seats, gokiPlay), actor, action), next) << seats;
  }
}

TEST_F(Turns, ComeBackToAnOppositeThatWasPassedOver) {
  RoundState round = roundOf(".ppppp", false);
  // Seat 3 may act again once seat 5 has passed, but not right after its own pass, nor while the
  // leader is burning.
  EXPECT_EQ(RuleOppoNoPass::correctOptions(round, 5, Pass)[3], Option::MayAct);
  EXPECT_EQ(RuleOppoNoPass::correctOptions(round, 3, Pass)[3], Option::Passed);
  EXPECT_EQ(RuleOppoNoPass::correctOptions(roundOf("bppppp", false), 5, Pass)[3], Option::Passed);
  EXPECT_EQ(RuleOrderDoubleKill::nextSeatID(round, 5, Pass, false), 3);
  EXPECT_EQ(RuleOrderDoubleKill::nextSeatID(round, 5, Pass, true), 0);
  // With this set the opposite gets no second turn, and the round goes back to the leader.
  round.is_oppo_passed = true;
  EXPECT_EQ(RuleOrder::nextSeatID(round, 5, Pass), 0);
}

TEST_F(Turns, OfferTheirOptions) {
  const std::vector<int> mustPlay{Prompt, Play}, mayPass{Pass, Prompt, Play}, mayGive{Give, Pass, Prompt, Play};
  const struct {
    const char* seats;
    bool gokiPlay;
    int current;
    // In goki play a 4 takes Give away from seat 3, unless its neighbour, seat 2, is out. An empty
    // initialiser means that nobody holds one.
    PerSeat<bool> holdsFour;
    // An empty list means that the seat has nothing to decide: it has passed, or has given way to
    // an ordinary play.
    std::vector<int> options;
  } cases[] = {
      {"......", false, 0, {}, mustPlay},
      {".b....", true, 1, {}, mustPlay},
      {".p....", false, 1, {}, {}},
      {"......", false, 3, {}, mayPass},
      {".pp...", false, 3, {}, mayGive},
      {".pp.pp", false, 3, {}, mayPass},
      {".xx...", false, 3, {}, mayPass},
      {"......", true, 3, {}, mayGive},
      {"......", true, 3, everySeat(true), mayPass},
      {"..x...", true, 3, everySeat(true), mayGive},
      {"...g..", true, 3, {}, mayPass},
      {"...g..", false, 3, {}, {}},
  };
  for (const auto& [seats, gokiPlay, current, holdsFour, options] : cases) {
    RoundState round = roundOf(seats, gokiPlay);
    round.current_id = current;
    EXPECT_EQ(RuleOptionAllowed::getAllowedOpts(round, holdsFour), options) << seats;
  }
}

TEST_F(Turns, CheckTheSelectedCards) {
  using enum PlayCheck;
  const struct {
    // A null led means a lead. Then 3s must wait until nothing else is left: 333 out of 3335 is
    // refused, while 33 out of 333 is fine. The 4s must go whole and without a wild card. In an
    // answer K2 counts as a pair of Ks and beats QQ.
    const char *selected, *hand, *led;
    PlayCheck result;
  } cases[] = {
      {"56", "56", nullptr, NoPattern},     {"333", "3335", nullptr, MustBeLast}, {"33", "333", nullptr, Playable},
      {"44", "4445", nullptr, MustBeWhole}, {"442", "442", nullptr, MustBeWhole}, {"444", "4445", nullptr, Playable},
      {"KKK", "KKK", "QQ", CountDiffers},   {"K5", "K5", "QQ", NoPattern},        {"JJ", "JJ", "QQ", NotBigger},
      {"44", "444", "33", MustBeWhole},     {"44", "445", "33", Playable},        {"K2", "K2", "QQ", Playable},
  };
  for (const auto& [selected, hand, led, result] : cases) {
    const QVCARDPATTERN roundMax = led ? pattern(led) : RuleCardPattern::getPatternClear();
    EXPECT_EQ(RuleCardsPlay::isPlayable(cards(selected), counts(hand), roundMax), result) << selected;
  }
  // Changes the rules for the rest of this test only, as the fixture resets them. A different
  // number of cards no longer stops the check, so KKK on QQ now fails as NotBigger, and a 3 may
  // leave before the 5.
  RuleCardPattern::configure(PlayType::Classic, true);
  EXPECT_EQ(RuleCardsPlay::isPlayable(cards("KKK"), counts("KKK"), pattern("QQ")), NotBigger);
  EXPECT_EQ(RuleCardsPlay::isPlayable(cards("32"), counts("3352"), RuleCardPattern::getPatternClear()), Playable);
}

TEST_F(Turns, ThatRunOutPassWheneverTheyMay) {
  EXPECT_EQ(RuleAutoOption::getAutoPlayType({Prompt, Play}), Play);
  EXPECT_EQ(RuleAutoOption::getAutoPlayType({Pass, Prompt, Play}), Pass);
  // Give comes before Pass, Pass before Play, and an empty list gives Unset.
  EXPECT_EQ(RuleAutoOption::getAutoPlayType({Give, Pass, Prompt, Play}), Give);
  EXPECT_EQ(RuleAutoOption::getAutoPlayType({Cover, Play}), Cover);
  EXPECT_EQ(RuleAutoOption::getAutoPlayType({}), Unset);

  // The 99 belongs to maxSeat. When that is the asking seat, 0, it leads and plays its low 55;
  // when it is seat 3, the 99 must be beaten and KK goes. Only a seat that is not burning adds the
  // joker to the 55.
  const auto autoPlay = [](bool notBurning, int maxSeat) {
    return text(RuleAutoOption::getAutoPlay({Play}, notBurning, 0, maxSeat, pattern("99"), cards("sKK55"),
                                            counts("sKK55"), PlayType::OpenWithFours)
                    .cards);
  };
  EXPECT_EQ(autoPlay(false, 0), "55");
  EXPECT_EQ(autoPlay(true, 0), "55s");
  EXPECT_EQ(autoPlay(true, 3), "KK");
}

TEST_F(Turns, FirstPlayMustOutdoTheStandingClaim) {
  // Card 1 occurs three times and card 2 twice, so both are offered as {card, count}. Card 4
  // occurs once and is left out, and so is the pair of 21.
  const Cards dealt{2, 1, 1, 21, 21, 1, 2, 4};
  const auto offers = [&](QVCARDFSTPLAY claim) {
    return RuleFirstPlay::getFirstPlayCardTypes(dealt, claim, CardValue::Three, 2, 8, 7);
  };
  EXPECT_THAT(offers({}), ElementsAre(QVCARDFSTPLAY{1, 3}, QVCARDFSTPLAY{2, 2}));
  // A claim of two cards already rules out the pair {2, 2}, and a claim of three rules out {1, 3}
  // as well: an equal count is not enough here.
  EXPECT_THAT(offers({3, 2}), ElementsAre(QVCARDFSTPLAY{1, 3}));
  EXPECT_THAT(offers({3, 3}), IsEmpty());
  EXPECT_THAT(RuleFirstPlay::getFirstPlayCardTypes({1, 1, 1, 2, 2, 2}, {1, 2}, CardValue::Three, 2, 7, 7),
              ElementsAre(QVCARDFSTPLAY{1, 3}));
}

TEST_F(Turns, OpenThePointWithFoursAfterAnOpenPlay) {
  EXPECT_TRUE(RuleCardsOpenPoint::playTwiceOpened(true, true, pattern("KK"), pattern("44")));
  // The wild card in the first play spoils it, even though the 44 that follows is the same.
  EXPECT_FALSE(RuleCardsOpenPoint::playTwiceOpened(true, true, pattern("K2"), pattern("44")));
  EXPECT_FALSE(RuleCardsOpenPoint::playTwiceOpened(true, false, pattern("KK"), pattern("44")));
}

TEST_F(Burning, NeedsAnAnswerAndAJokerForEveryValueLeft) {
  // One joker is needed for each value left after the answer, where 3s do not count. On QQQ, AAs
  // uses one joker and leaves 5 and K, so ss is too few and sss is enough. On KKKK, AAAA leaves Q
  // and AA, which need two. A single 4 rules burning out even when JJJ 22 could answer TTTTT.
  const struct {
    const char *led, *hand;
    bool burnable;
  } cases[] = {
      {"TTTTT", "JJJ 22", true},
      {"TTTTT", "4 JJJ 22 s", false},
      {"TTTT", "JJJJ", false},
      {"KKKK", "Q AAAAAA s", false},
      {"KKKK", "Q AAAAAA ss", true},
      {"KK", "33 5 AA s", true},
      {"KK", "AA 2", false},
      {"KK", "222 s", true},
      {"QQQ", "5 K AA ss", false},
      {"QQQ", "5 K AA sss", true},
      {"22", "AA s", false},
      {"22", "5 ssB", true},
      {"s", "ss", false},
      {"s", "5 sB", true},
      {"B", "BBB", false},
  };
  for (const auto& [led, hand, burnable] : cases) {
    EXPECT_EQ(RuleCardsBurn::isBurnable(true, pattern(led), counts(hand)), burnable) << hand << " on " << led;
  }
  EXPECT_FALSE(RuleCardsBurn::isBurnable(false, pattern("KK"), counts("AA")));
}

TEST_F(Burning, FailsWhenTheJokersRunOut) {
  EXPECT_FALSE(RuleCardsBurn::isFailed(pattern("333"), counts("")));
  // The B covers the 66; the 3 and the 2 need no joker. With 6 and 7 left, one B is not enough.
  EXPECT_FALSE(RuleCardsBurn::isFailed(pattern("55s"), counts("3 66 2 B")));
  // A play without a joker fails even though two jokers are still in the hand.
  EXPECT_TRUE(RuleCardsBurn::isFailed(pattern("55"), counts("BB")));
  EXPECT_TRUE(RuleCardsBurn::isFailed(pattern("55s"), counts("6 7 B")));
  EXPECT_TRUE(RuleCardsBurn::isFailed(pattern("55s"), counts("2")));
}

TEST_F(Burning, GoesToTheLeadersPartnersFirst) {
  EXPECT_EQ(RuleCardsBurn::selectBurner(std::array{4, 1}, 0), 4);
  // Without a partner of the leader among the candidates, the next in turn is chosen: after seat
  // 0, seat 1 comes before seat 5.
  EXPECT_EQ(RuleCardsBurn::selectBurner(std::array{5, 1}, 0), 1);
  EXPECT_EQ(RuleCardsBurn::selectBurner(std::array{3, 5}, 4), 5);
  EXPECT_EQ(RuleCardsBurn::selectBurner({}, 0), Unset);
  // Without a leader there is no order to choose by, so even a lone candidate is not selected.
  EXPECT_EQ(RuleCardsBurn::selectBurner(std::array{1}, Unset), Unset);
}
