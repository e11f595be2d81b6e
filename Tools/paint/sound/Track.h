#pragma once

#include <functional>
#include <string>
#include <vector>

namespace paint {

// Mono sound that grows as things are added to it.
class Track {
 public:
  static constexpr int kSampleRate = 32000;

  // Adds `seconds` of a wave, which is asked for its level at each time since its own start, in order.
  void add(double start, double seconds, const std::function<double(double)>& wave);
  void add(const Track& other, double start, double gain);

  // Cuts the track to a length, and lays what rang on beyond it over the start, so that it can repeat.
  void loop(double seconds);
  void echo(double delay, double strength);

  std::string toMp3() const;

 private:
  std::vector<float> samples_;
};

}  // namespace paint
