#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Unpacks zlib or gzip data. Nothing when it is damaged, cut short or would outgrow `maxBytes`.
std::optional<std::string> inflate(std::string_view packed, size_t maxBytes);

// Unpacks a zip archive into a folder. Fails at an entry that would land outside it, and beyond `maxBytes` in all.
bool unzip(const std::string& archivePath, const std::string& folder, size_t maxBytes = size_t{512} << 20);

}  // namespace engine
