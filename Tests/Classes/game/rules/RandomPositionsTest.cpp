/*
 * Plays random positions against the rule checker, once for each room configuration. A position is
 * dealt and cut down, hints and computer moves are requested for seat 0, and isLegal tests each
 * returned play against the hand and the round. One test covers leads, the other answers.
 */
#include "RulesFixture.h"
#include "game/rules/ai/AIRuleDefaultOption.h"
#include "game/rules/cards/RuleDeal.h"
#include "game/rules/cards/RuleShuffle.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"

using engine::random::between;

namespace {

struct Room {
  const char* name;
  int playType;
  bool doubleKill;
};

// The test framework finds this overload by argument type and uses it for the parameter's name in
// the test name, so names must be unique and made of letters, digits or underscores.
void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

// Whatever the position, a hint or a computer move is a legal play of cards that the hand holds.
class RandomPositions : public RulesFixture, public testing::WithParamInterface<Room> {
 protected:
  // The base constructor has already reset the rules and set the seed; configuring the room before
  // that would be undone.
  RandomPositions() { RuleCardPattern::configure(GetParam().playType, GetParam().doubleKill); }

  // Some way into a hand: seat 0 is to move, and any other seat may have passed or gone out.
  void dealPosition() {
    const QVCARDPILE pile = RuleCardPattern::isSixDecks() ? RuleShuffle::sixDecks() : RuleShuffle::fourDecks();
    PerSeat<Cards> hands = RuleDeal::deal(RuleShuffle::createCardIDs(pile));
    for (int seat : AllSeats) {
      table.is_operable[seat] = seat == 0 || between(0, 3) > 0;
      // Seat 0 keeps at least one card, and a seat that is out keeps none. The counts are taken
      // after this cut so that they match the cards.
      hands[seat].resize(table.is_operable[seat] ? between(1, hands[seat].size()) : 0);
      table.counts[seat] = RuleCardsPower::getCardCount(hands[seat]);
      table.option[seat] = seat == 0 ? Option::MayAct : between(Option::MayAct, Option::GaveWay);
      table.points[seat] = between(0, 3);
    }
    // Must follow the loop, which sets this entry to MayAct.
    if (between(0, 9) == 0) table.option[0] = Option::ChosenToBurn;
    hand = hands[0];
  }

  // Builds a play of one value with a few wild cards, for example KK with one s. It is not drawn
  // from the hands, so it can hold cards that seat 0 has as well.
  static Cards randomPlay() {
    const auto rarely = [](char letter) { return std::string(between(0, 3) == 0 ? between(1, 2) : 0, letter); };
    const int value = between(CardValue::Three, CardValue::Ace);
    const std::string wild = RuleCardPattern::isUnattachableValue(value) ? "" : rarely('2') + rarely('s') + rarely('B');
    const Cards play = cards(std::string(between(0, 5), Letters[value]) + wild);
    // No value cards and no wild cards can both come up; then it draws again, so the result is
    // never empty.
    return play.empty() ? randomPlay() : play;
  }

  testing::AssertionResult isLegal(Cards play, const QVCARDPATTERN& roundMax) const {
    Cards held = hand;
    // std::ranges::includes needs both ranges sorted. It also respects repeats: a card id played
    // twice must be in the hand twice.
    std::ranges::sort(held);
    std::ranges::sort(play);
    const PlayCheck check = RuleCardsPlay::isPlayable(play, table.counts[0], roundMax);
    if (!play.empty() && std::ranges::includes(held, play) && check == PlayCheck::Playable) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << text(play) << " from " << text(hand) << " checks as " << int(check);
  }

  static constexpr int Positions = 2000;
  Cards hand;
  AITable table;
};

}  // namespace

TEST_P(RandomPositions, HaveLegalLeads) {
  const QVCARDPATTERN clear = RuleCardPattern::getPatternClear();
  for (int i = 0; i < Positions; ++i) {
    dealPosition();
    const QVCARDPATTERN lastMax = i % 4 == 0 ? clear : RuleCardPattern::getPatternOrignal(randomPlay());
    // The computer and the hints are told lastMax, but the play is checked against a clear round,
    // because a lead has nothing to beat.
    ASSERT_TRUE(isLegal(AIRuleDefaultOption::playDefault(0, lastMax, hand, table), clear));

    // Nobody burns while holding a 4.
    const bool burning = table.counts[0][CardValue::Four] == 0 && between(0, 1);
    const auto hints = IntelliPlay::getPlayPromptCardId(hand, between(0, 1), burning, lastMax);
    ASSERT_FALSE(hints.empty()) << text(hand);
    for (const Cards& hint : hints) ASSERT_TRUE(isLegal(hint, clear));
    // An empty burn lead is accepted, whereas the hints above must not be empty.
    if (const Cards burn = AIRuleDefaultOption::playDefaultBurn(hand, table.counts[0]); burning && !burn.empty()) {
      ASSERT_TRUE(isLegal(burn, clear));
    }
  }
}

TEST_P(RandomPositions, HaveAnswersThatBeatThePlay) {
  int computerAnswers = 0;
  for (int i = 0; i < Positions; ++i) {
    dealPosition();
    const Cards play = randomPlay();
    // Alternates between the two ways of building a pattern, so answers have to cope with both.
    const QVCARDPATTERN led =
        i % 2 ? RuleCardPattern::getPatternFormatted(play) : RuleCardPattern::getPatternOrignal(play);

    auto answers = IntelliPlay::getBeatPromptCardId(hand, led, between(0, 1), between(0, 1));
    // Passing is allowed, so an empty move is neither checked nor counted.
    if (const auto move = AIRuleDefaultOption::beatDefault(0, between(1, 5), led, hand, table); !move.cards.empty()) {
      answers.push_back(move.cards);
      ++computerAnswers;
    }
    if (const Cards move = AIRuleDefaultOption::beatWhatever(led, hand, table.counts[0]); !move.empty()) {
      answers.push_back(move);
    }
    for (const Cards& answer : answers) ASSERT_TRUE(isLegal(answer, led)) << "on " << text(play);
  }
  // Empty answers alone would pass the loop, so the computer must have answered in more than 2000
  // / 10 = 200 positions.
  EXPECT_GT(computerAnswers, Positions / 10);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RandomPositions,
                         testing::Values(Room{"OpenWithFours", PlayType::OpenWithFours, false},
                                         Room{"DoubleKill", PlayType::DoubleKill, true},
                                         Room{"Classic", PlayType::Classic, false},
                                         Room{"ClassicDoubleKill", PlayType::Classic, true},
                                         Room{"FirstOut", PlayType::FirstOut, false},
                                         Room{"SixDecks", PlayType::SixDecks, false}),
                         testing::PrintToStringParamName());
