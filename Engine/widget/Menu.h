#pragma once

#include <vector>

#include "Engine/scene/Layer.h"
#include "Engine/widget/MenuItem.h"

namespace engine {

// Presses the item under the finger, among its children, and activates it on release. A new menu stands at the window's
// centre, passes on its colour and opacity, and swallows the touches that land on an item. It ignores touches while it
// is not shown, and where a scroll view has cut it off.
class Menu : public Layer {
 public:
  Menu();

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // The topmost visible, enabled item at a point of the window.
  MenuItem* itemAt(Vec2 location) const;
  MenuItem* selectedItem() const { return selected_; }
  // Lets go of the pressed item without activating it.
  void clearSelection() { selectItem(nullptr); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  void onExit() override;
  // Its items do.
  bool reactsToTouch() const override { return false; }

 private:
  void selectItem(MenuItem* item);

  RefPtr<MenuItem> selected_;
  bool enabled_ = true;
};

// An autoreleased menu that stands at (0, 0), so that its items are placed as if they were its parent's children.
Menu* menuAtOrigin(const std::vector<MenuItem*>& items = {});

}  // namespace engine
