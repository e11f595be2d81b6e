/*
 * Turns its picture by 6 degrees a frame from the time it enters the scene, so a full turn takes
 * 60 frames.
 */
#include "ui/overlays/Spinner.h"

#include <cmath>

Spinner::Spinner() {
  add(this, sprite("bg/bg_loading.png"));
  setScale(win::scaleFit);
}

void Spinner::onEnter() {
  Node::onEnter();
  schedule(&Spinner::turn);
}

void Spinner::turn() {
  constexpr float DegreesPerFrame = 6;
  setRotation(std::fmod(rotation() + DegreesPerFrame, 360.f));
}
