/*
 * Translates the chosen options of a table into the shared switches of RuleCardPattern, in list
 * order, so the last entry for a rule stands.
 */
#include "game/rules/privy/PrivyRuleSwitches.h"

#include "game/rules/cards/RuleCardPattern.h"
#include "records/Privy.h"
#include "records/Unset.h"

namespace privy_rules {
namespace {

constexpr int Threes = 0;  // The value of the 3s.
constexpr int FirstReturnable = 1;
constexpr int LastReturnable = 3;

}  // namespace

void apply(std::span<const QVRULEDATA> chosen) {
  for (const QVRULEDATA& rule : chosen) {
    switch (rule.id) {
      // Any value but 1 clears the switch.
      case LastThrees: RuleCardPattern::setLastPlayValue(rule.value == 1 ? Threes : Unset); break;
      case LowestReturn:
        // A value outside 1 to 3 leaves the current setting untouched.
        if (rule.value >= FirstReturnable && rule.value <= LastReturnable)
          RuleCardPattern::setMinTriBackValue(rule.value);
        break;
      default: break;  // A rule that changes nothing here.
    }
  }
}

}  // namespace privy_rules
