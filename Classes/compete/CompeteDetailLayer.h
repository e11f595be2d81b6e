#pragma once

#include <string>

#include "ui/View.h"
#include "util/ModalLayer.h"

// The rules and details of one competition, as a column of titled paragraphs that scrolls when it is long, in a frame
// with its title and a cross. The cross, a touch that begins and ends outside the frame, or the back key, closes it.
class CompeteDetailLayer : public util::ModalLayer {
 public:
  static CompeteDetailLayer* create(int competeId);
  bool init(int competeId);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  static constexpr float ViewHeight = 436;
  bool scrolls() const { return scrolls_; }

 private:
  static Node* getParagraph(const std::string& headline, const std::string& text);

  RefPtr<Node> frame_;
  RefPtr<Node> content_;
  bool touchBeganInside_ = false;
  bool scrolls_ = false;
};
