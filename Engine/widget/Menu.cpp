/*
 * Follows one finger from press to release and keeps the item under it in selected_. All changes
 * of that item go through selectItem(), which pairs each select() with an unselect(). A touch is
 * claimed only if it begins on an enabled item, but may then slide to another or off them all.
 */
#include "Engine/widget/Menu.h"

#include "Engine/widget/Reach.h"

namespace engine {

Menu::Menu() {
  setPosition(center());
  setCascadesColor(true);
  setCascadesOpacity(true);
  setTouchEnabled(true);
}

MenuItem* Menu::itemAt(Vec2 location) const {
  MenuItem* topmost = nullptr;
  for (Node* child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    // Later children win, as they are drawn over earlier ones.
    if (item && item->isEnabled() && canReach(*item, location)) topmost = item;
  }
  return topmost;
}

bool Menu::onTouchBegan(const Touch& touch) {
  clearSelection();
  if (enabled_) selectItem(itemAt(touch.location));
  return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) { selectItem(itemAt(touch.location)); }

void Menu::onTouchEnded(const Touch&) {
  const RefPtr<MenuItem> item = selected_;
  clearSelection();
  // The item may have been taken away while the finger was down.
  if (item && enabled_ && item->parent() == this && item->isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) { clearSelection(); }

void Menu::onExit() {
  clearSelection();
  Layer::onExit();
}

void Menu::selectItem(MenuItem* item) {
  if (item == selected_) return;
  // selected_ changes first, and `old` keeps the previous item alive through its unselect().
  if (const RefPtr<MenuItem> old = std::exchange(selected_, item)) old->unselect();
  if (item) item->select();
}

Menu* menuAtOrigin(const std::vector<MenuItem*>& items) {
  auto* menu = make<Menu>();
  menu->setPosition(0, 0);
  for (MenuItem* item : items) menu->addChild(item);
  return menu;
}

}  // namespace engine
