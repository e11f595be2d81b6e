#include "game/rules/actors/AIGamer.h"

void AIGamer::optTributeBack(float seconds, QVTRIBUTE tribute) {
  pendingTributeBack_ = tribute;
  schedule(&AIGamer::delayTributeBack, thinkingDelay(seconds), [this] { delayTributeBack(); });
}

float AIGamer::thinkingDelay(float seconds) const {
  constexpr double ShareOfTheClock = 0.5;
  return seconds * ShareOfTheClock * speed_;
}

void AIGamer::think(const char* timer, float seconds, const char* event) {
  schedule(timer, thinkingDelay(seconds), [this, event] { answer(event, seat_); });
}

void AIGamer::delayTributeBack() {
  // A copy, because the referee may ask for this seat's next return while it still reads the record.
  QVTRIBUTE tribute = pendingTributeBack_;
  answer("AI_TRIBUTE_BACK", &tribute);
}
