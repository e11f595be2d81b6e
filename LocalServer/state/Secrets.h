#pragma once

#include <string>

// Passwords and tokens are kept only as hashes.
namespace server {

// Salted and slow.
std::string hashPassword(const std::string& password);
bool isPasswordOf(const std::string& passwordHash, const std::string& password);

std::string newToken();
std::string hashToken(const std::string& token);

}  // namespace server
