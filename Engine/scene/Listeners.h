#pragma once

#include <functional>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

namespace engine {

class Node;

// The finger, in window coordinates.
struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

enum class Key { Back = 6, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

struct KeyEvent {
  Key key;
  bool stopped = false;

  // Keeps the event from the listeners below.
  void stop() { stopped = true; }
};

struct Wheel {
  Vec2 location;
  Vec2 notches;  // y is positive when the wheel turns away from the player, towards the top of a list.
};

struct TouchHandlers {
  std::function<bool(const Touch&)> began;  // True claims the touch; only a claimed touch reaches the other three.
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallows = false;  // Whether a claimed touch is kept from the listeners below.
};

struct KeyHandlers {
  std::function<void(KeyEvent&)> pressed;
  std::function<void(KeyEvent&)> released;
};

// True when the turn was used.
using WheelHandler = std::function<bool(const Wheel&)>;

// A node's ear for touches, keys or the wheel. The node owns it; it hears while the node is on the scene, hidden or
// not.
class InputListener : public Ref {
 public:
  explicit InputListener(Node* owner) : owner_(owner) {}

  // Null once the listener has been removed.
  Node* owner() const { return owner_; }
  void remove();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // May be changed at any time, also inside the began handler.
  bool isSwallowing() const { return touch_.swallows; }
  void setSwallowing(bool swallows) { touch_.swallows = swallows; }

 private:
  friend class Input;
  friend class Node;

  bool isListening() const;
  bool hearsTouches() const { return touch_.began && isListening(); }

  Node* owner_;
  bool enabled_ = true;
  TouchHandlers touch_;
  KeyHandlers keys_;
  WheelHandler wheel_;
};

}  // namespace engine
