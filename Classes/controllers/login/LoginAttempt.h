#pragma once

#include <string>

#include "records/Stored.h"

struct LoginResult;

// How one login was asked for.
struct LoginAttempt {
  LoginType type = kGuestLogin;
  std::string account;  // Both are empty unless the player typed them.
  std::string password;
};

// Puts the player whom the server has accepted in the place of the previous one: in the models, and in what the device
// remembers for the next start.
void adoptLogin(const LoginAttempt& attempt, const LoginResult& result);
