/*
 * Puts one shared spinner over the scene, taking it off its old parent first, and detaches it when
 * its scene exits.
 */
#include "ui/overlays/LoadingLayer.h"

#include "ui/overlays/Spinner.h"

LoadingLayer::LoadingLayer() {
  spinner_ = add(this, make<Spinner>());
  listenToBackKey([] {});
}

void LoadingLayer::show(float yOffset) {
  hide();
  place(spinner_).centered(0, yOffset);
  showOnScene(this, TopZ);
}

void LoadingLayer::onExit() {
  Layer::onExit();
  hide();
}
