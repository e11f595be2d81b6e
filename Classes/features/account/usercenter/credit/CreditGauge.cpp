/*
 * Turns a credit score into a place on a gauge of six 45-degree bands, from -90 to 180 degrees.
 * creditGaugeOf finds the two bounds around the score and adds the score's share of that interval
 * to the band's start. Bounds and bands are matched by index, so the table must stay in ascending
 * order.
 */
#include "features/account/usercenter/credit/CreditGauge.h"

#include <algorithm>

namespace {

// The stencil's edge stands a little behind the band's start, so that a score on a bound shows nothing of the next.
constexpr float EdgeLead = 3;
constexpr float BandDegrees = 45;

}  // namespace

const std::vector<DEGREEDEF>& creditBands() {
  static const std::vector<DEGREEDEF> bands{
      {-90, -45, {}, "您信用恶劣，持续恶劣会导致游戏受限，建议您文明游戏。"},
      {-45, 0, {}, "您信用较差，持续下去会导致游戏受限，建议您文明游戏。"},
      {0, 45, {0}, "您信用一般，建议您文明游戏，提高信用等级，更多特权即将来袭。"},
      {45, 90, {0}, "您信用良好，信用等级高将享受更多特权，请继续保持哦！"},
      {90, 135, {0, 45}, "您信用优秀，信用等级高将享受更多特权，请继续保持哦！"},
      {135, 180, {0, 90}, "您信用极好，信用等级高将享受更多特权，请继续保持哦！"},
  };
  return bands;
}

std::optional<CreditGauge> creditGaugeOf(int score, const std::vector<int>& range) {
  if (score <= 0 || range.empty()) return std::nullopt;
  const int lastBand = static_cast<int>(creditBands().size()) - 1;
  if (score > range.back()) return CreditGauge{.band = lastBand, .rotation = 0, .full = true};
  size_t i = 0;
  float fraction = 0;
  for (size_t bound = 0; bound + 1 < range.size(); ++bound) {
    // A score on a bound counts to the band below it. One at or under the first bound matches no
    // pair and keeps band 0 with fraction 0.
    if (range[bound] < score && score <= range[bound + 1]) {
      i = bound;
      // If the first bounds are 100 and 200, a score of 150 gives 0.5 and a rotation of -90 - 3 +
      // 22.5 = -70.5.
      fraction = static_cast<float>(score - range[bound]) / static_cast<float>(range[bound + 1] - range[bound]);
      break;
    }
  }
  // More than seven bounds would give an index past the table, so such scores share the last band.
  const int band = std::min(static_cast<int>(i), lastBand);
  return CreditGauge{.band = band, .rotation = creditBands()[band].start - EdgeLead + fraction * BandDegrees};
}
