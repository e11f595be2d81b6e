#include <cstdio>
#include <fstream>

#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"
#include "Tools/drive/Pilot.h"

using namespace engine;

namespace drive {
namespace {

double percentileMillis(std::vector<double> seconds, int percent) {
  std::ranges::sort(seconds);
  return seconds[seconds.size() * percent / 100] * 1000;
}

int nodeCount() {
  int count = 0;
  if (Scene* scene = stage().scene()) scene->walk([&](Node&) { ++count; });
  return count;
}

// A line of /proc/self/status such as "VmRSS:  190212 kB", in megabytes.
long statusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stol(line.substr(field.size() + 1)) >> 10;
  }
  return 0;
}

}  // namespace

void printStats(Pilot& pilot, int frames) {
  // The first drawing decodes the pictures and rasterises the texts, which a player's window did long ago.
  stage().draw();
  std::vector<double> own;
  std::vector<double> total;
  int drawCalls = 0;
  for (int i = 0; i < frames; ++i) {
    pilot.waitForNetwork();
    const std::optional<FrameTiming> timing = timeFrame();
    if (!timing) throw Failure("cannot draw");
    own.push_back(timing->ownSeconds);
    total.push_back(timing->totalSeconds);
    drawCalls = std::max(drawCalls, timing->drawn.drawCalls);
  }
  std::printf(
      "cpu_ms_p50=%.3f cpu_ms_p99=%.3f frame_ms_p50=%.2f frame_ms_p99=%.2f draw_calls=%d nodes=%d rss_mb=%ld "
      "peak_rss_mb=%ld\n",
      percentileMillis(own, 50), percentileMillis(own, 99), percentileMillis(total, 50), percentileMillis(total, 99),
      drawCalls, nodeCount(), statusMegabytes("VmRSS"), statusMegabytes("VmHWM"));
}

}  // namespace drive
