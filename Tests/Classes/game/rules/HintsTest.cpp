/*
 * Checks which hints a hand gets, and in which order, when it leads or answers a play. Two helpers
 * turn card texts into calls and join the hints into one string, so each expectation shows the
 * whole list.
 */
#include "RulesFixture.h"
#include "game/rules/hints/IntelliPlay.h"

using Hints = RulesFixture;

namespace {

// A space separates hints, not cards: "KK2" is one hint of three cards. No hints give an empty
// string.
std::string listed(const IntelliPlay::Hints& hints) {
  std::string list;
  for (const Cards& hint : hints) list += (list.empty() ? "" : " ") + text(hint);
  return list;
}

std::string leads(const char* hand, bool pointNotOpened = false, bool burning = false, const char* lastMax = "5") {
  return listed(IntelliPlay::getPlayPromptCardId(cards(hand), pointNotOpened, burning, pattern(lastMax)));
}

std::string answers(const char* hand, const char* led, bool pointNotOpened = false, bool burning = false) {
  // This call takes burning before pointNotOpened, the reverse of the lead call.
  return listed(IntelliPlay::getBeatPromptCardId(cards(hand), pattern(led), burning, pointNotOpened));
}

}  // namespace

TEST_F(Hints, LeadWholeGroupsAndKeepTheThreesForLast) {
  EXPECT_EQ(leads("33 KK 2"), "KK2");
  EXPECT_EQ(leads("33"), "33");
  EXPECT_EQ(leads("3 44"), "44");
  EXPECT_EQ(leads("3 44 2"), "44 2");
  EXPECT_EQ(leads("3 4 55 KK s"), "4 55 KK s");
  RuleCardPattern::configure(PlayType::Classic, false);
  EXPECT_EQ(leads("3 4 KK", true), "3 4 KK");
  EXPECT_EQ(leads("33 2"), "332");
}

TEST_F(Hints, KeepTheFoursWhileThePointCanBeOpened) {
  EXPECT_EQ(leads("4 55 KK", true), "55 KK");
  EXPECT_EQ(leads("4 55 KK", true, false, "QQQ"), "4 55 KK");
  EXPECT_EQ(leads("4 55 K", true), "4 55 K");
  EXPECT_EQ(answers("44 KK", "33", true), "KK");
  EXPECT_EQ(answers("44 KK", "33", false), "44 KK");
  EXPECT_EQ(answers("4 2", "33"), "");
  EXPECT_EQ(answers("444", "33"), "");
}

TEST_F(Hints, AnswerWithFittingThenToppedUpThenBrokenGroups) {
  // AAA fits as it is, TT2 and Q2s are topped up with wild cards, and JJJ breaks a group of four.
  EXPECT_EQ(answers("88 TT JJJJ Q AAA 2 s", "999"), "AAA TT2 Q2s JJJ");
  EXPECT_EQ(answers("AA 22 s B", "22"), "sB");
  EXPECT_EQ(answers("ss B", "s"), "B");
  EXPECT_EQ(answers("6 BB", "5s"), "6B BB");
  EXPECT_EQ(answers("BBB", "B"), "");
  RuleCardPattern::configure(PlayType::DoubleKill, true);
  EXPECT_EQ(answers("ss B", "B"), "");
  EXPECT_EQ(answers("6 BB", "5B"), "6BB");
}

TEST_F(Hints, ForABurnerKeepAJokerForEveryGroup) {
  // Each hint spends one joker on 55 or 9 and leaves the other joker for the other group.
  EXPECT_EQ(leads("3 55 9 2 sB", false, true), "55s 9s 55B 9B");
  EXPECT_EQ(leads("55 9 2", false, true), "55 9 2");
  EXPECT_EQ(answers("5 KK AAA s", "QQ", false, true), "KK");
}
