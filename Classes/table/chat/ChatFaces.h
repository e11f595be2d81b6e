#pragma once

#include <string>

#include "ui/View.h"

// What the two chat layers share: which bubble a screen seat gets, and the animated chat faces.
namespace chatface {

struct BubbleChoice {
  int type;
  bool mirrored;
  Vec2 offset;
};
BubbleChoice bubbleFor(int screenSeat);

// Ordinary and member faces; every other id is a phrase or nothing.
bool isFace(int id);
// A sprite that plays the face's frames for ever, or null for an id that is no face.
Sprite* createFace(int id);
// The sound of a member face, or "".
std::string faceSound(int id);

}  // namespace chatface
