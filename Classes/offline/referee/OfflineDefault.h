#pragma once

#include "offline/referee/OfflineLogic.h"

// 开点发4, the plain game with four decks: a play with a big joker cannot be beaten, and only the player may revolt.
class OfflineDefault final : public OfflineLogic {
 public:
  explicit OfflineDefault(OfflineSetup setup);

 private:
  void afterSeatsLeft() override { updateGokiMode(); }
  void applyPlay(PlayVO* play) override;
  void result() override;
};
