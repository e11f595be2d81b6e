/*
 * Builds a pop-up whose ways out all end in close(), so a subclass can override that one method.
 * init() makes no box: initBox() must run before addCloseButton() and addTitle(), which add to its
 * container.
 */
#include "offline/OfflinePopup.h"

#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"

bool OfflinePopup::init() {
  if (!ModalLayer::init()) return false;
  listenToBackKey([this] { close(); });
  return true;
}

void OfflinePopup::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void OfflinePopup::initBox(Size size, float scale) {
  container = add(this, group()).at(win::center()).scale(scale).cascading();
  box = add(container, nineSlice("bg/dg_bg.png", size));
}

void OfflinePopup::addCloseButton(Vec2 position) {
  MenuItem* cross = LabelButton::createClickedGrayButton("button/btn_x.png", [this] {
    playClick();
    close();
  });
  closing::stack(cross);
  add(container, cross).at(position);
}

Label* OfflinePopup::addTitle(const std::string& text, float y) {
  return add(container, label(text, 36)).anchor(anchors::Bottom).at(0, y).color(palette::Mint);
}

// Before initBox() no touch is kept.
bool OfflinePopup::keepsTouch(Vec2 location) const { return box && box->contains(location); }

void OfflinePopup::onTouchBlank() {
  playClick();
  close();
}

bool OfflinePopup::onTouchBegan(const Touch& touch) {
  touchBeganInside_ = keepsTouch(touch.location);
  // Claims touches outside the box too, since those are the ones that may close it.
  return isVisible();
}

void OfflinePopup::onTouchEnded(const Touch& touch) {
  // Both ends must lie outside: a drag that starts in the box and is released beyond it leaves the
  // pop-up open.
  if (!touchBeganInside_ && !keepsTouch(touch.location)) onTouchBlank();
}
