/*
 * Tests the card rules from single ids up to whole plays: what an id holds, how ids are sorted,
 * picked, shuffled and dealt, and how a play is summed up as a pattern and compared with another.
 * Hands are written as letters, which cards(), counts() and pattern() turn into the form each
 * function takes. RuleCardPattern::configure sets the room's rules for the calls that follow it,
 * so it comes before the expectations it is meant to change.
 */
#include <set>

#include "RulesFixture.h"
#include "game/rules/cards/RuleDeal.h"
#include "game/rules/cards/RuleShuffle.h"

using CardIds = RulesFixture;
using Patterns = RulesFixture;

TEST_F(CardIds, CarryValueTypeAndTributeMark) {
  EXPECT_EQ(RuleCard::getCardValue(402), CardValue::BigJoker);
  EXPECT_EQ(RuleCard::getCardType(402), 12);
  EXPECT_EQ(RuleCard::createCardID(11, CardValue::SmallJoker), 391);
  // The tribute mark adds 256 to an id: 402 - 256 = 146 and 21 + 256 = 277. Both conversions leave
  // a card alone that is already in the wanted form.
  EXPECT_THAT(RuleCard::transToCommmons({402, 21}), ElementsAre(146, 21));
  EXPECT_THAT(RuleCard::transToTributes({402, 21}), ElementsAre(402, 277));
  // The id 255 adds nothing to the counts; only the big joker of 402 is counted.
  EXPECT_EQ(RuleCardsPower::getCardCount({255, 402}), counts("B"));
}

TEST_F(CardIds, SortByValueThenMarkThenSuit) {
  // 41 to 44 share one value and differ in suit. The marked 44 comes before the other three
  // although its suit is the last.
  Cards hand{41, 44 + 256, 146, 43, 121, 42};
  std::ranges::sort(hand, RuleCard::compareDefault);
  EXPECT_THAT(hand, ElementsAre(146, 121, 44 + 256, 41, 42, 43));

  std::set<Cards> orders;
  // Each update may start the suit order at another suit, but the order itself only rotates. A
  // hundred draws make it very unlikely that one of the four rotations is missed.
  for (int draw = 0; draw < 100; ++draw) {
    RuleCard::update();
    Cards suits{1, 2, 3, 4};
    std::ranges::sort(suits, RuleCard::compare);
    orders.insert(suits);
  }
  EXPECT_EQ(orders, (std::set<Cards>{{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}}));
}

TEST_F(CardIds, ArePickedByValueWithOrWithoutMarkedCards) {
  const Cards hand{121 + 256, 122, 123, 21};
  const ValueCounts held = RuleCardsPower::getCardCount(hand);
  // The marked card counts as one of the two and is taken first, as it stands first in the hand.
  EXPECT_THAT(RuleCard::getCardByValue(hand, held, 2, CardValue::Two, true), ElementsAre(121 + 256, 122));
  // Asking for five when only two unmarked cards of the value are held gives those two, not an
  // error.
  EXPECT_THAT(RuleCard::getCardByValue(hand, held, 5, CardValue::Two, false), ElementsAre(122, 123));
}

TEST_F(CardIds, AreDealtWholeAndAfreshEachTime) {
  const Cards pile = RuleShuffle::createCardIDs(RuleShuffle::fourDecks());
  // The counts run from the 3s up to the big jokers. They add up to 198 cards, which is 33 for
  // each of six seats.
  EXPECT_EQ(RuleCardsPower::getCardCount(pile), (ValueCounts{6, 8, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 4, 4}));
  EXPECT_EQ(std::ranges::count(pile, 24), 4);
  EXPECT_NE(pile, RuleShuffle::createCardIDs(RuleShuffle::fourDecks()));
  // The pile is cut into runs in seat order, so seat 5 gets the last 33 cards.
  EXPECT_EQ(RuleDeal::deal(pile)[5], Cards(pile.end() - 33, pile.end()));
  EXPECT_EQ(RuleDeal::deal(RuleShuffle::createCardIDs(RuleShuffle::sixDecks()))[0].size(), 51u);
}

TEST_F(CardIds, HavePowerByTheFormulaOfTheDecksInPlay) {
  EXPECT_EQ(RuleCardsPower::getPower(counts("TTTT AA 2 B")), 10);
  EXPECT_EQ(RuleCardsPower::getPower(counts("44444444444 5555555555 666666666")), 2);
  RuleCardPattern::configure(PlayType::SixDecks, false);
  EXPECT_FLOAT_EQ(RuleCardsPower::getPower(counts("333 44444444444 AAA B")), 0.5 + 2.01 + 4);
}

TEST_F(Patterns, CountCardsAndMergeTwos) {
  // The fields are the total, big jokers, small jokers, 2s, cards of the main group, its value,
  // and whether the play holds together. 557s mixes two plain values, so its flag is false and all
  // four cards land in the group.
  EXPECT_EQ(pattern("K2sBB"), (QVCARDPATTERN{5, 2, 1, 1, 1, CardValue::King, true}));
  EXPECT_EQ(pattern("557s"), (QVCARDPATTERN{4, 0, 0, 0, 4, CardValue::Five, false}));
  // The formatted pattern counts 2s as cards of the group: K2 becomes two Kings. With no other
  // value the 2s are the group themselves.
  EXPECT_EQ(RuleCardPattern::getPatternFormatted(cards("K2")), (QVCARDPATTERN{2, 0, 0, 0, 2, CardValue::King, true}));
  EXPECT_EQ(RuleCardPattern::getPatternFormatted(cards("22s")), (QVCARDPATTERN{3, 0, 1, 0, 2, CardValue::Two, true}));
}

TEST_F(Patterns, AreGokiOrOpenByTheirSize) {
  // Five 10s, four Jacks, three Queens or two Kings are enough, and one card fewer is not. A 2 or
  // a joker can make a play goki, as in TTTT2, but it cannot open.
  const struct {
    const char* play;
    bool goki, open;
  } cases[] = {
      {"TTTTT", true, true}, {"TTTT", false, false}, {"TTTT2", true, false}, {"JJJJ", true, true},
      {"JJJ", false, false}, {"QQQ", true, true},    {"QQ", false, false},   {"KK", true, true},
      {"A", false, false},   {"2", true, false},     {"5s", true, false},    {"99999999", false, false},
      {"KKA", false, false},
  };
  for (const auto& [play, goki, open] : cases) {
    EXPECT_EQ(RuleCardPattern::isGokiPattern(cards(play)), goki) << play;
    EXPECT_EQ(RuleCardPattern::isOpenPattern(pattern(play)), open) << play;
  }
  EXPECT_FALSE(RuleCardPattern::isOpenPattern(RuleCardPattern::getPatternFormatted(cards("22"))));
}

TEST_F(Patterns, BeatEachOtherCardForCard) {
  // Each card needs a higher one of its own. AAs fails on KKs because a small joker does not beat
  // a small joker, while AAB succeeds. With doubleKill a big joker falls to two: in 6BBB on 5sB
  // one B takes the s, two take the B and the 6 takes the 5.
  const struct {
    bool doubleKill;
    const char *play, *led;
    bool beats;
  } cases[] = {
      {false, "AAA", "KK2", true}, {false, "KK2", "KKK", false}, {false, "AA", "KKK", false},
      {false, "22", "AA", true},   {false, "A2", "22", false},   {false, "2s", "22", false},
      {false, "sB", "22", true},   {false, "AAs", "KKs", false}, {false, "AAB", "KKs", true},
      {false, "sB", "ss", false},  {false, "BB", "B", false},    {false, "AB", "5B", false},
      {false, "K5", "QQ", false},  {true, "BB", "B", true},      {true, "6BB", "5B", true},
      {true, "5BB", "5B", false},  {true, "BB", "5B", false},    {true, "6B", "5B", false},
      {true, "6BBB", "5sB", true}, {true, "6sBB", "5sB", false},
  };
  for (const auto& [doubleKill, play, led, beats] : cases) {
    RuleCardPattern::configure(PlayType::OpenWithFours, doubleKill);
    EXPECT_EQ(RuleCardPattern::isBigger(pattern(play), pattern(led)), beats) << play << " on " << led;
  }
  // A clear pattern is no play at all, so not even a big joker counts as bigger.
  EXPECT_FALSE(RuleCardPattern::isBigger(pattern("B"), RuleCardPattern::getPatternClear()));
}

TEST_F(Patterns, OfBigJokersDependOnTheRoom) {
  EXPECT_TRUE(RuleCardPattern::isMax(cards("5B")));
  EXPECT_TRUE(RuleCardPattern::isGokiPattern(cards("B")));
  EXPECT_FALSE(RuleCardPattern::isDoubleKill(cards("BB")));

  RuleCardPattern::configure(PlayType::DoubleKill, true);
  EXPECT_FALSE(RuleCardPattern::isGokiPattern(cards("B")));
  EXPECT_TRUE(RuleCardPattern::isGokiPattern(cards("ss")));
  EXPECT_TRUE(RuleCardPattern::isWithRedJoker(pattern("B")));
  EXPECT_TRUE(RuleCardPattern::isDoubleKill(cards("BB")));
  // The play that was led comes first and the one that kills it second.
  EXPECT_TRUE(RuleCardPattern::isDoubleKill(pattern("B"), pattern("BB")));
  EXPECT_FALSE(RuleCardPattern::isDoubleKill(pattern("ss"), pattern("BB")));

  // doubleKill is switched off again here, so only the number of decks differs from the first
  // block.
  RuleCardPattern::configure(PlayType::SixDecks, false);
  EXPECT_FALSE(RuleCardPattern::isMax(cards("BB")));
  EXPECT_TRUE(RuleCardPattern::isMax(cards("BBB")));
}
