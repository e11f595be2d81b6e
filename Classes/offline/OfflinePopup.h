#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

// What every offline pop-up shares: a shaded window, a box at its centre, and three ways out. The back key closes it
// silently; its cross and a touch that ends outside the box close it with the click.
//
// Inside `container` positions are design units from the box's centre.
class OfflinePopup : public util::ModalLayer, public EventWrapper {
 public:
  bool init();
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  // The container at the window's centre, and the box in it.
  void initBox(Size size, float scale = win::scaleFit * win::scaleExtra);
  void addCloseButton(Vec2 position);
  // A title of the offline look, anchored at its bottom centre.
  Label* addTitle(const std::string& text, float y);

  // Where a touch must end for the pop-up to stay. The box, unless a subclass says otherwise.
  virtual bool keepsTouch(Vec2 location) const;
  // Closes unless a subclass says otherwise.
  virtual void onTouchBlank();
  virtual void close() { removeFromParent(); }

  RefPtr<Node> container;
  RefPtr<NineSlice> box;

 private:
  bool touchBeganInside_ = false;
};
