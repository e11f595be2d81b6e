#pragma once

#include "offline/OfflinePopup.h"
#include "records/Offline.h"

// The purchase of the pack in which an offline prop is sold. It asks the player to log in first, or to top up.
class OfflinePropBuy : public OfflinePopup {
 public:
  static OfflinePropBuy* create(const QVOFFLINEPROP& prop);
  bool init(const QVOFFLINEPROP& prop);

 private:
  void onBuy();

  QVOFFLINEPROP prop_;
  QVOFFLINEBUY buy_;
};
