#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/Family.h"

struct QVCOPPERCONFIG;

// The sums and the bars of the family's welfare, shop and copper exchange, apart from their views.
namespace familyfigures {

// The welfare bar: 508 units long, with its first four steps at these points and these segment lengths.
inline constexpr float StepX[4] = {67, 213, 358, 500};
inline constexpr float StepLength[4] = {64, 143, 143, 140};

// Where the glory fill ends on the bar, or nothing when it is full.
std::optional<float> welfareFillEnd(int points, const std::vector<QVSTEPREWARD>& steps);

// The mystery boxes beyond the highest step.
struct ExtraBoxes {
  int boxes = 0;
  int progress = 0;  // Points towards the next box.
  float fillWidth = 0;
};
ExtraBoxes extraBoxes(int points, const std::vector<QVSTEPREWARD>& steps, int pointsPerBox, float barWidth);

// The highest threshold of the steps, or 0.
int highestStep(const std::vector<QVSTEPREWARD>& steps);

// "5000豆、2喇叭" from the first two rewards, or "0".
std::string totalRewardText(const std::vector<QVPROPNUM>& rewards);

// The ticked props, by prop id and amount as the exchange sends them, and the copper that they give.
struct CopperSelection {
  std::map<int, int> counts;
  int64_t copper = 0;
};
CopperSelection copperSelection(const std::vector<QVCOPPERCONFIG>& held, const std::vector<int>& ticked);

// The count of the prop-exchange dialog after its plus, minus and "最大" buttons.
int countAfterPlus(int count, int stock);
int countAfterMinus(int count);
// The leading digits of a text, or 0.
int64_t leadingNumber(const std::string& text);

}  // namespace familyfigures
