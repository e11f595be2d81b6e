#pragma once

#include <filesystem>
#include <string>

namespace paint {

// Shows the pictures below a folder side by side, each over its name, to review a family at a glance. Only paths that
// contain the regular expression `filter` are shown.
void makeContactSheet(const std::filesystem::path& folder, const std::string& filter, const std::filesystem::path& out);

}  // namespace paint
