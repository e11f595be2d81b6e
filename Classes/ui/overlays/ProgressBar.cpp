/*
 * Builds a framed bar that fills from the left with a percentage line beneath it, and moves both
 * together in setProgressValue(). init() must have succeeded first, as it makes the bar and the
 * label.
 */
#include "ui/overlays/ProgressBar.h"

#include "Engine/scene/Progress.h"

namespace {

constexpr Color LabelColor{0, 255, 216};

std::string progressText(float percent) { return str_format("新版本下载中......%0.2f%s", percent, "%"); }

}  // namespace

bool ProgressBar::init() {
  if (!ModalLayer::init()) return false;
  Sprite* frame = sprite(framePicture_);
  engine::SpriteFrame* fill = engine::SpriteFrame::fromFile(fillPicture_);
  if (!frame || !fill) return false;
  Node* holder = add(this, group()).scale(win::scaleFit).at(win::center());
  add(holder, frame).at(0, 0);
  // The frame is centred on the holder's origin, so its left edge is at minus half its width: 600
  // wide with an inset of 10 puts the fill at -290.
  progressTimer_ = add(holder, make<engine::Progress>(fill, engine::Progress::Fill::FromLeft))
                       .anchor(anchors::Left)
                       .at(fillInset_ - frame->width() / 2, 0);
  progressLabel_ =
      add(this, label(progressText(0), 26)).scale(win::scaleFit).color(LabelColor).at(win::center() - win::fit(0, 100));
  return true;
}

void ProgressBar::setProgressValue(float percent) {
  if (percent > 100) return;
  progressTimer_->setPercent(percent);
  progressLabel_->setText(progressText(percent));
}

void ProgressBar::setLabelVisible(bool visible) { progressLabel_->setVisible(visible); }
