#pragma once

#include <filesystem>
#include <vector>

#include "catalogue/Catalogue.h"

namespace paint {

// Makes what is new, changed or missing, on all cores, and removes what the catalogue no longer lists. What is up to
// date is noted in FOLDER.stamps. Throws one error that has a line for each fault.
void updatePackage(const std::vector<Entry>& catalogue, const std::filesystem::path& sources,
                   const std::filesystem::path& folder);

}  // namespace paint
