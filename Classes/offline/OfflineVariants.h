#pragma once

#include <string>

// What the offline screens say of the three variants.
namespace offline {

// "开点发4", "大王二杀一" or "6副牌够级"; empty for anything else.
std::string variantName(int playType);
// The end of a click path: "-" and the name, or nothing.
std::string variantSuffix(int playType);

}  // namespace offline
