#pragma once

#include "offline/referee/OfflineLogic.h"

// 大王二杀一: two big jokers beat one, which doubles the hand. A seat may refuse to buy a 4, computers revolt too, and
// the revolter's opposite may ask to keep its door.
class OfflineDoubleKill final : public OfflineLogic {
 public:
  explicit OfflineDoubleKill(OfflineSetup setup);

 private:
  // Its steps and the double kill: OfflineDoubleKill.cpp.
  void process() override;
  void repeatStep() override;
  void applyPlay(PlayVO* play) override;
  int nextSeat(int seat, int action) const override;
  Scores getScores() const override;
  void recordDoubleKill() const;
  void restorePlay() override;

  // Who may declare: OfflineDoubleKill.cpp.
  void barFromDeclaring(int seat);
  void markNaturalPoint(int seat) override;
  void prepareDeclare() override;
  void exchangeStatuses(int seat) override;
  void afterDeckSwitchDeclare(int seat);
  void afterDeckSwitchPoint(int seat);
  void showExchangedStatuses(int seat) override;

  // Buying 3s, then 4s: OfflineDoubleKillBuy.cpp.
  void buy() override { buyValue3(); }
  void prepareBuy() override;
  void buyValue3();
  void afterBuy() override;
  void buyValue4(bool withSave);
  bool lacksFour(int seat) const;
  void askComputersToBuy();
  void onOptionBuyValue4(const OptionVO& answer);
  void refuseFour(int seat);
  void buyValue4End();
  void restoreBuy() override;
  void restoreBuyValue4();

  // The revolt, and wanting the door: OfflineDoubleKillDoor.cpp.
  void revolt(bool withSave) override;
  void onAIRevolt(int seat);
  void updateRevolted(int seat) override;
  void revoltEnd() override;
  void restoreRevolt() override;
  void wantDoor(bool withSave);
  void onWantDoor(int seat, bool wanted);
  void showWantDoor(int seat) const;
  void wantDoorEnd();
  void restoreWantDoor() override;
  void updateWantDoorSet(PlayVO* play);
  void closeRound() override;
  void correctWantDoorSet();
  void updateDoor();
};
