/*
 * Builds the table in two steps: first the layers, then their contents through virtual hooks that
 * a derived table overrides.
 */
#include "DDZ/table/DDZGame.h"

#include "DDZ/table/anim/DDZAnimDeal.h"
#include "Engine/scene/Placing.h"
#include "util/PromptText.h"
#include "util/WindowUtil.h"

using namespace engine;

bool DDZGame::init() {
  if (!ModalLayer::init()) return false;
  initLayers();
  initView();
  return true;
}

Layer* DDZGame::createLayer() { return add(this, make<Layer>()); }

void DDZGame::initLayers() {
  // The order of this list is the order in which the layers are added to the table.
  for (RefPtr<Layer>* layer :
       {&layerBackground, &layerCard, &layerRole, &layerClock, &layerMenu, &layerChat, &layerAnimation, &layerResult,
        &layerRozaze, &layerDozez, &layerDialog, &layerSpare, &layerHorn, &layerPanel}) {
    *layer = createLayer();
  }
}

void DDZGame::initView() {
  // The hooks need the layers to exist. Hooks that share a layer add to it in this order.
  initBackground();
  initCard();
  initRole();
  initChat();
  initClock();
  initMenu();
  initAnimation();
  initResult();
  initRozaze();
  initDialog();
  initHorn();
  initExpresstion();
}

void DDZGame::initBackground() { add(layerBackground, DDZBackgroundLayer::create()); }

void DDZGame::tip(const std::string& text) {
  if (!text.empty()) PromptText(this, 300 * win::scaleY, text, 3);
}
