#pragma once

#include "models/Model.h"

// The player's link to an online table, and whether he is still being matched to one.
class OnlineModel : public Model {
 public:
  OnlineModel() : Model("OnlineModel") {}

  void reset() override;

  // Also forgets the hand.
  void destroyGameChannel();

  bool isMatching() const { return matching_; }
  void finishMatching() { matching_ = false; }
  bool isAutoMatch() const { return autoMatch_; }
  void setAutoMatch(bool autoMatch) { autoMatch_ = autoMatch; }

 private:
  bool matching_ = false;
  bool autoMatch_ = false;
};
