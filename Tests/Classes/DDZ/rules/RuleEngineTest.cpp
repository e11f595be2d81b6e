// The Dou Di Zhu patterns: what a play is, what beats it, and the hints of a turn.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"
#include "DDZ/rules/SequenceRules.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace DDZPattern;

// Cards written as their faces: "3 3 3 4 4 4 5 6", "X" the small joker and "D" the big one. Equal faces get suits
// 1, 2...
Cards cards(const std::string& faces) {
  static const std::string Names[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "X", "D"};
  Cards result;
  std::map<int, int> suits;
  size_t from = 0;
  while (from < faces.size()) {
    const size_t end = std::min(faces.find(' ', from), faces.size());
    const std::string face = faces.substr(from, end - from);
    from = end + 1;
    if (face.empty()) continue;
    const int value = static_cast<int>(std::find(std::begin(Names), std::end(Names), face) - std::begin(Names));
    const int suit = value == ddz::SmallJoker ? 5 : value == ddz::BigJoker ? 6 : ++suits[value];
    result.push_back(value * 10 + suit);
  }
  return result;
}

class DDZRules : public testing::Test {
 protected:
  engine::RefPtr<RuleEngine> rules = RuleEngine::create();
};

TEST_F(DDZRules, EveryPlayHasTheLowestPatternThatItMatches) {
  struct Case {
    const char* play;
    int pattern;
  };
  for (const Case& play : {
           Case{"", None},
           Case{"7", Single},
           Case{"X", Single},
           Case{"9 9", Pair},
           Case{"X D", Rocket},
           Case{"5 5 5", Three},
           Case{"8 8 8 8", Bomb},
           Case{"5 5 5 X", ThreeWithSingle},
           Case{"3 K K K", ThreeWithSingle},
           Case{"5 5 5 9 9", ThreeWithPair},
           Case{"3 3 3 3 7 7", FourWithSingle},
           Case{"3 3 3 3 7 9", FourWithSingle},
           Case{"3 3 3 3 7 7 7 7", FourWithPair},
           Case{"3 3 3 3 7 7 9 9", FourWithPair},
           Case{"3 4 5 6 7", SingleStraight},
           Case{"10 J Q K A", SingleStraight},
           Case{"J Q K A 2", None},
           Case{"3 4 5 6 8", None},
           Case{"3 3 4 4 5 5", PairStraight},
           Case{"3 3 4 4", None},
           Case{"3 3 3 4 4 4", ThreeStraight},
           Case{"3 3 3 4 4 4 5 6", ThreeStraightWithSingle},
           Case{"3 3 3 4 4 4 5 5", ThreeStraightWithSingle},
           Case{"3 3 3 3 4 4 4 6", ThreeStraightWithSingle},
           Case{"3 3 3 4 4 4 X D", ThreeStraightWithSingle},
           Case{"3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 7", ThreeStraightWithSingle},
           Case{"3 3 3 4 4 4 5 5 6 6", ThreeStraightWithPair},
           Case{"3 3 3 4 4 4 5 5 5 5", ThreeStraightWithPair},
           Case{"3 3 3 4 4 4 5 5 5 6", None},
           Case{"3 3 3 5 5 5 6 7", None},
           Case{"2 2 2 A A A 6 7", None},
       }) {
    EXPECT_EQ(rules->matchPattern(cards(play.play)), play.pattern) << play.play;
  }
}

TEST_F(DDZRules, APlayBeatsTheSamePatternHigherAndBombsBeatEverything) {
  struct Case {
    const char* previous;
    const char* next;
    bool beats;
  };
  for (const Case& play : {
           Case{"7", "8", true},
           Case{"8", "7", false},
           Case{"2", "X", true},
           Case{"9 9", "10", false},
           Case{"9 9", "4 4 4 4", true},
           Case{"9 9", "X D", true},
           Case{"4 4 4 4", "5 5 5 5", true},
           Case{"5 5 5 5", "4 4 4 4", false},
           Case{"5 5 5 5", "X D", true},
           Case{"X D", "2 2 2 2", false},
           Case{"3 3 3 9", "4 4 4 5", true},
           Case{"3 3 3 4 4", "5 5 5 3 3", true},
           Case{"3 3 3 3 K K", "4 4 4 4 5 6", true},
           Case{"3 4 5 6 7", "4 5 6 7 8", true},
           Case{"3 4 5 6 7", "4 5 6 7 8 9", false},
           Case{"3 3 3 4 4 4", "4 4 4 5 5 5 6 6 6", false},
           Case{"3 3 3 4 4 4 5 5 6 6", "4 4 4 5 5 5 3 3 6 6", true},
           // A straight of triples serves as a plane with single wings.
           Case{"3 3 3 4 4 4 5 5 5 7 8 9", "6 6 6 7 7 7 8 8 8 9 9 9", true},
       }) {
    const Cards previous = cards(play.previous);
    EXPECT_EQ(rules->compareCards(previous, cards(play.next), rules->matchPattern(previous)), play.beats)
        << play.previous << " / " << play.next;
  }
}

TEST_F(DDZRules, ThePriorityOfAPlaneIsItsLastRun) {
  const Cards plane = cards("3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 7");
  EXPECT_EQ(RuleThreeStraightWithSingle::getComparableCards(plane), cards("3 3 3 4 4 4 5 5 5 6 6 6"));
  // 4 to 7 is the last run of four values held three times or more: 4 to 8 beats it, 3 to 7 with other wings not.
  EXPECT_TRUE(rules->compareCards(plane, cards("4 4 4 5 5 5 6 6 6 7 7 7 8 8 8 3"), ThreeStraightWithSingle));
  EXPECT_FALSE(rules->compareCards(plane, cards("3 3 3 4 4 4 5 5 5 6 6 6 7 7 7 9"), ThreeStraightWithSingle));
  EXPECT_EQ(RuleThreeStraightWithPair::getComparableCards(cards("3 3 3 4 4 4 5 5 6 6")), cards("4 4 4 3 3 3"));
}

TEST_F(DDZRules, FollowingHintsComeWeakestFirstThenTheStrongest) {
  const Cards hand = cards("3 5 5 9 9 9 K K K K X D");
  EXPECT_THAT(rules->promptCollection(hand, cards("4"), {}, Single),
              ElementsAre(cards("X"), cards("D"), cards("5"), cards("9"), cards("K K K K"), cards("D X")));
  EXPECT_THAT(rules->promptCollection(hand, cards("4 4"), {}, Pair),
              ElementsAre(cards("5 5"), cards("9 9"), cards("K K K K"), cards("D X")));
  EXPECT_THAT(rules->promptCollection(hand, cards("8 8 8 8"), {}, Bomb), ElementsAre(cards("K K K K"), cards("D X")));
  EXPECT_THAT(rules->promptCollection(hand, cards("X D"), {}, Rocket), IsEmpty());

  const Cards straights = cards("3 4 5 6 7 8 Q Q Q Q X D");
  EXPECT_THAT(rules->promptCollection(straights, cards("3 4 5 6 7"), {}, SingleStraight),
              ElementsAre(cards("4 5 6 7 8"), cards("D X"), cards("Q Q Q Q")));
}

TEST_F(DDZRules, ThreesTakeTheirWingsFromTheLowestSpareCards) {
  const Cards hand = cards("3 5 5 8 8 8 J J J J");
  EXPECT_THAT(rules->searchCollection(hand, {}, ThreeWithSingle), ElementsAre(cards("8 8 8 3")));
  EXPECT_THAT(rules->searchCollection(hand, {}, ThreeWithPair), ElementsAre(cards("8 8 8 5 5")));
  EXPECT_THAT(rules->searchCollection(hand, {}, FourWithSingle), ElementsAre(cards("J J J J 3 5")));
  EXPECT_THAT(rules->searchCollection(hand, {}, FourWithPair), ElementsAre(cards("J J J J 5 5 8 8")));
  EXPECT_THAT(rules->searchCollection(cards("8 8 8 8"), {}, ThreeWithSingle), IsEmpty());
}

TEST_F(DDZRules, StraightsAreFoundShortestFirst) {
  const Plays found = rules->searchCollection(cards("3 4 5 6 7 8 9 10 J Q K A"), {}, SingleStraight);
  std::map<size_t, int> byLength;
  for (const Cards& straight : found) ++byLength[straight.size()];
  EXPECT_EQ(byLength[5], 8);
  EXPECT_EQ(byLength[6], 7);
  EXPECT_EQ(byLength[12], 1);
  EXPECT_EQ(found.front(), cards("3 4 5 6 7"));
  EXPECT_EQ(found.back().size(), 12u);

  EXPECT_THAT(rules->searchCollection(cards("3 3 3 4 4 4 5 6 9 9"), {}, ThreeStraightWithSingle),
              ElementsAre(cards("3 3 3 4 4 4 5 6")));
  EXPECT_THAT(rules->searchCollection(cards("3 3 3 4 4 4 5 5 9 9 2"), {}, ThreeStraightWithPair),
              ElementsAre(cards("3 3 3 4 4 4 5 5 9 9")));
}

TEST_F(DDZRules, ALeadListsEveryPatternInOrderAndTheStrongestLast) {
  const Plays lead = rules->promptCollection(cards("3 5 5 K K K K X D"), {}, {}, None);
  ASSERT_GE(lead.size(), 3u);
  EXPECT_EQ(lead.front(), cards("3"));
  EXPECT_EQ(lead[lead.size() - 2], cards("K K K K"));
  EXPECT_EQ(lead.back(), cards("D X"));
}

TEST(DDZFormat, ThreesAndFoursAreShownBeforeTheirWings) {
  EXPECT_EQ(RuleFormat::getFormatted(ThreeWithSingle, cards("K 5 5 5")), cards("5 5 5 K"));
  EXPECT_EQ(RuleFormat::getFormatted(FourWithPair, cards("9 9 3 3 3 3 A A")), cards("3 3 3 3 A A 9 9"));
  EXPECT_EQ(RuleFormat::getFormatted(SingleStraight, cards("3 4 5 6 7")), cards("7 6 5 4 3"));
  EXPECT_EQ(ddz::cardValue(146), ddz::BigJoker);
  EXPECT_TRUE(ddz::compareDesc(52, 51) == false && ddz::compareDesc(51, 52));
}

}  // namespace
