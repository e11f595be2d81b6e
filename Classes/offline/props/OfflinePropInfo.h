#pragma once

#include "offline/OfflinePopup.h"
#include "records/Offline.h"

// What an offline prop does.
class OfflinePropInfo : public OfflinePopup {
 public:
  static OfflinePropInfo* create(const QVOFFLINEPROP& prop);
  bool init(const QVOFFLINEPROP& prop);
};
