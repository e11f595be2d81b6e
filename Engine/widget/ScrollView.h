#pragma once

#include "Engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // After every change of the offset, whoever made it.
  virtual void scrollViewDidScroll(ScrollView* view) {}
};

// A window onto a larger container, which the finger and the wheel move. size() is the window's and contentSize() the
// container's; children that are added go into the container. It is placed by its bottom-left corner, bounces, clips,
// and does not swallow touches.
class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  // Without a container it makes an empty one.
  explicit ScrollView(Size viewSize = {}, Direction direction = Direction::Vertical, Node* container = nullptr);

  Node* container() const { return container_; }
  // Replaces the container, and puts it at offset (0, 0).
  void setContainer(Node* container);
  Size contentSize() const { return container_->size(); }
  void setContentSize(Size size) { container_->setSize(size); }

  Direction direction() const { return direction_; }
  void setDirection(Direction direction) { direction_ = direction; }
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  // For a view that its owner snaps to pages.
  void setWheelEnabled(bool enabled) { wheelEnabled_ = enabled; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  // The container's position.
  Vec2 offset() const { return container_->position(); }
  // Not clamped. Tells the delegate at once.
  void setOffset(Vec2 offset);
  // Glides there. unscheduleAll() does not stop this, as it stops the inertia after a drag.
  void scrollTo(Vec2 offset, float seconds);
  // View size minus content size, so positive for short content: the top of a vertical list.
  Vec2 minOffset() const;
  // (0, 0): the bottom of a vertical list and the left end of a horizontal one.
  Vec2 maxOffset() const { return {}; }
  // The nearest offset at which the view comes to rest. Short content rests at the top left.
  Vec2 restingOffset(Vec2 offset) const;
  // To the top, or the left end.
  void scrollToStart();

  // Whether a finger is down on the view, and whether that finger has begun to scroll it.
  bool isDragging() const { return dragging_ && isTouchEnabled(); }
  bool isTouchMoved() const { return touchMoved_ && isDragging(); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  void onExit() override;
  void removeChild(Node* child, bool cleanUp = true) override;
  // Empties the container.
  void removeAllChildren(bool cleanUp = true) override;

 protected:
  void adopt(Node* child) override;
  // Tells the delegate.
  virtual void onScrolled();
  ScrollViewDelegate* delegate() const { return delegate_; }

 private:
  void moveContainer(Vec2 offset);
  Vec2 alongDirection(Vec2 movement) const;
  void endDrag();
  void coast();
  bool turnWheel(const Wheel& wheel);

  RefPtr<Node> container_;
  ScrollViewDelegate* delegate_ = nullptr;
  Direction direction_;
  Vec2 velocity_;  // Units a frame.
  uint64_t lastMoveFrame_ = 0;
  bool bounces_ = true;
  bool wheelEnabled_ = true;
  bool dragging_ = false;
  bool touchMoved_ = false;
};

}  // namespace engine
