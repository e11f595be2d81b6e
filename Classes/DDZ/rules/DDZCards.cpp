/*
 * Orders cards, groups them by value and picks the wings, as the groundwork for the rules and for
 * the display of plays. Grouping keeps the incoming order inside a value, so what counts as a
 * group's first card depends on how the caller sorted the hand. RuleFormat sorts first and then
 * moves the main group to the front.
 */
#include "DDZ/rules/DDZCards.h"

#include <algorithm>

#include "DDZ/rules/RuleProtocol.h"

namespace ddz {

bool compareDesc(int a, int b) {
  // Ids 11 and 12 share value 1, so 11 comes first. Equal ids compare false both ways, as sorting
  // requires.
  if (cardValue(a) == cardValue(b)) return cardSuit(a) < cardSuit(b);
  return cardValue(a) > cardValue(b);
}

bool compareAsc(int a, int b) {
  if (cardValue(a) == cardValue(b)) return cardSuit(a) > cardSuit(b);
  return cardValue(a) < cardValue(b);
}

FaceCount getFaceCount(const Cards& cards) {
  FaceCount faces;
  for (const int card : cards) faces[cardValue(card)].push_back(card);
  return faces;
}

Cards getAttachViceCards(const FaceCount& faces) {
  Cards wings;
  for (const auto& [value, cards] : faces) {
    if (cards.size() == 1) wings.push_back(cards.front());
  }
  for (const auto& [value, cards] : faces) {
    if (cards.size() == 2 || cards.size() == 3) wings.insert(wings.end(), cards.begin(), cards.end());
  }
  return wings;
}

std::vector<Cards> getAttachVicePairs(const FaceCount& faces) {
  std::vector<Cards> pairs;
  // The outer loop runs over the sizes, so a low three is split only after all the true pairs.
  for (const size_t held : {2u, 3u}) {
    for (const auto& [value, cards] : faces) {
      if (cards.size() == held) pairs.push_back({cards[0], cards[1]});
    }
  }
  return pairs;
}

}  // namespace ddz

Cards RuleFormat::getFormatted(int pattern, Cards cards) {
  using namespace DDZPattern;
  const int k = pattern == ThreeWithSingle || pattern == ThreeWithPair ? 3
                : pattern == FourWithSingle || pattern == FourWithPair ? 4
                                                                       : 0;
  return orderCountDesc(std::move(cards), k);
}

Cards RuleFormat::orderCountDesc(Cards cards, int k) {
  std::ranges::sort(cards, ddz::compareDesc);
  if (k == 0) return cards;
  const ddz::FaceCount faces = ddz::getFaceCount(cards);
  // The partition must be stable to keep both parts sorted: with k = 3, the ids 111, 1, 2, 3
  // become 1, 2, 3, 111.
  std::ranges::stable_partition(cards, [&](int card) { return std::ssize(faces.at(ddz::cardValue(card))) == k; });
  return cards;
}
