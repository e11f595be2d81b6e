#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Clock.h"
#include "Tests/support/AppFixture.h"
#include "app/Application.h"
#include "models/user/UserModel.h"

// The application with a player logged in.
class ModelFixture : public AppFixture {
 protected:
  static constexpr uint64_t Me = 5'000'000'001;

  ModelFixture() { app->userModel->setMyUserId(Me); }

  // Moves the device clock, and no timer.
  static void passSeconds(int seconds) {
    engine::clock::simulate(engine::clock::nowMillis() + seconds * int64_t{1000});
  }
};

// One field of every item, for comparing lists.
template <class Item, class Field>
auto each(const std::vector<Item>& items, Field field) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Field, Item>>> values;
  for (const Item& item : items) values.push_back(std::invoke(field, item));
  return values;
}
