#pragma once

#include "game/rules/actors/HumanGamer.h"

// What the player's seat needs to know of the offline hand. The offline model is one.
class OfflineHand {
 public:
  // The seat's PointState.
  virtual int getPoint(int seat) const = 0;
  virtual bool isPlaying() const = 0;
  virtual bool getDeckSwitched() const = 0;
  virtual void setDeckSwitchAsked(bool asked) = 0;

 protected:
  ~OfflineHand() = default;
};

// The player's seat in an offline game. It has no clock, answers with OPT_ events, and offers the deck-switch prop
// while that may be used.
class LocalGamer : public HumanGamer {
 public:
  // The hand outlives the actor.
  static LocalGamer* create(int seat, bool online, OfflineHand& hand) {
    return engine::make<LocalGamer>(seat, online, hand);
  }
  LocalGamer(int seat, bool online, OfflineHand& hand) : HumanGamer(seat, online), hand_(hand) {}

  void showDeck() override;
  void optPlay(float seconds, const std::vector<int>& options) override;
  // The referee hears "SELECT_TRIBUTE_BACK" itself.
  void optTributeBack(float seconds, QVTRIBUTE tribute) override;

 private:
  void offer(const Decision& decision, float seconds) override;

  void addListeners();
  void delListeners();
  void play(engine::Event* event);
  void pass();
  void give();
  void autoLastSet();

  void offerDeckSwitch();
  static void showOfflinePropButton(int propId);
  void onClearOfflinePropButton() { setDeckSwitchEnabled(false); }
  void switchDeck(engine::Event* event);

  OfflineHand& hand_;
};
