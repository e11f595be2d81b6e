/*
 * Draws a clockwise ring over a dark picture with a text in the middle: setPercent drives both
 * together, while setDescribe empties the ring and shows other text.
 */
#include "hall/attached/DownloadProgress.h"

#include "Engine/scene/Progress.h"
#include "Engine/scene/SpriteFrame.h"

namespace {

constexpr int FaintOpacity = 10;

}  // namespace

DownloadProgress* DownloadProgress::create() { return build<DownloadProgress>(); }

bool DownloadProgress::init() {
  Sprite* background = add(this, sprite("bg/bg_progress_black.png")).anchor(anchors::BottomLeft).at(0, 0);
  // The picture gives the node its size, on which the label is centred, so init fails here before
  // timer_ and label_ are set.
  if (!background) return false;
  setSize(background->size());
  timer_ = add(this, make<engine::Progress>(engine::SpriteFrame::fromFile("bg/bg_progress_green.png"),
                                            engine::Progress::Fill::Clockwise))
               .anchor(anchors::BottomLeft)
               .at(0, 0);
  timer_->setPercent(0);
  label_ = add(this, label("", 28)).at(center());
  return true;
}

void DownloadProgress::setPercent(int percent) {
  timer_->setPercent(static_cast<float>(percent));
  label_->setText(str_format("%d%%", percent));
}

void DownloadProgress::setDescribe(const std::string& text) {
  timer_->setPercent(0);
  label_->setText(text);
}

// The ring stays as a faint trace and the text is untouched; nothing in this class raises the
// opacity again.
void DownloadProgress::hideProcessTimer() { timer_->setOpacity(FaintOpacity); }
