#pragma once

#include <functional>
#include <vector>

#include "ui/View.h"

class Seat;

// The six seats of a private room's lobby, in seat order.
class SeatSelectLayer : public Layer, public EventWrapper {
 public:
  static SeatSelectLayer* create() { return build<SeatSelectLayer>(); }
  bool init();

  const std::vector<RefPtr<Seat>>& seats() const { return seats_; }
  // The window's box that the seats' readiness marks keep clear of.
  void keepReadyMarksClearOf(const std::function<Rect()>& corner);

 private:
  std::vector<RefPtr<Seat>> seats_;
};
