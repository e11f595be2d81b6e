/*
 * Maps a play type to its display name and to a dash-led suffix; a type outside the range gives
 * empty text, without a bare dash.
 */
#include "offline/OfflineVariants.h"

#include <array>

#include "records/PlayType.h"

namespace offline {

std::string variantName(int playType) {
  static constexpr std::array<const char*, 3> Names{"开点发4", "大王二杀一", "6副牌够级"};
  if (playType < OfflinePlayType::FourDecks || playType > OfflinePlayType::SixDecks) return "";
  return Names[playType];
}

std::string variantSuffix(int playType) {
  const std::string name = variantName(playType);
  return name.empty() ? name : "-" + name;
}

}  // namespace offline
