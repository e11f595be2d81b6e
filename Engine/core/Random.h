#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The one source of chance, seeded from the operating system unless seed() is called. Main thread only; not for secrets.
namespace engine::random {

void seed(uint64_t value);

// Uniform, with both ends included.
int between(int low, int high);
// Uniform in [0, 1).
float fraction();
float betweenFloats(float low, float high);

template <class Range>
void shuffle(Range& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
}

}  // namespace engine::random
