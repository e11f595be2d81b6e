/*
 * Works out where the highlight's run ends and how a deposit measures against a cost, as plain
 * functions that keep no state.
 */
#include "features/mammon/MammonRun.h"

#include <algorithm>

namespace mammon {

namespace {
constexpr int NineLaps = 9 * Slots;
constexpr int ElevenLaps = 11 * Slots;
}  // namespace

std::optional<Run> planRun(int lastStop, int seq) {
  if (seq < 1) return std::nullopt;
  Run run;
  run.start = lastStop;
  run.target = (seq - 1) % Slots;
  // A target behind the start gets two more laps. From slot 5 with seq 3 the target is 2 and the
  // end 2 + 77 = 79, a run of 74 steps; from slot 2 with seq 6 it is 5 + 63 = 68, a run of 66.
  run.end = run.target + (run.target < run.start ? ElevenLaps : NineLaps);
  return run;
}

int stepAt(float x) { return static_cast<int>(x + 0.5f); }

int drawsPaid(int64_t deposit, int64_t cost) {
  if (cost < 1 || deposit < cost) return 0;
  // Capped before the cast, since the quotient may exceed an int.
  return static_cast<int>(std::min<int64_t>(deposit / cost, INT32_MAX));
}

float barWidth(int64_t deposit, int64_t cost, float least, float full) {
  if (deposit <= 0) return 0;
  if (cost < 1 || deposit >= cost) return full;
  const float share = static_cast<float>(static_cast<double>(deposit) / static_cast<double>(cost)) * full;
  return std::clamp(share, least, full);
}

std::string percentText(int64_t deposit, int64_t cost) {
  if (cost < 1 || deposit >= cost) return "100%";
  if (deposit <= 0) return "0.0%";
  // Below the cost, so the product fits: the deposit is less than the cost, which is at most INT64_MAX / 1000 here.
  const int64_t tenths = cost > INT64_MAX / 1000 ? deposit / (cost / 1000) : deposit * 1000 / cost;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

}  // namespace mammon
