#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/core/Random.h"
#include "Tests/support/CardText.h"
#include "records/PlayType.h"
#include "records/Seat.h"

using namespace cardtext;
using testing::ElementsAre;
using testing::IsEmpty;

// Starts every test with the default rule switches and a known seed.
class RulesFixture : public testing::Test {
 protected:
  RulesFixture() {
    RuleCardPattern::reset();
    engine::random::seed(1);
  }
};
