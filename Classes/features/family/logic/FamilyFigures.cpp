/*
 * Works out the numbers and texts behind the welfare bar, the reward summary and the copper
 * selection, from arguments alone and without keeping state. The two bar functions divide the
 * range between them at the highest step: below it welfareFillEnd gives the end of the fill, and
 * from it on extraBoxes counts the further boxes.
 */
#include "features/family/logic/FamilyFigures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "config/Props.h"
#include "models/user/PropsDataModel.h"
#include "records/Unset.h"
#include "util/Format.h"

namespace familyfigures {

namespace {

constexpr float LeastFirstFill = 20;
constexpr int LargestCount = 99;

}  // namespace

int highestStep(const std::vector<QVSTEPREWARD>& steps) {
  int highest = 0;
  for (const QVSTEPREWARD& step : steps) highest = std::max(highest, step.welfarepoint);
  return highest;
}

std::optional<float> welfareFillEnd(int points, const std::vector<QVSTEPREWARD>& steps) {
  if (points >= highestStep(steps)) return std::nullopt;
  int previous = 0;
  // Finds the first step not yet passed and fills its segment in proportion. With steps at 100 and
  // 300, 150 points pass the first and fill a quarter of the second segment. Points equal to a
  // threshold fill that segment fully.
  for (size_t j = 0; j < std::min<size_t>(steps.size(), 4); ++j) {
    const int threshold = steps[j].welfarepoint;
    if (threshold < points) {
      previous = threshold;
      continue;
    }
    // Two equal thresholds would divide by zero, so such a segment counts as unfilled.
    const float part = threshold == previous ? 0.0f : float(points - previous) / float(threshold - previous);
    if (j == 0) return threshold == previous ? LeastFirstFill : std::max(LeastFirstFill, part * StepLength[0]);
    return StepX[j - 1] + part * StepLength[j];
  }
  return std::nullopt;
}

ExtraBoxes extraBoxes(int points, const std::vector<QVSTEPREWARD>& steps, int pointsPerBox, float barWidth) {
  const int highest = highestStep(steps);
  // Also guards the division and remainder below against a box size of zero.
  if (points < highest || pointsPerBox <= 0) return {};
  // With a highest step of 500 and 300 points per box, 1250 points give 2 boxes and a progress of
  // 150, which fills half the usable width.
  ExtraBoxes extra{.boxes = (points - highest) / pointsPerBox, .progress = (points - highest) % pointsPerBox};
  extra.fillWidth = float(extra.progress) / float(pointsPerBox) * (barWidth - 8);
  return extra;
}

std::string totalRewardText(const std::vector<QVPROPNUM>& rewards) {
  std::vector<std::string> parts;
  for (const QVPROPNUM& reward : rewards) {
    // Rewards after the second are left out of the text.
    if (parts.size() == 2) break;
    parts.push_back(reward.propid == prop::Beans ? util::str_format("%lld豆", static_cast<long long>(reward.num))
                                                 : util::str_format("%lld%s", static_cast<long long>(reward.num),
                                                                    config::getPropName(reward.propid).c_str()));
  }
  if (parts.empty()) return "0";
  if (parts.size() == 1) return parts[0];
  return util::str_format("%s、%s", parts[0].c_str(), parts[1].c_str());
}

// Summed in 64 bits: a time card counts its seconds, and a few of them at their rate pass what 32 bits hold.
CopperSelection copperSelection(const std::vector<QVCOPPERCONFIG>& held, const std::vector<int>& ticked) {
  CopperSelection selection;
  for (const QVCOPPERCONFIG& item : held) {
    for (int id : ticked) {
      if (id != item.propid || item.familycopper == Unset) continue;
      // The insertion fails for an id already counted, so an id ticked or held twice adds its
      // copper once.
      if (selection.counts.emplace(id, static_cast<int>(item.num)).second) {
        selection.copper += int64_t{item.familycopper} * item.num;
      }
    }
  }
  return selection;
}

int countAfterPlus(int count, int stock) {
  // The stock wins over the limit of 99: with 5 in stock, 5 stays 5.
  return std::min(stock, count <= LargestCount - 1 ? count + 1 : LargestCount);
}

int countAfterMinus(int count) { return count >= 2 ? count - 1 : 1; }

int64_t leadingNumber(const std::string& text) {
  int64_t number = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    // Capping at every digit keeps the product within 64 bits however long the text is. "12a3"
    // gives 12, and a text with no leading digit gives 0.
    number = std::min<int64_t>(number * 10 + (c - '0'), INT32_MAX);
  }
  return number;
}

}  // namespace familyfigures
