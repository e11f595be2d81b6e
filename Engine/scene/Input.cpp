/*
 * Keeps one touch at a time with the listeners that claimed it, and one receiver that has the
 * keyboard. A touch down asks the scene's listeners from the top, and only those that accept it
 * hear of its moves and its end. The wheel and keys look the listeners up afresh each time, but
 * while a receiver has the focus no key reaches them.
 */
#include "Engine/scene/Input.h"

#include <algorithm>

#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"

namespace engine {

void Input::touchDown(Vec2 location) {
  // A touch still in progress ends as cancelled before new claims are gathered.
  cancelTouch();
  if (focus_ && !focus_->textArea().contains(location)) setFocus(nullptr);
  const Touch touch{location, location, location};
  touch_ = touch;
  for (InputListener* listener : listenersFromTop()) {
    if (!listener->hearsTouches() || !listener->touch_.began(touch)) continue;
    claims_.emplace_back(listener);
    // Swallowing counts only for a listener that has claimed the touch; one that declined lets it
    // pass on down.
    if (listener->isSwallowing()) break;
  }
}

void Input::touchMove(Vec2 location) {
  if (!touch_ || touch_->location == location) return;
  touch_->previous = std::exchange(touch_->location, location);
  tell(claims_, &TouchHandlers::moved, *touch_);
}

void Input::touchUp(Vec2 location) {
  if (!touch_) return;
  touch_->previous = std::exchange(touch_->location, location);
  finishTouch(&TouchHandlers::ended);
}

void Input::cancelTouch() {
  if (touch_) finishTouch(&TouchHandlers::cancelled);
}

void Input::finishTouch(TouchHandler handler) {
  // Touch and claims are both cleared before any handler runs, so a handler that cancels or starts
  // a touch does not end this one twice.
  tell(std::exchange(claims_, {}), handler, *std::exchange(touch_, std::nullopt));
}

// The claims come by value: handlers may change the member list meanwhile, and the references keep
// the listeners alive. Listening is asked anew for each, as an earlier handler may have stopped
// it.
void Input::tell(std::vector<RefPtr<InputListener>> claims, TouchHandler handler, Touch touch) {
  for (InputListener* listener : claims) {
    if (listener->isListening() && listener->touch_.*handler) (listener->touch_.*handler)(touch);
  }
}

void Input::turnWheel(const Wheel& wheel) {
  for (InputListener* listener : listenersFromTop()) {
    if (!listener->isListening()) continue;
    const Node* owner = listener->owner();
    if (listener->wheel_ && listener->wheel_(wheel)) return;
    // A shown barrier under the pointer stops the wheel even when its own handler declined it.
    if (owner->isBarrier() && owner->isShown() && owner->contains(wheel.location)) return;
  }
}

void Input::keyDown(Key key, bool isRepeat) {
  if (focus_) {
    // Back is held from the receiver here; its release ends the focus.
    if (key != Key::Back) focus_->pressEditKey(key);
  } else if (!isRepeat) {
    sendKey(key, &KeyHandlers::pressed);
  }
}

void Input::keyUp(Key key) {
  if (!focus_) {
    sendKey(key, &KeyHandlers::released);
  } else if (key == Key::Back) {
    setFocus(nullptr);
  }
}

void Input::sendKey(Key key, std::function<void(KeyEvent&)> KeyHandlers::*handler) {
  KeyEvent event{key};
  for (InputListener* listener : listenersFromTop()) {
    if (listener->isListening() && listener->keys_.*handler) (listener->keys_.*handler)(event);
    if (event.stopped) return;
  }
}

void Input::typeText(std::string_view text) {
  if (focus_) focus_->insertText(text);
}

void Input::composeText(std::string_view text) {
  if (focus_) focus_->setComposition(text);
}

void Input::setFocus(TextReceiver* receiver) {
  if (focus_ == receiver) return;
  // The focus has already moved when the previous receiver is told, so it sees the new state.
  if (TextReceiver* previous = std::exchange(focus_, receiver)) previous->onFocusLost();
}

void Input::dropFocus(TextReceiver* receiver) {
  if (focus_ == receiver) focus_ = nullptr;
}

std::vector<Node*> Input::claimants() const {
  std::vector<Node*> nodes;
  for (const InputListener* listener : claims_) {
    if (listener->owner()) nodes.push_back(listener->owner());
  }
  return nodes;
}

// The listeners of one node keep the order in which they were added.
std::vector<RefPtr<InputListener>> Input::listenersFromTop() const {
  std::vector<RefPtr<InputListener>> listeners;
  if (Scene* scene = stage().scene()) {
    // Each node's listeners go in backwards because the whole list is reversed below: nodes with
    // (1, 2) and then (3) collect as 2, 1, 3 and end as 3, 1, 2.
    scene->walk(
        [&](Node& node) { listeners.insert(listeners.end(), node.listeners_.rbegin(), node.listeners_.rend()); });
  }
  std::reverse(listeners.begin(), listeners.end());
  return listeners;
}

Input& input() { return immortal<Input>(); }

}  // namespace engine
