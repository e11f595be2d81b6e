/*
 * Moves a container node inside a clipping view by drag, fling, wheel or glide. Children given to
 * the view go into the container, whose position is the scroll offset; each way of scrolling ends
 * in moveContainer(), which also tells the delegate. A drag collects velocity_, and when it ends,
 * coast() runs once a frame until the container rests within its limits. Each new touch stops
 * coasting and gliding first, so that they do not pull against the finger.
 */
#include "Engine/widget/ScrollView.h"

#include <algorithm>

#include "Engine/action/Actions.h"
#include "Engine/core/Clock.h"
#include "Engine/widget/Reach.h"

namespace engine {
namespace {

constexpr float DragThreshold = 8;  // In the window. A finger that moves less is still tapping.
constexpr float OverscrollDrag = 0.35f;
constexpr uint64_t FlingFrames = 5;  // A finger that has rested longer before it lifts does not fling.
constexpr float WheelStep = 70;
constexpr int GlideTag = -7001;

// For each frame of coasting.
constexpr float Friction = 0.95f;
constexpr float OverscrollFriction = 0.5f;
constexpr float SpringShare = 0.25f;
constexpr float RestDistance = 0.5f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Node* container) : direction_(direction) {
  setSize(viewSize);
  setClipsChildren(true);
  setContainer(container ? container : make<Node>());
  setSwallowsTouches(false);
  setTouchEnabled(true);
  listenToWheel([this](const Wheel& wheel) { return turnWheel(wheel); });
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  if (container_) container_->removeFromParent();
  // Set before addChild(), because adopt() passes any child other than container_ on to the
  // container. The old one is removed earlier for the like reason: removeChild() must still
  // recognise it.
  container_ = container;
  container_->setAnchor(anchors::BottomLeft);
  container_->setPosition(0, 0);
  addChild(container_);
}

void ScrollView::setOffset(Vec2 offset) {
  container_->stopActionByTag(GlideTag);
  velocity_ = {};
  moveContainer(offset);
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
  unschedule(&ScrollView::coast);
  container_->stopActionByTag(GlideTag);
  const auto glide = [this, from = offset(), target](float t) {
    // The last step takes the target itself, so rounding cannot leave the container slightly off.
    moveContainer(t == 1 ? target : from + (target - from) * t);
  };
  container_->runAction(act::tween(seconds, glide)->setTag(GlideTag));
}

Vec2 ScrollView::minOffset() const {
  // Negative when the content is larger: a view 300 high with content of 1000 gives -700, the
  // offset that shows the content's top.
  return {width() - container_->width() * container_->scaleX(), height() - container_->height() * container_->scaleY()};
}

Vec2 ScrollView::restingOffset(Vec2 offset) const {
  const Vec2 least = minOffset();
  if (direction_ != Direction::Vertical) offset.x = std::min(std::max(offset.x, least.x), maxOffset().x);
  // The order of min and max differs from the line above on purpose. With content smaller than the
  // view, the least offset can exceed the greatest; x then takes maxOffset() and y takes
  // minOffset(), which puts the content at the top.
  if (direction_ != Direction::Horizontal) offset.y = std::max(std::min(offset.y, maxOffset().y), least.y);
  return offset;
}

void ScrollView::scrollToStart() { setOffset(alongDirection({maxOffset().x, minOffset().y})); }

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!canReach(*this, touch.location)) return false;
  unschedule(&ScrollView::coast);
  container_->stopActionByTag(GlideTag);
  velocity_ = {};
  dragging_ = true;
  touchMoved_ = false;
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!dragging_) return;
  Vec2 movement = alongDirection(toLocal(touch.location) - toLocal(touch.previous));
  if (!touchMoved_) {
    // Until the threshold is passed, movement is measured from the touch's start, so the first
    // real move catches up with the finger.
    movement = alongDirection(toLocal(touch.location) - toLocal(touch.start));
    if (worldTransform().applyToVector(movement).length() < DragThreshold) return;
    touchMoved_ = true;
  }

  const Vec2 rest = restingOffset(offset());
  // Already beyond the end, a finger's 10 units move the container by 3.5.
  if (rest.x != offset().x) movement.x *= OverscrollDrag;
  if (rest.y != offset().y) movement.y *= OverscrollDrag;
  // A mouse may report several moves in one frame.
  velocity_ =
      std::exchange(lastMoveFrame_, clock::frameCount()) == clock::frameCount() ? velocity_ + movement : movement;
  moveContainer(bounces_ ? offset() + movement : restingOffset(offset() + movement));
}

void ScrollView::onTouchEnded(const Touch&) {
  // The last move's velocity would otherwise still be there after the finger had come to rest.
  if (clock::frameCount() - lastMoveFrame_ > FlingFrames) velocity_ = {};
  endDrag();
}

void ScrollView::onTouchCancelled(const Touch&) {
  velocity_ = {};
  endDrag();
}

void ScrollView::onExit() {
  dragging_ = false;
  Layer::onExit();
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
  if (child == container_) return Layer::removeChild(child, cleanUp);
  container_->removeChild(child, cleanUp);
}

void ScrollView::removeAllChildren(bool cleanUp) { container_->removeAllChildren(cleanUp); }

void ScrollView::adopt(Node* child) {
  if (child == container_) return Layer::adopt(child);
  container_->addChild(child);
}

void ScrollView::onScrolled() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::moveContainer(Vec2 offset) {
  container_->setPosition(offset);
  onScrolled();
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
  return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::endDrag() {
  // Clears the flag as it tests it, so an end without a drag, as after onExit(), starts no
  // coasting.
  if (!std::exchange(dragging_, false)) return;
  const bool mustSettle = touchMoved_ || restingOffset(offset()) != offset();
  if (mustSettle && !container_->actionByTag(GlideTag)) schedule(&ScrollView::coast);
}

// One frame of inertia, and of springing back from beyond either end.
void ScrollView::coast() {
  const Vec2 next = offset() + velocity_;
  const Vec2 rest = restingOffset(next);
  // Without bouncing the excess is zero and the container stops right at the limit. With it, a
  // container 100 beyond and without velocity goes to 75, then about 56, until less than half a
  // unit is left.
  const Vec2 excess = bounces_ ? next - rest : Vec2();
  velocity_.x *= next.x == rest.x ? Friction : OverscrollFriction;
  velocity_.y *= next.y == rest.y ? Friction : OverscrollFriction;

  const bool hasStopped = velocity_.length() < RestDistance && excess.length() < RestDistance;
  if (hasStopped) unschedule(&ScrollView::coast);
  moveContainer(hasStopped ? rest : rest + excess * (1 - SpringShare));
}

bool ScrollView::turnWheel(const Wheel& wheel) {
  if (!wheelEnabled_ || !isTouchEnabled() || !canReach(*this, wheel.location)) return false;
  // Most wheels turn one way only, which then moves a horizontal list too.
  const float sideways = direction_ == Direction::Horizontal ? wheel.notches.y - wheel.notches.x : -wheel.notches.x;
  const Vec2 target = restingOffset(offset() + alongDirection({sideways, -wheel.notches.y}) * WheelStep);
  // At the end of the list the wheel is reported as unused.
  if (target == offset()) return false;
  setOffset(target);
  return true;
}

}  // namespace engine
