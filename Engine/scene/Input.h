#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Listeners.h"

namespace engine {

// What takes the keyboard: an edit box. It must give the focus up before it is destroyed.
class TextReceiver {
 public:
  virtual ~TextReceiver() = default;

  // Typed, composed or pasted text.
  virtual void insertText(std::string_view text) = 0;
  // What the input method shows until the player picks a word; empty when it has finished.
  virtual void setComposition(std::string_view text) = 0;
  // Any key but Back, which ends the focus. Repeats while held.
  virtual void pressEditKey(Key key) = 0;
  virtual void onFocusLost() = 0;
  // In window coordinates. A touch outside ends the focus before any listener hears of it.
  virtual Rect textArea() const = 0;
};

// Hands touches, keys, the wheel and text to the running scene. The window feeds it, and so do tools and tests.
class Input {
 public:
  void touchDown(Vec2 location);
  void touchMove(Vec2 location);
  void touchUp(Vec2 location);
  void cancelTouch();
  void turnWheel(const Wheel& wheel);
  void keyDown(Key key, bool isRepeat = false);
  void keyUp(Key key);
  void typeText(std::string_view text);
  void composeText(std::string_view text);

  // Moves the keyboard's focus, telling the receiver that had it. Null takes it away.
  void setFocus(TextReceiver* receiver);
  // Takes the focus from this receiver, if it has it, without telling it.
  void dropFocus(TextReceiver* receiver);
  TextReceiver* focus() const { return focus_; }

  // The nodes that claimed the touch in progress, topmost first.
  std::vector<Node*> claimants() const;

 private:
  using TouchHandler = std::function<void(const Touch&)> TouchHandlers::*;

  std::vector<RefPtr<InputListener>> listenersFromTop() const;
  static void tell(std::vector<RefPtr<InputListener>> claims, TouchHandler handler, Touch touch);
  void finishTouch(TouchHandler handler);
  void sendKey(Key key, std::function<void(KeyEvent&)> KeyHandlers::*handler);

  std::optional<Touch> touch_;
  std::vector<RefPtr<InputListener>> claims_;
  TextReceiver* focus_ = nullptr;
};

Input& input();

}  // namespace engine
