#pragma once

#include <cstdint>

// The frame clock and the wall clock. Both may be read from any thread.
namespace engine::clock {

inline constexpr float FrameSeconds = 1.f / 60;

// Frames stepped since the start.
uint64_t frameCount();
// Seconds on a clock that never goes back, for measuring time-outs.
double steadySeconds();
// The CPU time that the calling thread has used, in seconds: unlike the wall clock, not moved while it waits or another
// thread runs in its place.
double threadCpuSeconds();

// Unix time.
int64_t nowMillis();
int64_t nowSeconds();

// From now on both clocks move only with the frames, the wall clock starting at the given Unix time.
void simulate(int64_t startMillis);
// From now on both clocks are the real ones again, as they were before simulate(); the frames are still counted.
void useRealTime();
bool isSimulated();

// Called once a frame by whoever steps the frames.
void advanceFrame(float seconds);

}  // namespace engine::clock
