#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "records/RichText.h"
#include "ui/View.h"

// A ticker one line high, centred on its position. It rolls a rich text upwards, without its buttons, and then sends
// "SINGLELINE_DISPLAYED" with its id.
class SingleLine : public Sprite {
 public:
  SingleLine(int width, int fontSize, int id);
  static SingleLine* create(int width, int fontSize, int id) { return make<SingleLine>(width, fontSize, id); }

  // Replaces the running text, unless the new one is empty.
  void showText(const std::vector<QVRICHTEXT>& segments);
  // From the first line again.
  void showOneByOne();
  void clearText();
  // Called as the last line starts to roll out, with the seconds it takes: an owner whose strip holds only the
  // text can leave with it rather than stand empty.
  void setOnLastLineLeaving(std::function<void(float seconds)> leaving) { lastLineLeaving_ = std::move(leaving); }

 private:
  void scrollStep();

  int lineId_;
  float lineWidth_;
  float fontSize_;
  std::vector<QVRICHTEXT> items_;
  RefPtr<Node> window_;
  RefPtr<Node> textNode_;
  float lineHeight_ = 0;
  int lineCount_ = 0;
  int shownLines_ = 0;
  std::function<void(float)> lastLineLeaving_;
};
