#pragma once

#include "records/DisplayedInfo.h"
#include "ui/View.h"

// The round portrait of the share pictures: the player's face in a disc, ringed in a colour.
class UserImage : public Sprite {
 public:
  static UserImage* create(const QVDISPLAYEDINFO& info, Color ring);
  bool init(const QVDISPLAYEDINFO& info, Color ring);
};
