#pragma once

#include <optional>

#include "models/rewards/TaskModel.h"

// The unfinished task of playing or winning that needs the fewest games; nothing when that one has no reward.
std::optional<TaskProfile> nearestRewardedTask();
