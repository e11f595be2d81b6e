#pragma once

#include <functional>

struct QVACCOUNTINFO;

// Changes the account that the device remembers under the player's id, and saves it. False when there is none.
bool updateRememberedAccount(const std::function<void(QVACCOUNTINFO&)>& change);
