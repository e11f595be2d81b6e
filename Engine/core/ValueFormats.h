#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Value.h"

namespace engine {

// Malformed or absurdly deep input gives a null value.
Value parseJson(std::string_view text);
Value parsePropertyList(std::string_view xml);

// Reads a file of either format, told apart by its content.
Value readValueFile(const std::string& path);

std::string toJson(const Value& value);

}  // namespace engine
