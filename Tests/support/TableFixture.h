#pragma once

#include "Tests/support/ViewFixture.h"

// A ViewFixture for a Gouji table, at the size of a phone held sideways.
class TableFixture : public ViewFixture {
 protected:
  explicit TableFixture(engine::Size size = {1280, 720});

  static void send(const std::string& event, engine::Payload payload = {}) {
    engine::events().dispatch(event, std::move(payload));
  }
};
