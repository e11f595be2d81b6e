/*
 * Reads the scroll view's offset on a schedule that starts when the node enters the scene, and
 * places and sizes the thumb from it. The same updates show the thumb while the offset changes and
 * fade it out after some still frames. The owner sets the length again whenever the content height
 * changes.
 */
#include "ui/scroll/SlideModule.h"

#include <algorithm>

namespace {

constexpr int StillFramesBeforeHiding = 5;
constexpr float LeastSqueezedShare = 1.0f / 6;

}  // namespace

SlideModule::SlideModule(const std::string& trackPicture, const std::string& thumbPicture, float trackLength,
                         engine::ScrollView* scrollView)
    : scrollView_(scrollView), lastOffsetY_(scrollView->offset().y) {
  // Without a picture a bare node still gives the thumb a track to stand on.
  Node* track = trackPicture.empty() ? group({1, 0}) : nineSlice(trackPicture);
  track_ = add(this, track).size(track->width(), trackLength).anchor(anchors::Center);
  thumb_ = add(track_, nineSlice(thumbPicture)).atFraction(anchors::Top).hidden();
}

void SlideModule::setSlideView(float overflow, float step, float span, float minThumb) {
  // With a step of 60 and a span of 600, an overflow of 120 gives 600 / 3 = 200.
  setSlideByBlack(overflow, overflow < 0 ? 0 : std::max(minThumb, span / (overflow / step + 1)));
}

void SlideModule::setSlideByBlack(float overflow, float thumbLength) {
  active_ = overflow >= 0;
  thumbLength_ = active_ ? thumbLength : 0;
  setSlideValue(1);
}

void SlideModule::setBlockVisable(bool show) {
  // Called on update after update while the content moves, so an unchanged state must not restart
  // the fade.
  if (std::exchange(thumbShown_, show) == show) return;
  thumb_->stopAllActions();
  if (show) {
    place(thumb_).opacity(0).visible(true).run(act::fadeIn(0.1f));
  } else {
    thumb_->runAction(act::sequence(act::fadeOut(0.2f), act::hide()));
  }
}

void SlideModule::setSlideValue(float value) {
  const Vec2 offset = scrollView_->offset();
  // The distance past the nearest end comes off the thumb, down to a sixth of its length: a thumb
  // of 150 pulled 40 too far is 110 long, and pulled 200 too far is 25.
  const float overscroll = std::abs(offset.y - scrollView_->restingOffset(offset).y);
  const float length = std::max(thumbLength_ - overscroll, thumbLength_ * LeastSqueezedShare);
  // The same fraction of the thumb and of the track meet, which keeps the thumb inside at either end.
  place(thumb_).size(thumb_->width(), length).anchor(0.5f, value).atFraction({0.5f, value});
}

void SlideModule::onEnter() {
  Sprite::onEnter();
  schedule(&SlideModule::follow);
}

void SlideModule::follow() {
  if (active_) showThumbWhileMoving();
  const float top = scrollView_->minOffset().y;
  // An offset of -50 with a top of -200 gives 0.25. Content that fits has no distance to divide by
  // and counts as 0.
  setSlideValue(top < 0 ? std::clamp(scrollView_->offset().y / top, 0.0f, 1.0f) : 0);
}

void SlideModule::showThumbWhileMoving() {
  const float y = scrollView_->offset().y;
  // The exchange stands first so that the offset is stored even when a touch alone would settle
  // the answer.
  const bool isMoving = std::exchange(lastOffsetY_, y) != y || scrollView_->isTouchMoved();
  if (isMoving) {
    stillFrames_ = 0;
    setBlockVisable(true);
  } else if (thumbShown_ && ++stillFrames_ > StillFramesBeforeHiding) {
    setBlockVisable(false);
  }
}
