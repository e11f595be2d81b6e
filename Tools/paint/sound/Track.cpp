/*
 * Mixes mono sound in one buffer of samples and encodes it as MP3. Times in seconds become sample
 * positions through one checked conversion, and adding sums into what is there, so sounds may
 * overlap and the buffer grows to hold them. Levels may pass 1 while mixing; they are limited in a
 * copy on encoding, which leaves the track as it was. Echoes meant to carry over a loop must be
 * added before it, as looping cuts the buffer.
 */
#include "sound/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace paint {
namespace {

constexpr int kKilobitsPerSecond = 56;
constexpr int kFastQuality = 7;
constexpr double kEdgeSeconds = 0.004;

std::size_t toSamples(double seconds) {
  // Also keeps a negative time from turning into a huge unsigned position.
  if (seconds < 0 || seconds > 600) throw std::runtime_error("a time must be between 0 and 600 seconds");
  return std::lround(seconds * Track::kSampleRate);
}

}  // namespace

void Track::add(double start, double seconds, const std::function<double(double)>& wave) {
  const std::size_t first = toSamples(start), count = toSamples(seconds);
  samples_.resize(std::max(samples_.size(), first + count));
  for (std::size_t index = 0; index < count; ++index) {
    // The rise takes a quarter of kEdgeSeconds, 1 ms or 32 samples, and the fall all 4 ms, 128
    // samples.
    const double time = 1.0 * index / kSampleRate;
    // A wave that starts or stops at once would click.
    samples_[first + index] += wave(time) * std::min({1.0, 4 * time / kEdgeSeconds, (seconds - time) / kEdgeSeconds});
  }
}

void Track::add(const Track& other, double start, double gain) {
  const std::size_t first = toSamples(start);
  samples_.resize(std::max(samples_.size(), first + other.samples_.size()));
  for (std::size_t index = 0; index < other.samples_.size(); ++index) {
    samples_[first + index] += other.samples_[index] * gain;
  }
}

void Track::loop(double seconds) {
  const std::size_t length = toSamples(seconds);
  // With a length of 100, sample 250 is added to sample 50. A track shorter than the length is
  // filled up with silence instead.
  for (auto index = length; index < samples_.size(); ++index) samples_[index % length] += samples_[index];
  samples_.resize(length);
}

void Track::echo(double delay, double strength) {
  // Adding changes this track, so the echoes are taken from a copy; otherwise each would repeat
  // the earlier ones too.
  const Track dry = *this;
  // A strength of 0.25 gives 0.25, 0.0625 and about 0.016.
  for (int repeat = 1; repeat <= 3; ++repeat) add(dry, delay * repeat, std::pow(strength, repeat));
}

std::string Track::toMp3() const {
  // The encoder fills shared tables when it starts.
  static std::mutex turn;
  std::unique_lock starting(turn);
  const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  lame_set_quality(lame.get(), kFastQuality);
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");
  // Only the start is guarded, so several tracks can be encoded at the same time.
  starting.unlock();

  std::vector<float> limited(samples_.size());
  // Bends loud peaks smoothly below 1 and hardly touches soft ones: 0.2 stays about 0.197, 2
  // becomes 0.96.
  std::transform(samples_.begin(), samples_.end(), limited.begin(), [](float level) { return std::tanh(level); });
  // Room for both the encoded samples and what the flush adds behind them.
  std::vector<unsigned char> bytes(2 * limited.size() + 2 * 7200);
  int size = lame_encode_buffer_ieee_float(lame.get(), limited.data(), limited.data(), limited.size(), bytes.data(),
                                           bytes.size());
  if (size < 0) throw std::runtime_error("the MP3 encoder failed");
  size += lame_encode_flush(lame.get(), bytes.data() + size, bytes.size() - size);
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace paint
