#pragma once

#include <string_view>
#include <vector>

// Which processors a thread runs on. The frames' thread sleeps between frames and while the rasteriser works, and the
// system wakes it on whichever processor is idle: each frame then starts with the code and data of the last fetched
// again from memory shared by all cores. Kept on one core, it finds them in that core's own caches.
namespace engine::cores {

// Keeps the calling thread on the core that it runs on now, with that core's other hardware threads, when the process
// may use at least `LeastProcessors`: on fewer, one core held for the frames leaves the rasteriser too few. True when
// it did. Threads and processes that it starts later inherit this; each is started inside an `Anywhere`.
inline constexpr int LeastProcessors = 4;
bool keepThisThreadOnItsCore();

// While it lives, the calling thread may run on all the processors that the process could use before a thread was
// kept on its core, and what it starts then starts there too. Nothing happens on a thread that is not kept.
class Anywhere {
 public:
  Anywhere();
  ~Anywhere();
  Anywhere(const Anywhere&) = delete;
  Anywhere& operator=(const Anywhere&) = delete;

 private:
  bool kept_;
};

// Calls `start`, which starts a thread or a process, inside an `Anywhere`, and gives back what it returns.
template <class Start>
auto anywhere(Start&& start) {
  const Anywhere anywhere;
  return start();
}

// The processors to keep a thread on that runs on `processor`: those of its core's hardware threads, as the system
// lists them in `siblings` ("2,10", "4-5"), that the process may use. None when it may use fewer than
// `LeastProcessors`; the processor alone when the list cannot be read.
std::vector<int> coreOf(int processor, std::string_view siblings, const std::vector<int>& allowed);

}  // namespace engine::cores
