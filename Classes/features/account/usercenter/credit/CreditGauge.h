#pragma once

#include <optional>
#include <string>
#include <vector>

// One band of the credit gauge: the angles that it spans, the rotations of the stencil copies that fill the bands
// before it, and the tip for a score in it.
struct DEGREEDEF {
  float start = 0;
  float end = 0;
  std::vector<float> extra;
  std::string tip;
};

const std::vector<DEGREEDEF>& creditBands();

// Where the gauge stands for a score: the band, and the stencil's rotation; `full` when the score is above every bound.
struct CreditGauge {
  int band = 0;
  float rotation = 0;
  bool full = false;
};

// Nothing for a score of 0 or less or for no bounds. `range` holds the ascending bounds of the bands.
std::optional<CreditGauge> creditGaugeOf(int score, const std::vector<int>& range);
