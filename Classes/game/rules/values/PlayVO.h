#pragma once

#include "Engine/core/Ref.h"
#include "records/Card.h"

// A seat's play; the payload of "SHOW_CARD_PLAYED", and with an Unset seat of "SELECT_PLAY".
class PlayVO : public engine::Ref {
 public:
  static PlayVO* create(int seat, Cards cards) { return engine::make<PlayVO>(seat, std::move(cards)); }
  PlayVO(int seat, Cards cards) : seat_(seat), cards_(std::move(cards)) {}

  int getSeatID() const { return seat_; }
  const Cards& getCardIDs() const { return cards_; }

  // Whether the play was made while wanting the door, and the game's counter of such plays.
  void setWantDoor(bool wantDoor, int count) {
    wantDoor_ = wantDoor;
    cntWantDoorSet_ = count;
  }
  bool getWantDoor() const { return wantDoor_; }
  int getCntWantDoorSet() const { return cntWantDoorSet_; }

  void setDoubleKill(bool doubleKill) { doubleKill_ = doubleKill; }
  bool getDoubleKill() const { return doubleKill_; }

 private:
  int seat_;
  Cards cards_;
  bool wantDoor_ = false;
  int cntWantDoorSet_ = 0;
  bool doubleKill_ = false;
};
