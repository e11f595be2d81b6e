#pragma once

#include <string>
#include <vector>

#include "records/Horn.h"

// The player's own horn message.
namespace config {

// Its sender.
QVHORNCOMMONINFO getMyHornCommonInfo();

// The uses that are offered for it, and their captions in the same order.
inline std::vector<int> getUseHornType() { return {4, 1}; }
inline std::vector<std::string> getUseHornDes() { return {"炫耀个人战绩", "分享红包口令"}; }

}  // namespace config
