#pragma once

#include <string>

#include "Engine/scene/Layer.h"
#include "util/EventWrapper.h"
#include "util/ModalLayer.h"

// The Dou Di Zhu table's frame: fourteen layers, from the backdrop up to the expression panel, and the fixed order in
// which the table fills them. It holds no game.
class DDZGame : public util::ModalLayer {
 public:
  bool init();
  // A toast over the table; an empty text shows nothing.
  void tip(const std::string& text);

 protected:
  virtual void initBackground();
  virtual void initRole() {}
  virtual void initCard() {}
  virtual void initClock() {}
  virtual void initMenu() {}
  virtual void initAnimation() {}
  virtual void initResult() {}
  virtual void initRozaze() {}
  virtual void initDialog() {}
  virtual void initHorn() {}
  virtual void initChat() {}
  virtual void initExpresstion() {}

  void initLayers();
  void initView();
  engine::Layer* createLayer();

  engine::RefPtr<engine::Layer> layerBackground;
  engine::RefPtr<engine::Layer> layerCard;
  engine::RefPtr<engine::Layer> layerRole;
  engine::RefPtr<engine::Layer> layerClock;
  engine::RefPtr<engine::Layer> layerMenu;
  engine::RefPtr<engine::Layer> layerChat;
  engine::RefPtr<engine::Layer> layerAnimation;
  engine::RefPtr<engine::Layer> layerResult;
  engine::RefPtr<engine::Layer> layerRozaze;
  engine::RefPtr<engine::Layer> layerDozez;
  engine::RefPtr<engine::Layer> layerDialog;
  engine::RefPtr<engine::Layer> layerSpare;
  engine::RefPtr<engine::Layer> layerHorn;
  engine::RefPtr<engine::Layer> layerPanel;
};
