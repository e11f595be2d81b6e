#pragma once

#include <cstdint>
#include <map>
#include <string>

class OfflineModel;

namespace server {

// Adds what a seat did in the hand that the model has just finished to its figures, under the keys of "/gameinfo":
// first and last places, points opened and stopped, declarations and their successes, burns, stifles and
// encirclements, given and suffered.
void countFeats(std::map<std::string, int64_t>& figures, const OfflineModel& model, int seat);

}  // namespace server
