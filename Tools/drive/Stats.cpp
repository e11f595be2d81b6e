#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numeric>
#include <thread>

#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SpriteFrame.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/Window.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"
#include "Tools/drive/Pilot.h"

using namespace engine;

namespace drive {
namespace {

// About as many as a screen that moves draws in `stats`' frames, so that the bare loop's 99th percentile, too, is one
// of its few slowest rather than its slowest alone.
constexpr int BareFrames = 180;

double percentileMillis(std::vector<double> seconds, int percent) {
  if (seconds.empty()) return 0;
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

// The CPU time of the whole process, every thread of it: the rasteriser's among them.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Of so many seconds of wall time from now on, the process's CPU time in cores.
template <class Run>
double coresWhile(double seconds, Run run) {
  const double cpuBefore = processCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  run(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return (processCpuSeconds() - cpuBefore) / wall;
}

}  // namespace

namespace {

// How far the window's kept picture, drawn in parts, differs from a drawing of the whole window: the pixels that
// differ, and the most that a channel of one does. The rasteriser may round a blend one step apart where a picture is
// drawn in pieces.
void printAgainstWhole(int frame, const Image& kept) {
  stage().window()->draw(stage().scene());
  const std::optional<Image> whole = renderer().keptPicture();
  if (!whole || whole->pixels.size() != kept.pixels.size()) throw Failure("the window keeps no picture");
  size_t differing = 0;
  int most = 0;
  for (size_t i = 0; i < kept.pixels.size(); ++i) {
    const Color a = kept.pixels[i];
    const Color b = whole->pixels[i];
    if (a == b) continue;
    ++differing;
    most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
  }
  std::printf("whole frame=%d differing=%zu most=%d\n", frame, differing, most);
}

// The frames among the slowest few in any share, our CPU time, our wall time or the whole frame, in their order: what
// they drew, and where the time went.
void printWorst(const std::vector<std::pair<int, FrameTiming>>& drawn) {
  constexpr int WorstPercent = 2;
  const size_t count = std::max<size_t>(1, drawn.size() * WorstPercent / 100);
  std::vector<size_t> worst;
  for (const auto share : {&FrameTiming::cpuSeconds, &FrameTiming::ownSeconds, &FrameTiming::totalSeconds}) {
    std::vector<size_t> order(drawn.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater<>(), [&](size_t i) { return drawn[i].second.*share; });
    worst.insert(worst.end(), order.begin(),
                 order.begin() + static_cast<std::ptrdiff_t>(std::min(count, order.size())));
  }
  std::ranges::sort(worst);
  const auto [first, last] = std::ranges::unique(worst);
  worst.erase(first, last);
  for (const size_t i : worst) {
    const auto& [frame, timing] = drawn[i];
    const Renderer::Stats& stats = timing.drawn;
    const double millis = 1000;
    std::printf(
        "worst frame=%d frame_ms=%.2f cpu_ms=%.3f own_wall_ms=%.3f step_ms=%.3f collect_ms=%.3f cut_ms=%.3f "
        "hash_ms=%.3f compare_ms=%.3f prepare_ms=%.3f gl_ms=%.2f gl_cpu_ms=%.3f show_ms=%.2f areas=%d pixels=%.0f "
        "cleared=%.0f copied=%.0f recalled=%.0f taken=%.0f painted=%.0f "
        "blended=%.0f tested=%.0f shown=%.0f draw_calls=%d quads=%d reused=%d decoded=%d glyphs=%d made=%d "
        "step_faults=%ld "
        "step_waits=%ld step_preempted=%ld faults=%ld waits=%ld preempted=%ld\n",
        frame, timing.totalSeconds * millis, timing.cpuSeconds * millis, timing.ownSeconds * millis,
        timing.stepSeconds * millis, stats.collectSeconds * millis, stats.cutSeconds * millis,
        stats.hashSeconds * millis, stats.compareSeconds * millis, stats.prepareSeconds * millis,
        stats.glSeconds * millis, stats.glCpuSeconds * millis, stats.showSeconds * millis, stats.areas, stats.pixels,
        stats.cleared, stats.copied, stats.recalled, stats.taken, stats.painted, stats.blended, stats.tested,
        stats.shown, stats.drawCalls, stats.quads, stats.reused, stats.decoded, stats.glyphs, stats.targetsMade,
        timing.stepSystem.faults, timing.stepSystem.waits, timing.stepSystem.preempted, timing.frameSystem.faults,
        timing.frameSystem.waits, timing.frameSystem.preempted);
  }
}

}  // namespace

void printStats(Pilot& pilot, int frames, bool listsWorst, bool goesOn) {
  if (goesOn && !pilot.followsWindow()) {
    throw Failure(
        "stats … on goes on from the frames of a stats before it, with only taps, touches, drags, keys, "
        "typing and waits between");
  }
  // With `on`, the frames that the steps since the last stats stepped come first, drawn as the window drew them.
  std::vector<FrameTiming> timings = goesOn ? pilot.takeFollowedFrames() : std::vector<FrameTiming>{};
  pilot.stopFollowing();
  const auto followed = static_cast<int>(timings.size());
  // The same window with nothing in it, in the same run, to compare with: before the frames, unless they go on from
  // the last ones. Each leaves the window to be drawn whole again, and between that drawing and the frames they would
  // take what the frames would have kept in the processor's caches and the process's memory: the first frame after them
  // took twice as long to collect the scene.
  std::vector<double> bare;
  const auto timeBareFrames = [&bare] {
    for (int i = 0; i < BareFrames; ++i) bare.push_back(timeBareFrame().value_or(0));
  };
  if (!goesOn) {
    timeBareFrames();
    // The first drawing decodes the pictures and rasterises the texts, which a player's window did long ago.
    stage().draw();
  }
  // Frames are stepped and drawn as the stage's own loop does: only those in which something changed draw.
  for (int i = 0; i < frames; ++i) {
    pilot.waitForNetwork();
    const std::optional<FrameTiming> timing = timeFrame(true);
    if (!timing) throw Failure("cannot draw");
    timings.push_back(*timing);
  }
  if (goesOn) {
    timeBareFrames();
  } else {
    pilot.followWindow();
  }

  std::vector<double> cpu;
  std::vector<double> own;
  std::vector<double> total;
  std::vector<std::pair<int, FrameTiming>> drawn;
  int drawCalls = 0;
  int decoded = 0;
  int glyphs = 0;
  // A frame that draws nothing still holds up the next if it steps long.
  double undrawnCpu = 0;
  // Nor is what a frame left for its end in its own share.
  double endCpu = 0;
  for (int i = 0; i < static_cast<int>(timings.size()); ++i) {
    const FrameTiming& timing = timings[i];
    endCpu = std::max(endCpu, timing.endCpuSeconds);
    decoded += timing.drawn.decoded;
    if (!timing.drew) {
      undrawnCpu = std::max(undrawnCpu, timing.cpuSeconds);
      continue;
    }
    cpu.push_back(timing.cpuSeconds);
    own.push_back(timing.ownSeconds);
    total.push_back(timing.totalSeconds);
    drawCalls = std::max(drawCalls, timing.drawn.drawCalls);
    glyphs += timing.drawn.glyphs;
    if (listsWorst) drawn.emplace_back(i, timing);
  }
  if (listsWorst) printWorst(drawn);
  const TextureCache::Holding holding = textures().holding(sheets().idleReferences());
  std::printf(
      "drawn_per_s=%.1f cpu_ms_p50=%.3f cpu_ms_p99=%.3f own_wall_ms_p50=%.3f own_wall_ms_p99=%.3f frame_ms_p50=%.2f "
      "frame_ms_p99=%.2f bare_ms_p50=%.2f bare_ms_p99=%.2f undrawn_cpu_ms_max=%.3f end_cpu_ms_max=%.3f draw_calls=%d "
      "decoded=%d "
      "glyphs=%d nodes=%d "
      "rss_mb=%ld "
      "peak_rss_mb=%ld pictures=%zu pictures_mb=%zu unshown_pictures_mb=%zu frames=%d drawn=%zu\n",
      static_cast<double>(own.size()) / ((followed + frames) * clock::FrameSeconds), percentileMillis(cpu, 50),
      percentileMillis(cpu, 99), percentileMillis(own, 50), percentileMillis(own, 99), percentileMillis(total, 50),
      percentileMillis(total, 99), percentileMillis(bare, 50), percentileMillis(bare, 99), undrawnCpu * 1000,
      endCpu * 1000, drawCalls, decoded, glyphs, nodeCount(), statusMegabytes("VmRSS"), statusMegabytes("VmHWM"),
      holding.textures, holding.bytes >> 20, holding.unshownBytes >> 20, followed + frames, own.size());
}

void printPictures(Pilot& pilot, int frames, bool againstWhole) {
  // The picture's pixels, mixed into a hash, and that of the hashes of all the frames so far.
  const auto hashOf = [](const Image& image, uint64_t hash) {
    for (const Color pixel : image.pixels) {
      hash = (hash ^ (uint64_t{pixel.r} | uint64_t{pixel.g} << 8 | uint64_t{pixel.b} << 16 | uint64_t{pixel.a} << 24)) *
             0x100000001b3;
    }
    return hash;
  };
  uint64_t all = 0xcbf29ce484222325;
  int drew = 0;
  for (int i = 0; i < frames; ++i) {
    pilot.waitForNetwork();
    const std::optional<FrameTiming> timing = timeFrame(true);
    if (!timing) throw Failure("cannot draw");
    if (!timing->drew) continue;
    const std::optional<Image> picture = renderer().keptPicture();
    if (!picture) throw Failure("the window keeps no picture");
    const uint64_t hash = hashOf(*picture, 0xcbf29ce484222325);
    all = (all ^ hash) * 0x100000001b3;
    ++drew;
    std::printf("picture frame=%d hash=%016llx\n", i, static_cast<unsigned long long>(hash));
    if (againstWhole) printAgainstWhole(i, *picture);
  }
  std::printf("pictures drawn=%d hash=%016llx\n", drew, static_cast<unsigned long long>(all));
}

void printIdle(Pilot& pilot, double seconds) {
  pilot.waitForNetwork();
  stage().draw();
  const uint64_t wakes = stage().wakes();
  const uint64_t drawn = stage().framesDrawn();
  // The stage's own loop, paced by the wall clock, until a thread of ours ends it.
  const double cores = coresWhile(seconds, [](std::chrono::steady_clock::time_point end) {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = true;
    const threads::Outcome<void> timer = threads::startJoined([&] {
      std::unique_lock lock(mutex);
      if (ended.wait_until(lock, end, [&] { return !running; })) return;
      scheduler().post([] { stage().quit(); });
    });
    stage().run();
    {
      const std::lock_guard lock(mutex);
      running = false;
    }
    ended.notify_one();
    timer.wait();
  });
  const bool quitByTimer = stage().isQuitting();
  stage().cancelQuit();
  if (!quitByTimer) throw Failure("the window was closed");
  const auto perSecond = [&](uint64_t count) { return static_cast<double>(count) / seconds; };
  const double drawnPerSecond = perSecond(stage().framesDrawn() - drawn);
  const double wakesPerSecond = perSecond(stage().wakes() - wakes);
  // The same window showing a bare frame once a second, the most that a still screen may draw, in the same run.
  const double bareCores = coresWhile(seconds, [](std::chrono::steady_clock::time_point end) {
    for (auto next = std::chrono::steady_clock::now(); next < end; next += std::chrono::seconds(1)) {
      std::this_thread::sleep_until(next);
      timeBareFrame();
    }
  });
  stage().draw();
  std::printf("idle seconds=%.0f core=%.4f drawn_per_s=%.2f wakes_per_s=%.2f bare_core=%.4f\n", seconds, cores,
              drawnPerSecond, wakesPerSecond, bareCores);
}

}  // namespace drive
