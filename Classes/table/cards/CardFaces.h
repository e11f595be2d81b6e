#pragma once

#include "Engine/scene/SpriteFrame.h"
#include "ui/View.h"

// The faces of the 54 kinds of card, each painted once from the parts of the card sheet into one picture: the blank
// with its value and small suit. The centre marks and the tribute mark are painted beside them. A card of the table
// then draws as one picture, and its centre mark as a second while no card covers it, where it took four or five: a
// six-deck hand of 54 cards hands the renderer some 60 pictures in each frame of the deal rather than 250, and all of
// them from one texture, as the card sheet's were.
//
// A table has them painted as it opens, at the detail at which the window draws a card at its largest, and they are
// kept for the tables that follow. Until then, and where OpenGL cannot paint them, a card is put together from its
// parts.
class CardFaces {
 public:
  // Paints them in the next frame, while `owner` is on the scene: a table opens in a long frame, over which the card
  // sheet that it asks for is read, and deals its first card a frame later.
  static void paintSoon(Node& owner, float pixelsPerUnit);
  // Paints them now, unless they are there at this detail already. False when OpenGL cannot.
  static bool paint(float pixelsPerUnit);
  // The face of a card, named after the blank that it is painted on; null while there is none.
  static engine::SpriteFrame* face(int cardId);
  // The painted picture of one of Card::marksOverFace(), by its order there, under the name of its frame of the card
  // sheet; null while the faces are not there.
  static engine::SpriteFrame* mark(size_t index);
  // The size of the picture, in pixels; nothing before it is done.
  static Size pixelSize();
  // Lets go of them.
  static void forget();
};
