#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

// The one source of chance, seeded from the operating system unless seed() is called. Main thread only; not for secrets.
namespace engine::random {

void seed(uint64_t value);

// Uniform, with both ends included.
int between(int low, int high);
// Uniform in [0, 1).
float fraction();
float betweenFloats(float low, float high);

// While one lives, chance is drawn as ever, and once it ends the source draws the same numbers again: work done ahead
// of its time, such as a move worked out while the computer still thinks, takes the chances that the work in its time
// will take, and leaves them to it.
class LookAhead {
 public:
  LookAhead();
  LookAhead(const LookAhead&) = delete;
  LookAhead& operator=(const LookAhead&) = delete;
  ~LookAhead();

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

template <class Range>
void shuffle(Range& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
}

}  // namespace engine::random
