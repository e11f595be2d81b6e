#pragma once

#include <string>

// Overrides that a developer makes on the device.
namespace developer {

// The web API's base address: the override, or else the setting.
std::string getServerHost();
// The following web requests go there; "" removes the override.
void setServerHost(const std::string& host);

// Whether a player's information shows the credit score.
bool isOpenCredit();
void setOpenCredit(bool on);

}  // namespace developer
