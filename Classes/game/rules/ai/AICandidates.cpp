#include "game/rules/ai/AICandidates.h"

#include <algorithm>
#include <span>

#include "game/rules/ai/CardOpt.h"
#include "game/rules/ai/Challenge.h"
#include "game/rules/cards/Counting.h"

using namespace CardValue;

namespace AIOpt {
namespace {

// Depth first over the kinds of card from `kind` on, with `missing` cards still to find.
void GetAllSumEqualnDetail(const Available& available, Available taken, size_t kind, int missing,
                           std::vector<Available>& splits) {
  if (missing == 0) splits.push_back(taken);
  if (missing <= 0 || kind == available.size()) return;
  for (taken[kind] = 0; taken[kind] <= std::min(available[kind], missing); ++taken[kind]) {
    GetAllSumEqualnDetail(available, taken, kind + 1, missing - taken[kind], splits);
  }
}

// Hands out one answer after another, each from the cards that the earlier ones have left.
class Series {
 public:
  Series(const ValueCounts& hand, const QVCARDPATTERN& pattern) : pattern_(pattern), challenge_(hand, pattern) {}

  void spendPlainGroups() {
    for (int value = challenge_.value + 1; value <= Ace; ++value) {
      while (isGoki(value) && spend(challenge_.with(value, challenge_.n))) continue;
    }
  }

  // The largest group first, made up with wild cards.
  void spendFilledGroups() {
    if (challenge_.n == 1 || challenge_.value >= Ace) return;
    while (challenge_.isOpen) {
      const ValueCounts& left = challenge_.reserved.rest();
      const int value = std::ranges::max_element(&left[challenge_.value + 1], &left[Two]) - left.data();
      if (left[value] == 0 || !challenge_.isMetBy(challenge_.filled(value))) return;
      if (isGoki(value)) {
        spend(challenge_.filled(value));
      } else if (counting::jokers(left) > 0) {
        spend(challenge_.with(value, challenge_.n - 1).takeOneOf(SmallJoker, BigJoker).fillTo(challenge_.size));
      } else {
        // Without a joker this value makes no goki play, so it is set aside.
        challenge_.reserved = Draw(Draw(left).takeAll(value).rest());
      }
    }
  }

  void spendWildCards() {
    while (spend(challenge_.wildOnly())) continue;
  }

  Patterns answers;

 private:
  // Whether a whole answer of this value would be a goki play.
  bool isGoki(int value) const {
    return CardOpt::IsGoJiPattern({.cnt_total = challenge_.size,
                                   .cnt_r_joker = challenge_.size - challenge_.n,
                                   .cnt_other = challenge_.n,
                                   .value_other = value});
  }

  bool spend(const Draw& draw) {
    if (!challenge_.isOpen || !challenge_.isMetBy(draw)) return false;
    answers.push_back(draw.pattern());
    challenge_ = Challenge(draw.rest(), pattern_);
    return true;
  }

  QVCARDPATTERN pattern_;
  Challenge challenge_;
};

}  // namespace

void GetAllSumEqualn(const Available& available, int n, bool mayBreak, Patterns& out, int value) {
  const int group = available[0];
  std::vector<Available> splits;
  for (int plain = mayBreak ? std::min(group, 1) : group; plain <= group; ++plain) {
    GetAllSumEqualnDetail(available, {plain}, 1, n - plain, splits);
  }
  for (const auto& [plain, twos, small, big] : splits) out.push_back({n, big, small, twos, plain, value});
}

Patterns GetPatternsByStifle2(const ValueCounts& hand, const QVCARDPATTERN& pattern) {
  const Challenge challenge(hand, pattern);
  if (!challenge.isOpen) return {};
  const ValueCounts& left = challenge.reserved.rest();

  Patterns splits;
  for (int value = std::max(challenge.value + 1, Five); value <= Ace; ++value) {
    if (left[value] == 0) continue;
    GetAllSumEqualn({left[value], left[Two], left[SmallJoker], left[BigJoker]}, challenge.n, true, splits, value);
  }
  const int twos = challenge.value < Two ? left[Two] : 0;
  GetAllSumEqualn({0, twos, left[SmallJoker], left[BigJoker]}, challenge.n, true, splits, Unset);
  for (QVCARDPATTERN& split : splits) split = Draw(challenge.reserved).take(split).pattern();

  Patterns answers = SortPatterns(std::move(splits));
  // The 4s go whole and alone, or not at all.
  if (challenge.value == Three && left[Four] == challenge.n) {
    answers.insert(answers.begin(), challenge.with(Four, challenge.n).pattern());
  }
  return answers;
}

Patterns GetPatternsByCmn2(const ValueCounts& hand, const QVCARDPATTERN& pattern) {
  Series series(hand, pattern);
  series.spendPlainGroups();
  series.spendFilledGroups();
  series.spendWildCards();
  return std::move(series.answers);
}

}  // namespace AIOpt
