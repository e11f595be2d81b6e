/*
 * Draws every number from one generator, made at first use, whose state a LookAhead copies and
 * later puts back.
 */
#include "Engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seeds);
  }();
  return generator;
}

}  // namespace

void seed(uint64_t value) { generator().seed(value); }

int between(int low, int high) {
  // The distribution needs its lower end first, so between(6, 1) draws from 1 to 6.
  return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator());
}

float fraction() {
  constexpr int Steps = 1 << 24;  // As many as a float tells apart.
  // The largest result, (2^24 - 1) / 2^24, is exact in a float, so nothing rounds up to 1.
  return static_cast<float>(between(0, Steps - 1)) / Steps;
}

struct LookAhead::Kept {
  std::mt19937_64 generator;
};

LookAhead::LookAhead() : kept_(std::make_unique<Kept>(generator())) {}

// Restores the whole state, which also undoes a seed() called meanwhile.
LookAhead::~LookAhead() { generator() = kept_->generator; }

float betweenFloats(float low, float high) { return low + (high - low) * fraction(); }

}  // namespace engine::random
