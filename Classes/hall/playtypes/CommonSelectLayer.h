#pragma once

#include <map>

#include "ui/View.h"
#include "util/ModalLayer.h"

// The play types that do not fit on the home page, each a tall picture with how many play it. Picking one makes it
// the home page's "more" tile, and enters its only room or opens its list; a tap elsewhere closes the layer.
class CommonSelectLayer : public util::ModalLayer, public EventWrapper {
 public:
  static CommonSelectLayer* create() { return build<CommonSelectLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void initView();
  void updateRoomCount();
  void selectRoomHandle(int roomType);
  static void checkOutRoom(int roomType);
  void exitSceneAnimation();
  void release();
  float pictureScale() const { return win::scaleFit * win::scaleExtra * 0.8f; }

  RefPtr<Node> background_;
  RefPtr<Node> content_;
  std::map<int, RefPtr<Sprite>> pictures_;
  std::map<int, RefPtr<Node>> areas_;
  int pressedType_ = 0;
  bool highlighted_ = false;
  bool closing_ = false;
};
