#pragma once

#include "Tests/support/ViewFixture.h"

// A ViewFixture with the sheets and armatures that the splash loads for a Gouji table.
class TableFixture : public ViewFixture {
 protected:
  explicit TableFixture(engine::Size size = {1280, 720});

  static void send(const std::string& event, engine::Payload payload = {}) {
    engine::events().dispatch(event, std::move(payload));
  }
};
