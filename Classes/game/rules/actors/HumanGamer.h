#pragma once

#include "game/rules/actors/Decision.h"
#include "game/rules/actors/Gamer.h"
#include "game/rules/values/OptionVO.h"

// What the player's seat does online and offline alike: it shows a token on the table, hears the views' SELECT_
// answer and passes it on in an OptionVO.
class HumanGamer : public Gamer {
 public:
  void optBuyValue4(float seconds) override { offer(decisions::BuyValue4, seconds); }
  void optRevolt(float seconds) override { offer(decisions::Revolt, seconds); }
  void optWantDoor(float seconds) override { offer(decisions::WantDoor, seconds); }
  void optDeclare(float seconds) override { offer(decisions::Declare, seconds); }
  void optBurn(float seconds) override { offer(decisions::Burn, seconds); }
  void optBurnNot(float seconds) override { offer(decisions::BurnNot, seconds); }

 protected:
  // The pause before the seat's last cards play themselves.
  static constexpr float LastSetSeconds = 1;

  using Gamer::Gamer;

  virtual void offer(const Decision& decision, float seconds) = 0;
  void answerWith(const char* event, OptionVO::Data data);
  // Stops listening for the decision and passes on what the views chose. An event that lacks its choice is no answer.
  void forward(const Decision& decision, engine::Event* event, const char* answerEvent);
  void forwardPlay(engine::Event* event, const char* answerEvent);

  void showHand(const char* event) const;
  void showToken(int tokenType, std::vector<int> options, float seconds, int count = 0) const;
  // Tells a seat with a natural point that its 4s will open it. Returns whether there was anything to tell.
  static bool showNaturalTip(int pointState, const ValueCounts& counts);
  static void warnOfNaturalPoint(const QVTRIBUTE& tribute);
};
