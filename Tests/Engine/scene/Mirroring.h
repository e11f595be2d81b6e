#pragma once

#include "Engine/scene/Sprite.h"

// The ways a picture is drawn mirrored: by its place, through the sign of its scale, or by its picture, along either
// side or both.
struct Mirroring {
  const char* name;
  engine::Vec2 sign;
  bool flippedX;
  bool flippedY;

  // Draws a sprite so, at the size of `scale`.
  void apply(engine::Sprite* sprite, engine::Vec2 scale) const {
    sprite->setScale(sign.x * scale.x, sign.y * scale.y);
    sprite->setFlippedX(flippedX);
    sprite->setFlippedY(flippedY);
  }
};

inline constexpr Mirroring Mirrorings[] = {
    {"as it is", {1, 1}, false, false},
    {"mirrored across", {-1, 1}, false, false},
    {"mirrored up", {1, -1}, false, false},
    {"turned half round", {-1, -1}, false, false},
    {"with its picture flipped across", {1, 1}, true, false},
    {"with its picture flipped up, mirrored across", {-1, 1}, false, true},
};
