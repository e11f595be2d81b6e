#pragma once

#include "ui/View.h"

// The room list of one room type under its column heads.
class RoomLayer : public Layer, public EventWrapper {
 public:
  explicit RoomLayer(int roomType) : roomType_(roomType) {}
  static RoomLayer* create(int roomType) { return build<RoomLayer>(roomType); }
  bool init();

 private:
  int roomType_;
};
