#pragma once

#include <functional>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Scheduler.h"
#include "records/Card.h"
#include "records/Tribute.h"
#include "util/EventWrapper.h"

// The actor of a seat. Whoever runs a hand asks it to decide through an opt operation, giving the seconds that the
// seat has, and it answers later with an event. It knows no rules: the receiver of the answer checks it.
class Gamer : public engine::Ref, public EventWrapper {
 public:
  // The hand as it is sorted for display.
  void setDeck(Cards cards, const ValueCounts& sameCounts);
  // Asks the views to redraw the hand.
  virtual void showDeck() {}

  // A factor on the computer's thinking delay; one that is not positive counts as 1.
  void setSpeed(float speed) { speed_ = speed > 0 ? speed : 1; }
  void setNaturalPoint(bool natural);
  bool isNaturalPoint() const { return naturalPoint_; }
  void setOppoNaturalPoint(bool natural) { oppoNaturalPoint_ = natural; }
  bool isOppoNaturalPoint() const { return oppoNaturalPoint_; }
  // Whether the offline deck-switch prop may be offered.
  void setDeckSwitchEnabled(bool enabled) { deckSwitchEnabled_ = enabled; }
  bool isDeckSwitchEnabled() const { return deckSwitchEnabled_; }

  virtual void optBuyValue4(float seconds) = 0;
  virtual void optRevolt(float seconds) = 0;
  virtual void optWantDoor(float seconds) = 0;
  virtual void optDeclare(float seconds) = 0;
  // The options are PlayOptions.
  virtual void optPlay(float seconds, const std::vector<int>& options) = 0;
  virtual void optBurn(float seconds) = 0;
  virtual void optBurnNot(float seconds) = 0;
  virtual void optTributeBack(float seconds, QVTRIBUTE tribute) = 0;

 protected:
  Gamer(int seat, bool online) : seat_(seat), online_(online) {}

  // A timer that fires once, and dies with the actor.
  void schedule(const engine::TimerKey& timer, float seconds, std::function<void()> call);
  void unschedule(const engine::TimerKey& timer);
  // Dispatches an answer, whose receiver may let go of this actor.
  void answer(const std::string& event, engine::Payload payload = {});

  const int seat_;
  const bool online_;
  Cards cards_;
  ValueCounts sameCounts_{};
  float speed_ = 1;
  bool naturalTipShown_ = false;

 private:
  bool naturalPoint_ = false;
  bool oppoNaturalPoint_ = false;
  bool deckSwitchEnabled_ = false;
};
