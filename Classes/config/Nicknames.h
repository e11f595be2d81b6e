#pragma once

#include <string>

// The names under which computer players sit at the offline table.
namespace config {

constexpr int getTotalSysNames() { return 1041; }
// An index outside the list gives the nearest name.
std::string getSysName(int index);

}  // namespace config
