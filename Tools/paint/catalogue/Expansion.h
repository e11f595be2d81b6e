#pragma once

#include <string>
#include <vector>

namespace paint {

using Words = std::vector<std::string>;

// Turns one line that holds lists ({a,b} or {1..9}) into one line for each member of the family. Lists in the first
// word multiply, and $1, $2… repeat their items; a list in a later word goes in step with them.
std::vector<Words> expand(const Words& line);

}  // namespace paint
