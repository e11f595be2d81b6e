/*
 * Checks the rules that a game must keep: no card appears or vanishes, a play is held and allowed,
 * and a result adds up. Each check returns an empty string if all is well, and otherwise a
 * sentence on the first thing found wrong. Cards are compared as counts by value, so the tallies
 * of hands, plays and deal can be set against each other.
 */
#include "Tools/selfplay/Checks.h"

#include <algorithm>
#include <numeric>

#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/ResultVO.h"
#include "records/PlayType.h"

namespace selfplay {

namespace {

constexpr int FourDecksDealt = 198;
constexpr int SixDecksDealt = 306;

std::string describe(const ValueTally& tally) {
  std::string text;
  for (const auto& [value, count] : tally) text += std::to_string(value) + "x" + std::to_string(count) + " ";
  return text;
}

std::string listOf(const Cards& cards) {
  std::string text;
  for (int id : cards) text += std::to_string(id) + " ";
  return text;
}

}  // namespace

ValueTally tally(const Cards& cards) {
  ValueTally total;
  add(total, cards);
  return total;
}

ValueTally tally(const PerSeat<Cards>& hands) {
  ValueTally total;
  for (const Cards& hand : hands) add(total, hand);
  return total;
}

// Adds to what the tally holds, so it can gather several hands. Cards of one value are not told
// apart.
void add(ValueTally& total, const Cards& cards) {
  for (int id : cards) ++total[RuleCard::getCardValue(id)];
}

// Any type but SixDecks counts as four decks.
int cardsDealt(int playType) { return playType == OfflinePlayType::SixDecks ? SixDecksDealt : FourDecksDealt; }

std::string checkCards(const ValueTally& dealt, const PerSeat<Cards>& hands, const ValueTally& played) {
  ValueTally now = tally(hands);
  for (const auto& [value, count] : played) now[value] += count;
  // A value with a count of 0 would make the tally differ from one that lacks the value. The dealt
  // tally is compared as it comes, so it must hold no zeros.
  std::erase_if(now, [](const auto& entry) { return entry.second == 0; });
  if (now == dealt) return {};
  // The description ends with a space, so "differ" needs none before it.
  return "cards held and played " + describe(now) + "differ from those dealt " + describe(dealt);
}

std::string checkPlay(const Cards& play, const Cards& held, const QVCARDPATTERN& toBeat) {
  Cards sortedHeld = held;
  Cards sortedPlay = play;
  std::ranges::sort(sortedHeld);
  std::ranges::sort(sortedPlay);
  // Both lists must be sorted for this. Repeats count: playing 7 7 while holding a single 7 fails.
  if (!std::ranges::includes(sortedHeld, sortedPlay)) return "a play of cards not held: " + listOf(play);
  // Reached only with cards that are held; the rules get the play in its own order and the count
  // of the hand before it.
  const PlayCheck check = RuleCardsPlay::isPlayable(play, RuleCardsPower::getCardCount(held), toBeat);
  if (check == PlayCheck::Playable) return {};
  return "a play that checks as " + std::to_string(static_cast<int>(check)) + ": " + listOf(play);
}

std::string checkResult(const ResultVO& result) {
  const ResultVO::Ranks& lines = result.getResultRanks();
  if (lines.size() != SeatCount) return "a result of " + std::to_string(lines.size()) + " lines";

  std::vector<int> places;
  for (const auto& line : lines) places.push_back(line->getRank());
  std::ranges::sort(places);
  std::vector<int> expected(SeatCount);
  std::iota(expected.begin(), expected.end(), 0);
  // Places run from 0 to SeatCount - 1, each once, so a shared place fails as well.
  if (places != expected) return "places that are no permutation";

  // Takes the getter as a pointer to member, so one loop serves the four kinds of score.
  const auto sum = [&](int (ResultRankVO::*score)() const) {
    int total = 0;
    for (const auto& line : lines) total += (line.get()->*score)();
    return total;
  };
  for (const auto& [name, score] : {std::pair{"team", &ResultRankVO::getScoreGroup},
                                    {"point", &ResultRankVO::getScorePoint},
                                    {"burn", &ResultRankVO::getScoreBurn},
                                    {"stifle", &ResultRankVO::getScoreStifled}}) {
    // What one seat wins others must lose: 3, 1, -1, -3 passes. The first kind that does not sum
    // to 0 is reported.
    if (const int total = sum(score); total != 0) return std::string(name) + " scores sum to " + std::to_string(total);
  }
  return {};
}

}  // namespace selfplay
