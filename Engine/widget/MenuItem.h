#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "Engine/scene/TextNode.h"

namespace engine {

class MenuItem;

// What a tap does: a function of the item, a function of nothing, or null.
class MenuCallback {
 public:
  MenuCallback(std::nullptr_t = nullptr) {}
  template <std::invocable<MenuItem*> Function>
  MenuCallback(Function function) : function_(std::move(function)) {}
  template <std::invocable Function>
  MenuCallback(Function function) {
    if (std::function<void()> plain = std::move(function)) function_ = [plain](MenuItem*) { plain(); };
  }

  void operator()(MenuItem* sender) const {
    if (function_) function_(sender);
  }

 private:
  std::function<void(MenuItem*)> function_;
};

// A button, anchored at its centre, that shows one of three looks or none, and passes on its colour and opacity.
// In a Menu it is pressed through the menu. Anywhere else it takes touches itself, as a menu of one would.
class MenuItem : public Node {
 public:
  explicit MenuItem(MenuCallback callback = {});
  MenuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);

  // A look is any node. It keeps its position and is anchored at its bottom-left corner. The normal look gives the item
  // its size, and stands in for one that is null.
  Node* normalLook() const { return normal_; }
  Node* pressedLook() const { return pressed_; }
  Node* disabledLook() const { return disabled_; }
  void setNormalLook(Node* look);
  void setPressedLook(Node* look);
  void setDisabledLook(Node* look);

  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);

  // Selected means pressed: the finger is on it, or a view holds it down, as a tab.
  bool isSelected() const { return selected_; }
  virtual void select();
  virtual void unselect();
  // Calls back, unless disabled.
  virtual void activate();

  void onEnter() override;
  bool reactsToTouch() const override { return enabled_; }

 private:
  void replaceLook(RefPtr<Node>& slot, Node* look);
  void showLook();
  void takeTouchesAlone();

  MenuCallback callback_;
  RefPtr<Node> normal_;
  RefPtr<Node> pressed_;
  RefPtr<Node> disabled_;
  RefPtr<InputListener> ownListener_;
  bool enabled_ = true;
  bool selected_ = false;
};

// A text that swells while it is pressed, and is grey while disabled.
class LabelItem : public MenuItem {
 public:
  LabelItem(TextNode* label, MenuCallback callback);

  TextNode* textNode() const { return label_; }
  void setText(std::string text);

  void setEnabled(bool enabled) override;
  void select() override;
  void unselect() override;

 private:
  void swell(float scale);

  RefPtr<TextNode> label_;
  Color enabledColor_;
};

// Shows one of several items. A tap moves on to the next one and then calls back.
class ToggleItem : public MenuItem {
 public:
  ToggleItem(const std::vector<MenuItem*>& states, MenuCallback callback);

  int index() const { return index_; }
  // Does not call back.
  void setIndex(int index);
  MenuItem* currentItem() const { return states_[index_]; }

  void setEnabled(bool enabled) override;
  void select() override;
  void unselect() override;
  void activate() override;

 private:
  std::vector<RefPtr<MenuItem>> states_;
  int index_ = 0;
};

// Autoreleased items:
//
//   add(box_, menuItem(sprite("ok.png"), sprite("ok_down.png"), [this] { confirm(); })).at(350, 60);
MenuItem* menuItem(Node* normal, Node* pressed, MenuCallback callback = {});
MenuItem* menuItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);
// Shows nothing.
MenuItem* touchArea(Size size, MenuCallback callback);
LabelItem* labelItem(TextNode* label, MenuCallback callback);
ToggleItem* toggleItem(const std::vector<MenuItem*>& states, MenuCallback callback);

}  // namespace engine
