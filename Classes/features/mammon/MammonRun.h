#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The arithmetic of Mammon's views: the highlight's run round the ring of seven prizes, and how far the deposit has
// come towards a grade's cost.
namespace mammon {

// The grades of a draw.
enum MAMMON_TYPE : int { Privy = 1, Middle = 2, High = 3 };

inline constexpr int Slots = 7;
inline constexpr float RunSeconds = 6.5f;
inline constexpr float BlinkSeconds = 1.6f;  // After the run, before the award shows.
inline constexpr int Ghosts = 3;

// A run goes from the slot where the last one stopped, for at least eight whole laps, to the drawn prize's slot.
struct Run {
  int start = 0;   // The first step, which is the slot it starts on.
  int target = 0;  // The slot it stops on.
  int end = 0;     // The last step.
};

// Nothing for a seq that has no slot (below 1).
std::optional<Run> planRun(int lastStop, int seq);
// The step that the drive node's x stands for, and its slot.
int stepAt(float x);
inline int slotOfStep(int step) { return step % Slots; }
// The slot of ghost k (1-3), which trails the highlight by k, and whether it shows at this step.
inline int ghostSlot(int slot, int k) { return (slot + Slots - k) % Slots; }
inline bool ghostShows(const Run& run, int step, int k) { return step - k > run.start && step + 2 * k < run.end; }

// How many draws the deposit pays for; a grade that costs nothing cannot be drawn.
int drawsPaid(int64_t deposit, int64_t cost);
// The progress bar's width: 0 (hidden) without a deposit, else the deposit's share of `full`, at least `least`.
float barWidth(int64_t deposit, int64_t cost, float least, float full);
// "100%" once the deposit reaches the cost, else the share in tenths of a percent, cut: 1234 of 5000 is "24.6%".
std::string percentText(int64_t deposit, int64_t cost);

}  // namespace mammon
