#pragma once

#include "Engine/scene/Layer.h"

// The hall's stack of layers, from the bottom up. Which of two dialogs covers the other follows from their layers, not
// from the order in which they were opened. The layers are children of the hall for all its life.
class HomeLayerManager {
 public:
  void initialize(engine::Node* hall);

  engine::Layer* backgroundLayer = nullptr;
  engine::Layer* pageLayer = nullptr;
  engine::Layer* spareLayer1 = nullptr;
  engine::Layer* userCenterLayer = nullptr;
  engine::Layer* hornLayer = nullptr;
  engine::Layer* helpLayer = nullptr;
  engine::Layer* taskLayer = nullptr;
  engine::Layer* guideLayer = nullptr;
  engine::Layer* rankLayer = nullptr;
  engine::Layer* familyLayer = nullptr;
  engine::Layer* attachedGameLayer = nullptr;
  engine::Layer* spareLayer2 = nullptr;
  engine::Layer* shopLayer = nullptr;
  engine::Layer* exchangeLayer = nullptr;
  engine::Layer* sideGameLayer = nullptr;
  engine::Layer* signLayer = nullptr;
  engine::Layer* loginLayer = nullptr;
  engine::Layer* dialogLayer = nullptr;  // For every dialog that has no layer of its own.
  engine::Layer* realNameLayer = nullptr;
  engine::Layer* awardHostLayer = nullptr;
  engine::Layer* tipLayer = nullptr;

 private:
  static engine::Layer* createLayer(engine::Node* parent);
};
