/*
 * Picks the move for a seat that does not choose for itself, and the cards it returns in a
 * tribute. The offered options decide the kind of move first; cards are asked of the AI rules just
 * when that kind is Play. The tribute return works on its own copy of the hand and uses no option.
 */
#include "game/rules/turn/RuleAutoOption.h"

#include <algorithm>

#include "game/rules/ai/AIRuleDefaultOption.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "records/Turn.h"

int RuleAutoOption::getAutoPlayType(const std::vector<int>& options) {
  using namespace PlayOption;
  const auto offers = [&](int option) { return std::ranges::find(options, option) != options.end(); };
  if (!offers(Play)) return Unset;
  // Cover counts when neither Pass nor Give is offered with it, and Give when Pass is. So {Give,
  // Pass, Prompt, Play} yields Give, and {Prompt, Play} yields Play.
  if (offers(Cover)) return offers(Pass) || offers(Give) ? Unset : Cover;
  if (offers(Give)) return offers(Pass) ? Give : Unset;
  return offers(Pass) ? Pass : Play;
}

RuleAutoOption::Move RuleAutoOption::getAutoPlay(const std::vector<int>& options, bool notBurning, int seat,
                                                 int maxSeat, const QVCARDPATTERN& roundMax, const Cards& hand,
                                                 const ValueCounts& counts, int playType) {
  const int option = getAutoPlayType(options);
  if (option != PlayOption::Play) return {option};
  if (!notBurning) return {option, AIRuleDefaultOption::playDefault(hand, counts, playType)};
  if (seat == maxSeat) return {option, AIRuleDefaultOption::playDefaultBurn(hand, counts)};
  return {option, AIRuleDefaultOption::beatWhatever(roundMax, hand, counts)};
}

Cards RuleAutoOption::getAutoTributeBack(Cards hand, const ValueCounts& counts, int n) {
  Cards taken;
  const auto takeLowest = [&](auto suits) {
    // Walks from the low end of the hand. Erasing a taken card keeps later passes from taking it
    // twice, and shifts just the cards already visited.
    for (int i = std::ssize(hand) - 1; i >= 0 && std::ssize(taken) < n; --i) {
      if (!suits(RuleCard::getCardValue(hand[i]))) continue;
      taken.push_back(hand[i]);
      hand.erase(hand.begin() + i);
    }
  };
  const int lowest = RuleCardPattern::getMinTriBackValue();
  takeLowest([&](int value) { return value >= lowest && value <= CardValue::Nine && counts[value] == 1; });
  takeLowest([&](int value) { return value >= lowest && value <= CardValue::Ten; });
  takeLowest([](int) { return true; });
  return taken;
}
