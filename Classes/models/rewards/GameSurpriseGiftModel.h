/*
 * Holds the gift's record and, apart from it, a flag for whether it can be claimed. The two are
 * set independently, and a reset empties the record while the flag keeps its value.
 */
#pragma once

#include "models/Model.h"
#include "records/Gift.h"

// The surprise gift that can appear during play.
class GameSurpriseGiftModel : public Model {
 public:
  GameSurpriseGiftModel() : Model("GameSurpriseGiftModel") {}

  void reset() override { clearGameSurpriseConf(); }

  QVGAMESURPISECONF getGameSurpriseConf() const { return gift_; }
  void setGameSurpriseConf(const QVGAMESURPISECONF& gift) { gift_ = gift; }
  void clearGameSurpriseConf() { gift_ = {}; }
  bool getGameSurpriseValid() const { return claimable_; }
  void setGameSurpriseValid(bool claimable) { claimable_ = claimable; }

 private:
  QVGAMESURPISECONF gift_;
  bool claimable_ = false;
};
