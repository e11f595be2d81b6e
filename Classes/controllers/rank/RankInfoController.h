#pragma once

#include <cstdint>
#include <optional>

#include "controllers/BaseController.h"

// The rank lists: the hall's two lists and that of the phone-credit match, each fetched whole and then shown a page
// at a time while it is fresh, and the card of a player picked in a list.
class RankInfoController : public BaseController {
 public:
  RankInfoController();

 private:
  void onGetRankInfo(int rankType);
  void doGetRankInfo(int rankType);
  void doGetRankPage(std::optional<int> page);
  void doGetMobileFeeRank(std::optional<int> page);
  void doGetPlayerInfo(int64_t userId);

  // Set when a list that expired is fetched again for a page, so that the player stays on it.
  bool keepPage_ = false;
};
