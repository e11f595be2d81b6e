#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);
// 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);
uint32_t crc32(std::string_view bytes);
std::string toHex(std::string_view bytes);

}  // namespace engine
