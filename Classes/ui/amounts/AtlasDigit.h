#pragma once

#include <vector>

#include "ui/View.h"

// Writes numbers with a strip of ten digits, setting each as close to its neighbour as its own shape allows.
class AtlasDigit : public engine::Ref {
 public:
  // Where a digit's ink lies within its cell of the strip.
  struct Metrics {
    float leftOffset = 0;
    float width = 0;
  };

  AtlasDigit(std::string atlasPicture, Size itemSize, std::vector<Metrics> digitMetrics)
      : atlasPicture_(std::move(atlasPicture)), itemSize_(itemSize), digitMetrics_(std::move(digitMetrics)) {}
  // Null unless the picture loads and there are metrics for exactly ten digits.
  static AtlasDigit* create(const std::string& atlasPicture, int itemWidth, int itemHeight,
                            const std::vector<Metrics>& digitMetrics);

  // The most significant first; none for 0.
  static std::vector<int> getDigits(unsigned number);
  Metrics getDigitPaddingAndWidth(int digit) const;
  Node* getNumberNode(unsigned number) const;

 private:
  std::string atlasPicture_;
  Size itemSize_;
  std::vector<Metrics> digitMetrics_;
};
