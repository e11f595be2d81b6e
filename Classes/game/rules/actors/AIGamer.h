#pragma once

#include "game/rules/actors/Gamer.h"

// A computer seat of an offline game. It only says, after a thinking delay, that the seat is to move: an AI_ event
// with the seat. The referee then works out the move.
class AIGamer : public Gamer {
 public:
  static AIGamer* create(int seat, bool online) { return engine::make<AIGamer>(seat, online); }
  AIGamer(int seat, bool online) : Gamer(seat, online) {}

  void optBuyValue4(float seconds) override { think("delayBuyValue4", seconds, "AI_BUY_VALUE4"); }
  void optRevolt(float seconds) override { think("delayRevolt", seconds, "AI_REVOLT"); }
  void optWantDoor(float seconds) override { think("delayWantDoor", seconds, "AI_WANT_DOOR"); }
  void optDeclare(float seconds) override { think("delayDeclare", seconds, "AI_DECLARE"); }
  void optPlay(float seconds, const std::vector<int>& options) override { think("delayPlay", seconds, "AI_PLAY"); }
  void optBurn(float seconds) override { think("delayBurn", seconds, "AI_BURN"); }
  void optBurnNot(float seconds) override { think("delayBurnNot", seconds, "AI_BURN_NOT"); }
  // Answers "AI_TRIBUTE_BACK" with the record.
  void optTributeBack(float seconds, QVTRIBUTE tribute) override;

 private:
  float thinkingDelay(float seconds) const;
  void think(const char* timer, float seconds, const char* event);
  void delayTributeBack();

  QVTRIBUTE pendingTributeBack_;
};
