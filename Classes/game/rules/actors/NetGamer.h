#pragma once

#include "game/rules/actors/HumanGamer.h"

// The player's seat at an online table, and in a replay. It answers with NET_ events, by itself when the time runs
// out, and asks to be taken over (托管) when two plays in a row do. A negative time offers nothing, and a time of 0
// runs out at once.
class NetGamer : public HumanGamer {
 public:
  static NetGamer* create(int seat, bool online) { return engine::make<NetGamer>(seat, online); }
  NetGamer(int seat, bool online) : HumanGamer(seat, online) {}

  // Begins a hand.
  void start();
  // Withdraws every open decision without an answer.
  void clearAllOptions();

  // Someone who only watches is shown no hand.
  void showDeck() override;
  void showTouchDeck();

  void optPlay(float seconds, const std::vector<int>& options) override;
  using HumanGamer::optBurn;
  void optBurn(float seconds, int burnCount) { offer(decisions::Burn, seconds, burnCount); }
  // The game channel hears "SELECT_TRIBUTE_BACK" itself.
  void optTributeBack(float seconds, QVTRIBUTE tribute) override;

 private:
  void offer(const Decision& decision, float seconds) override { offer(decision, seconds, 0); }
  void offer(const Decision& decision, float seconds, int count);
  void withdraw(const Decision& decision);
  void timeOut(const Decision& decision);

  void addListeners();
  void delListeners();
  void withdrawPlay();
  void playerAnswered();
  void play(engine::Event* event);
  void pass();
  void cover();
  void give();
  void autoPlay();
  void autoLastSet();

  void tributeBack();
  void autoTributeBack();

  int autoPlayCount_ = 0;  // Plays in a row that ran out of time.
};
