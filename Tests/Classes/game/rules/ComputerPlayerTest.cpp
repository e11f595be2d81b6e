/*
 * Tests how a computer player chooses its cards, from the helpers that measure a hand and list
 * possible answers up to the full decision to lead, beat, pass or give way. Position builds a
 * table of six seats from strings and runs the decision for seat 0, whose partners are seats 2 and
 * 4. Results come back as letters, so an expectation reads like a hand. Some decisions are drawn
 * at random; those are repeated a thousand times and their frequency is compared within a
 * tolerance.
 */
#include "RulesFixture.h"
#include "game/rules/ai/AIAnswers.h"
#include "game/rules/ai/AICandidates.h"
#include "game/rules/ai/AIRuleDefaultOption.h"
#include "game/rules/ai/CardOpt.h"
#include "game/rules/cards/Draw.h"
#include "records/SeatStatus.h"

using namespace AIOpt;
using ComputerPlayer = RulesFixture;
using DefaultMoves = RulesFixture;

namespace {

// A hand that is too long to be feared and fits nobody's groups.
constexpr const char* Long = "555555555555";

// The letters come out from the lowest value to the highest, whatever order the cards were played
// in, so expectations must be written that way.
std::string spelled(const QVCARDPATTERN& play) {
  const ValueCounts held = Draw::countsOf(play);
  std::string letters;
  for (int value = 0; value < CardValueCount; ++value) letters.append(held[value], Letters[value]);
  return letters;
}

std::string spelled(const AIOpt::Patterns& plays) {
  std::string list;
  for (const QVCARDPATTERN& play : plays) list += (list.empty() ? "" : " ") + spelled(play);
  return list;
}

// Seat 0 is the one that decides. An empty hand is out, and one that starts with "-" has passed.
struct Position {
  // Only the counts are taken without a leading "-". Seat 0 also goes to cards() as it stands, so
  // its hand is written without one.
  explicit Position(const PerSeat<std::string_view>& hands) : hand(cards(hands[0])) {
    for (int seat : AllSeats) {
      const bool passed = hands[seat].starts_with('-');
      // passed serves as the start index: 1 skips the "-", 0 keeps the whole string.
      table.counts[seat] = counts(hands[seat].substr(passed));
      table.is_operable[seat] = !hands[seat].empty();
      table.option[seat] = passed || hands[seat].empty() ? Option::Passed : Option::MayAct;
    }
  }

  std::string lead(const char* lastMax = "5") const {
    return text(AIRuleDefaultOption::playDefault(0, pattern(lastMax), hand, table));
  }
  // There are three outcomes: "give" when the move is handed on, an empty string for a pass, and
  // otherwise the cards played.
  std::string answer(int maxSeat, const char* led) const {
    const auto move = AIRuleDefaultOption::beatDefault(0, maxSeat, pattern(led), hand, table);
    return move.give ? "give" : text(move.cards);
  }
  // How often in a thousand tries it answers so.
  int answers(int maxSeat, const char* led, std::string_view expected) const {
    int times = 0;
    for (int i = 0; i < 1000; ++i) times += answer(maxSeat, led) == expected;
    return times;
  }

  Cards hand;
  AITable table;
};

Position amongLongHands(std::string_view hand) { return Position({hand, Long, Long, Long, Long, Long}); }

}  // namespace

TEST_F(ComputerPlayer, MeasuresHands) {
  EXPECT_EQ(GetPointPower(counts("44444444444 QQQ KK A BB")), 16);
  // 2s and jokers add nothing to this count, as 2sB shows. The 4 and 5 of the next hand count as
  // two, yet 3 and 4 count as three.
  EXPECT_EQ(GetTaopaiCounts(counts("3 4 2")), 3);
  EXPECT_EQ(GetTaopaiCounts(counts("4 5 2")), 2);
  EXPECT_EQ(GetTaopaiCounts(counts("2sB")), 0);
}

TEST_F(ComputerPlayer, ForeseesWhoWinsTheLeadAfterItsPass) {
  // Seat 3 made the best play and is out, and everybody else has passed. Seat 0's pass therefore
  // ends the round, and the lead falls to seat 4, the next one still holding cards.
  const Position leaderOut({"5", "-5", "-5", "", "-5", "-5"});
  const PassOutcome outcome = SimulatePass(leaderOut.table, 0, 3, pattern("3"));
  EXPECT_TRUE(outcome.isSettled());
  EXPECT_EQ(outcome.next, 4);

  AITable table = amongLongHands("5").table;
  EXPECT_EQ(SimulatePass(table, 0, 3, pattern("KK")).next, 3);
  EXPECT_EQ(SimulatePass(table, 0, 3, pattern("K")).next, 4);
  // The seat that gave way to these two gets its turn back.
  table.option = {Option::MayAct, Option::MayAct, Option::Passed, Option::Passed, Option::GaveWay, Option::Passed};
  EXPECT_EQ(SimulatePass(table, 0, 1, pattern("K")).next, 4);
}

TEST_F(ComputerPlayer, Leads) {
  const struct {
    PerSeat<std::string_view> hands;
    const char* lead;
  } cases[] = {
      {{"33", Long, Long, Long, Long, Long}, "33"},
      {{"3 KK 2 B", Long, Long, Long, Long, Long}, "KK2B"},
      {{"44 5 6 K", Long, Long, Long, Long, Long}, "44"},
      {{"44 5 66 KKK", Long, Long, Long, Long, Long}, "5"},     // It could retake a single with a spare King,
      {{"555 66 99 J", Long, Long, Long, Long, Long}, "66"},    // and a pair with the 9s.
      {{"8 99 TTT", Long, "JJ", Long, Long, Long}, "99"},       // A partner can follow.
      {{"55 666 7 2 sB", Long, Long, Long, Long, Long}, "7s"},  // Jokers to spare.
      {{"999 T J", "QQ", Long, Long, Long, Long}, "999"},       // A short enemy cannot follow this,
      {{"999 T J", "QQQ", Long, Long, Long, Long}, "99"},       // or this.
      {{"555 T J", "666 8888", Long, "", Long, ""}, "55"},      // The last enemy has no group this small.
      {{"55 666 T", "77 KK", Long, "", Long, ""}, "666"},
      {{"55 666 77 T s", "88 KK", Long, "", Long, ""}, "666"},
      {{"55 666 77 T J ss", "88 KK", Long, "", Long, ""}, "77"},  // The jokers will carry the 5s and 6s.
      {{"5 QQQQ KK A", "6", Long, "", Long, ""}, "A"},
      {{"5 JJJJJ KK AA", "6", Long, "", Long, ""}, "JJJ"},  // No goki play, and leaves a pair like the Kings.
  };
  // Only seat 0's hand is printed on failure, so cases with equal first hands would be hard to
  // tell apart.
  for (const auto& [hands, lead] : cases) EXPECT_EQ(Position(hands).lead(), lead) << hands[0];

  Position holdingFours = amongLongHands("44 5 66 KK");
  EXPECT_EQ(holdingFours.lead("QQQ"), "44");
  // The table is changed in place, and the next call to lead sees seat 0's point as opened.
  holdingFours.table.points[0] = PointState::Opened;
  EXPECT_EQ(holdingFours.lead(), "44");
}

TEST_F(ComputerPlayer, BuildsAnswers) {
  using namespace CardValue;
  // JJJ is a group of just the right size. QQQQ could also beat 999, but only by being broken up,
  // which this helper does not do.
  EXPECT_EQ(spelled(BeatAppropriate(counts("JJJ QQQQ"), pattern("999"), ModestBudget)), "JJJ");
  EXPECT_EQ(spelled(BeatAppropriate(counts("QQQQ"), pattern("999"), ModestBudget)), "");
  EXPECT_EQ(spelled(BeatAppropriate(counts("222"), pattern("99"), ModestBudget)), "");
  // On 99s the two 2s take the 9s and the big joker takes the small one; the modest budget above
  // does not even spend 2s on a plain pair.
  EXPECT_EQ(spelled(BeatAppropriate(counts("222 B"), pattern("99s"), UnlimitedBudget)), "22B");

  // The group is one card short and a wild card fills the gap. The modest budget on the next line
  // refuses the joker for that.
  EXPECT_EQ(spelled(TiepaiLessOne(counts("8 2 s"), pattern("66"), UnlimitedBudget)), "8s");
  EXPECT_EQ(spelled(TiepaiLessOne(counts("8 s"), pattern("66"), ModestBudget)), "");
  EXPECT_EQ(spelled(TiepaiLessOne(counts("T 2 s"), pattern("88"), UnlimitedBudget)), "T2");
  EXPECT_EQ(spelled(TiepaiLessOne(counts("T 2 s"), pattern("66"), UnlimitedBudget)), "");

  // 99 is split from five 9s and leaves three behind. Whether a bare 888 may be split down to a
  // single 8 is up to the last argument, as the next two lines show.
  EXPECT_EQ(spelled(ChaipaiForBeat(counts("888888 99999 KKK"), pattern("77"), Five, Two, ModestBudget, false)), "99");
  EXPECT_EQ(spelled(ChaipaiForBeat(counts("888"), pattern("77"), Five, Two, ModestBudget, false)), "");
  EXPECT_EQ(spelled(ChaipaiForBeat(counts("888"), pattern("77"), Five, Two, ModestBudget, true)), "88");
  EXPECT_EQ(spelled(ChaipaiForBeat(counts("22"), pattern("77"), Five, Two, UnlimitedBudget, true)), "22");

  // The 4s are passed over as an answer to 3s, so the 6 is made into a pair with the 2.
  EXPECT_EQ(spelled(BeatWhatever(counts("444 6 2 s B"), pattern("33"))), "62");
  EXPECT_EQ(spelled(BeatWhatever(counts("22 s B"), pattern("22"))), "sB");
  // Playing the A leaves 5 and 6 with one joker. With a 7 as well, three single cards would be
  // left for that joker, and the answer is withheld.
  EXPECT_EQ(spelled(JokermuchAfterBeat(counts("5 6 A s"), pattern("K"))), "A");
  EXPECT_EQ(spelled(JokermuchAfterBeat(counts("5 6 7 A s"), pattern("K"))), "");
  EXPECT_EQ(spelled(GetPatternByJokertoomuch2(counts("5 A ss"), pattern("KK"))), "As");
}

TEST_F(ComputerPlayer, ListsCandidates) {
  AIOpt::Patterns splits;
  // The counts stand for Kings, 2s, small jokers and big jokers. All ways to take three cards from
  // two Kings, one 2 and one big joker are listed.
  GetAllSumEqualn({2, 1, 0, 1}, 3, true, splits, CardValue::King);
  EXPECT_EQ(spelled(splits), "K2B KKB KK2");
  EXPECT_EQ(spelled(GetPatternsByStifle2(counts("K A s"), pattern("Q"))), "K A s");
  EXPECT_EQ(spelled(GetPatternsByStifle2(counts("4 5 B"), pattern("3s"))), "4B 5B");
  // The answers share no card: two pairs of Kings, then the fifth King and the A each take a 2,
  // and the last 2 goes with the joker.
  EXPECT_EQ(spelled(GetPatternsByCmn2(counts("KKKKK A 222 s"), pattern("QQ"))), "KK KK K2 A2 2s");
  EXPECT_EQ(spelled(GetPatternsByCmn2(counts("6666 7 s"), pattern("55"))), "6s");
  EXPECT_EQ(spelled(GetPatternsByCmn2(counts("BBB"), pattern("s"))), "B B B");
}

TEST_F(ComputerPlayer, AnswersAnEnemy) {
  EXPECT_EQ(amongLongHands("5 6 88 99").answer(5, "77"), "88");
  EXPECT_EQ(amongLongHands("5 6 7 22").answer(5, "77"), "");
  EXPECT_EQ(Position({"44 5 6 88", Long, Long, Long, Long, ""}).answer(5, "33"), "44");
  // Nothing stops an enemy that is down to its 3s but an answer, whatever it costs.
  EXPECT_EQ(Position({"5 6 7 8 9 B", Long, Long, Long, Long, "3"}).answer(5, "2"), "B");

  const std::string passed = std::string("-") + Long;
  EXPECT_EQ(Position({"5 6 88", Long, Long, Long, passed, passed}).answer(3, "77"), "88");
  // AAA would beat 777, yet the player gives way. The next hand does the same although it has
  // nothing that beats 77.
  EXPECT_EQ(Position({"5 6 7 AAA", Long, Long, Long, passed, passed}).answer(3, "777"), "give");
  EXPECT_EQ(Position({"5 6 7", Long, Long, Long, passed, passed}).answer(3, "77"), "give");
}

TEST_F(ComputerPlayer, LetsThreesGoWhenAPartnerInheritsTheLead) {
  // Seat 1 is out after its 3s, so the lead would pass to seat 2, a partner, and beating them is a
  // waste. In the next line seat 2 is out too, the lead would go to the enemy in seat 3, and the
  // 88 is played.
  EXPECT_EQ(Position({"5 6 88", "", "-5", "-5", "-5", "-5"}).answer(1, "33"), "");
  EXPECT_EQ(Position({"5 6 88", "", "", "-5", "-5", "-5"}).answer(1, "33"), "88");
}

TEST_F(ComputerPlayer, BreaksAGroupLessOftenTheMorePartnersWait) {
  const Position position = amongLongHands("5 6 8888");
  // Turns go upwards from the seat that led. After seat 1 both partners have had their turn before
  // seat 0, after seat 3 only seat 4 has, and after seat 5 neither has.
  EXPECT_NEAR(position.answers(1, "77", "88"), 950, 30);
  EXPECT_NEAR(position.answers(3, "77", "88"), 600, 50);
  EXPECT_NEAR(position.answers(5, "77", "88"), 500, 50);
}

TEST_F(ComputerPlayer, SpendsAGokiPlayMoreReadilyToKeepThePointShut) {
  Position position = amongLongHands("5 6 7 8 9 AA");
  // The expected counts are 500 here and 333 once seat 3's point is open. With a tolerance of 50
  // the two ranges do not overlap, so the test can tell the cases apart.
  EXPECT_NEAR(position.answers(3, "KK", "AA"), 1000 * 3 / 6, 50);
  position.table.points[3] = PointState::Opened;
  EXPECT_NEAR(position.answers(3, "KK", "AA"), 1000 * 2 / 6, 50);
}

TEST_F(ComputerPlayer, MostlyLeavesAPartnersPlayAlone) {
  const std::string passed = std::string("-") + Long;
  EXPECT_EQ(amongLongHands("5 6 88").answer(4, "77"), "88");
  EXPECT_EQ(amongLongHands("5 6 TT").answer(4, "99"), "");
  // Seats 1 and 3, two of the three enemies, have passed, so the partner's 77 is left to stand.
  EXPECT_EQ(Position({"5 6 88", passed, Long, passed, Long, Long}).answer(4, "77"), "");
  // Here TT is worth playing over a partner, since only a single 3 stays in the hand.
  EXPECT_EQ(Position({"3 TT", passed, Long, passed, Long, Long}).answer(4, "99"), "TT");

  Position shortPartner({"5 6 88", Long, Long, Long, "5555555", Long});
  EXPECT_EQ(shortPartner.answer(4, "77"), "");
  // The same hand that kept quiet for a partner with seven cards now beats it, because seat 0 has
  // been chosen to burn.
  shortPartner.table.option[0] = Option::ChosenToBurn;
  EXPECT_EQ(shortPartner.answer(4, "77"), "88");
}

TEST_F(DefaultMoves, OfABurnerCarryOneJoker) {
  const auto lead = [](const char* hand) {
    return text(AIRuleDefaultOption::playDefaultBurn(cards(hand), counts(hand)));
  };
  // The lowest group goes out with the smaller of the two jokers, and the big one is kept.
  EXPECT_EQ(lead("55 99 2 sB"), "55s");
  EXPECT_EQ(lead("3 99 22 B"), "9922B");
  EXPECT_EQ(lead("44 9 s"), "44");
  EXPECT_EQ(lead("3 2 s"), "2s");
  EXPECT_EQ(lead("33"), "33");
  // With no joker to carry and no 3s or 4s, there is no lead and the result is empty.
  EXPECT_EQ(lead("77"), "");
}

TEST_F(DefaultMoves, LeadTheLowestGroupThatTheRoomAllows) {
  const auto lead = [](const char* hand, int playType) {
    return text(AIRuleDefaultOption::playDefault(cards(hand), counts(hand), playType));
  };
  EXPECT_EQ(lead("3 44 88 K", PlayType::Classic), "3");
  EXPECT_EQ(lead("3 44 88 K", PlayType::FirstOut), "44");
  // In this room the 3 and the 4s are held back. If nothing else but jokers is left, a single
  // joker goes before them, and 44 is led only when there is no other choice.
  EXPECT_EQ(lead("3 44 88 K", PlayType::OpenWithFours), "88");
  EXPECT_EQ(lead("3 44 ss", PlayType::OpenWithFours), "s");
  EXPECT_EQ(lead("3 44", PlayType::OpenWithFours), "44");
}

TEST_F(DefaultMoves, AnswerWithWhateverBeats) {
  const auto answer = [](const char* hand, const char* led) {
    return text(AIRuleDefaultOption::beatWhatever(pattern(led), cards(hand), counts(hand)));
  };
  // The small joker in the lead needs a big one. The pair of Queens is then met by the 2s as a
  // pair, and the King is mixed with a 2 only when there is just one 2, as in the next hand.
  EXPECT_EQ(answer("K 22 BB", "QQs"), "22B");
  EXPECT_EQ(answer("K 2 BB", "QQs"), "K2B");
  EXPECT_EQ(answer("KKK", "QQ"), "KK");
  EXPECT_EQ(answer("444 555", "33"), "55");
  EXPECT_EQ(answer("22 sB", "22"), "sB");
  EXPECT_EQ(answer("6 BB", "5B"), "");
  // The same hand and lead are tried under both rules. A big joker cannot be beaten until
  // doubleKill lets two of them do it, so the switch has to come after the first try.
  RuleCardPattern::configure(PlayType::DoubleKill, true);
  EXPECT_EQ(answer("6 BB", "5B"), "6BB");
}
