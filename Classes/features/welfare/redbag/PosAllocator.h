#pragma once

#include <map>
#include <random>

#include "Engine/core/Ref.h"
#include "ui/View.h"

// One place for a red bag: how many bags stand on it now.
struct REDBAGPOS {
  int index = 0;
  int used = 0;
  Vec2 pos;
};

// Spreads red bags over a grid of places and the inner corners between them, so that they overlap as little as
// possible: a free place at random while there is one, else any.
class PosAllocator : public engine::Ref {
 public:
  static PosAllocator* create(Rect rect, Size cell);
  void init(Rect rect, Size cell);

  REDBAGPOS allocatePos();
  // (0, 0) for an index without a place.
  Vec2 getPos(int index) const;
  void freeAllocatedPos(int index);
  void freeAllPoses();
  const std::map<int, REDBAGPOS>& places() const { return places_; }

 private:
  std::map<int, REDBAGPOS> places_;
  // Its own, so that drawing places reseeds no other random numbers.
  std::mt19937 random_{std::random_device{}()};
};
