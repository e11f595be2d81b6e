/*
 * Turns presses into a change of look and a callback. A Menu, or the item's own listener, calls
 * select(), unselect() and activate(). The subclasses override these and call the base versions,
 * which keep the flags and choose the visible look. A ToggleItem passes presses on to its current
 * state, whose own callback is not called.
 */
#include "Engine/widget/MenuItem.h"

#include "Engine/action/Actions.h"
#include "Engine/widget/Menu.h"
#include "Engine/widget/Reach.h"

namespace engine {
namespace {

constexpr float SwollenScale = 1.2f;
constexpr float SwellSeconds = 0.1f;
constexpr Color DisabledTextColor{126, 126, 126};

}  // namespace

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
  setAnchor(anchors::Center);
  setCascadesColor(true);
  setCascadesOpacity(true);
}

MenuItem::MenuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback) : MenuItem(std::move(callback)) {
  setNormalLook(normal);
  setPressedLook(pressed);
  setDisabledLook(disabled);
}

void MenuItem::setNormalLook(Node* look) {
  replaceLook(normal_, look);
  if (look) setSize(look->size());
}

void MenuItem::setPressedLook(Node* look) { replaceLook(pressed_, look); }
void MenuItem::setDisabledLook(Node* look) { replaceLook(disabled_, look); }

void MenuItem::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  showLook();
}

void MenuItem::select() {
  selected_ = true;
  showLook();
}

void MenuItem::unselect() {
  selected_ = false;
  showLook();
}

void MenuItem::activate() {
  if (!enabled_) return;
  // The callback may remove the item from its parent, which could otherwise destroy it while this
  // call is running.
  keepForFrame();
  // A copy, because the callback may replace itself.
  const MenuCallback callback = callback_;
  callback(this);
}

void MenuItem::onEnter() {
  // The parent decides who handles touches, and is known only on entering. The listener is made
  // once and then switched on or off, so an item moved from a plain node into a Menu does not
  // answer twice.
  const bool isAlone = !dynamic_cast<Menu*>(parent()) && !dynamic_cast<ToggleItem*>(parent());
  if (isAlone && !ownListener_) takeTouchesAlone();
  if (ownListener_) ownListener_->setEnabled(isAlone);
  Node::onEnter();
}

void MenuItem::replaceLook(RefPtr<Node>& slot, Node* look) {
  // The slot takes the new look first, so the test below sees the final state: a node set again,
  // or still used by another slot, is not removed.
  const RefPtr<Node> old = std::exchange(slot, look);
  // One node may serve as several looks.
  if (old && old != normal_ && old != pressed_ && old != disabled_) old->removeFromParent();
  if (look && look->parent() != this) {
    look->setAnchor(anchors::BottomLeft);
    addChild(look);
  }
  showLook();
}

void MenuItem::showLook() {
  // Disabled wins over pressed. A pressed item without a pressed look falls back to the normal
  // one.
  const Node* wanted = !enabled_ ? disabled_ : selected_ ? pressed_ : normal_;
  if (!wanted) wanted = normal_;
  for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
    if (look) look->setVisible(look == wanted);
  }
}

void MenuItem::takeTouchesAlone() {
  const auto follow = [this](const Touch& touch) {
    const bool isUnderFinger = enabled_ && canReach(*this, touch.location);
    // Acts only on a change, so a finger moving within a LabelItem does not restart its swelling.
    if (isUnderFinger != selected_) isUnderFinger ? select() : unselect();
  };
  ownListener_ = listenToTouches({
      .began =
          [this](const Touch& touch) {
            if (!enabled_ || !canReach(*this, touch.location)) return false;
            select();
            return true;
          },
      .moved = follow,
      .ended =
          [this](const Touch&) {
            // False if the finger had slid off before it was lifted, and then nothing is
            // activated.
            if (!selected_) return;
            unselect();
            if (isShown()) activate();
          },
      .cancelled = [this](const Touch&) { unselect(); },
      .swallows = true,
  });
}

LabelItem::LabelItem(TextNode* label, MenuCallback callback) : MenuItem(std::move(callback)), label_(label) {
  label_->setAnchor(anchors::Center);
  addChild(label_);
  // The same text again, for the sake of the size and the centring that setText() does.
  setText(label_->text());
}

void LabelItem::setText(std::string text) {
  label_->setText(std::move(text));
  setSize(label_->size());
  label_->setPosition(center());
}

void LabelItem::setEnabled(bool enabled) {
  // Without this, disabling twice would store the grey as the enabled colour, and the real one
  // would be lost.
  if (enabled == isEnabled()) return;
  if (!enabled) enabledColor_ = label_->color();
  label_->setColor(enabled ? enabledColor_ : DisabledTextColor);
  MenuItem::setEnabled(enabled);
}

void LabelItem::select() {
  MenuItem::select();
  swell(SwollenScale);
}

void LabelItem::unselect() {
  MenuItem::unselect();
  swell(1);
}

void LabelItem::swell(float scale) {
  // After a quick tap the swelling may still be running, and would compete with the shrinking.
  label_->stopAllActions();
  label_->runAction(act::scaleTo(SwellSeconds, scale));
}

ToggleItem::ToggleItem(const std::vector<MenuItem*>& states, MenuCallback callback)
    : MenuItem(std::move(callback)), states_(states.begin(), states.end()) {
  for (MenuItem* state : states_) addChild(state);
  setIndex(0);
}

void ToggleItem::setIndex(int index) {
  if (index < 0 || index >= std::ssize(states_)) return;
  // The state that is left must be released before index_ moves, or it would still look pressed
  // when its turn comes again.
  currentItem()->unselect();
  index_ = index;
  for (MenuItem* state : states_) state->setVisible(state == currentItem());
  setSize(currentItem()->size());
  currentItem()->setPosition(center());
}

void ToggleItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  for (MenuItem* state : states_) state->setEnabled(enabled);
}

void ToggleItem::select() {
  MenuItem::select();
  currentItem()->select();
}

void ToggleItem::unselect() {
  MenuItem::unselect();
  currentItem()->unselect();
}

void ToggleItem::activate() {
  // Moves on before the callback, which therefore reads the new index. With three states, index 2
  // goes to (2 + 1) % 3 = 0.
  if (isEnabled()) setIndex((index_ + 1) % static_cast<int>(states_.size()));
  MenuItem::activate();
}

MenuItem* menuItem(Node* normal, Node* pressed, MenuCallback callback) {
  return menuItem(normal, pressed, nullptr, std::move(callback));
}

MenuItem* menuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback) {
  return make<MenuItem>(normal, pressed, disabled, std::move(callback));
}

MenuItem* touchArea(Size size, MenuCallback callback) {
  auto* item = make<MenuItem>(std::move(callback));
  // There is no normal look to give it a size.
  item->setSize(size);
  return item;
}

LabelItem* labelItem(TextNode* label, MenuCallback callback) { return make<LabelItem>(label, std::move(callback)); }

ToggleItem* toggleItem(const std::vector<MenuItem*>& states, MenuCallback callback) {
  return make<ToggleItem>(states, std::move(callback));
}

}  // namespace engine
