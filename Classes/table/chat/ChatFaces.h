#pragma once

#include <string>

#include "ui/View.h"

// What the chat layers share: which bubble a screen seat gets, the animated chat faces, and who spoke.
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

// User ids travel in int values as their low 32 bits. The speaker is me or a player seated at the table whose id ends
// so; otherwise the value widened.
uint64_t speaker(const Value& userId);
bool isUser(uint64_t user, const Value& userId);

}  // namespace chatface
