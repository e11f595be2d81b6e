#pragma once

#include "Tests/support/ViewFixture.h"

// A ViewFixture for a Gouji table, at the size of a phone held sideways.
class TableFixture : public ViewFixture {
 public:
  // The seat, as the screen numbers them, whose head lies nearest to a point of the window.
  static int nearestSeat(engine::Vec2 point);

 protected:
  explicit TableFixture(engine::Size size = {1280, 720});

  static void send(const std::string& event, engine::Payload payload = {}) {
    engine::events().dispatch(event, std::move(payload));
  }
};
