/*
 * Shows a number as a row of single-digit atlas labels, stepping from one to the next by the
 * metrics of each digit.
 */
#include "ui/amounts/AtlasDigit.h"

AtlasDigit* AtlasDigit::create(const std::string& atlasPicture, int itemWidth, int itemHeight,
                               const std::vector<Metrics>& digitMetrics) {
  if (digitMetrics.size() != 10 || !engine::SpriteFrame::fromFile(atlasPicture)) return nullptr;
  return make<AtlasDigit>(atlasPicture, Size(itemWidth, itemHeight), digitMetrics);
}

std::vector<int> AtlasDigit::getDigits(unsigned number) {
  std::vector<int> digits;
  // Division yields the last digit first, so each one goes in at the front: 305 gives 5, 0, 3 and
  // ends as 3, 0, 5.
  for (; number > 0; number /= 10) digits.insert(digits.begin(), number % 10);
  return digits;
}

AtlasDigit::Metrics AtlasDigit::getDigitPaddingAndWidth(int digit) const {
  // A digit outside the table gets zero offset and width instead of a read past the vector.
  return digit >= 0 && digit < std::ssize(digitMetrics_) ? digitMetrics_[digit] : Metrics();
}

Node* AtlasDigit::getNumberNode(unsigned number) const {
  Node* node = place(group()).cascading();
  float x = 0;
  float totalWidth = 0;
  for (int digit : getDigits(number)) {
    const auto [leftOffset, width] = getDigitPaddingAndWidth(digit);
    x -= leftOffset;
    add(node, atlasLabel(std::to_string(digit), atlasPicture_, itemSize_)).anchor(anchors::BottomLeft).at(x, 0);
    x += width;
    totalWidth += width;
  }
  node->setSize({totalWidth, itemSize_.height});
  return node;
}
