/*
 * Creates a Seat for each entry of AllSeats at its lobby position and hands the corner to keep
 * clear on to them.
 */
#include "privy/SeatSelectLayer.h"

#include "game/GameConfig.h"
#include "privy/Seat.h"
#include "records/Seat.h"

bool SeatSelectLayer::init() {
  Node* holder = add(this, group()).anchor({0, 0}).at(0, 0);
  for (int seat : AllSeats) {
    // User id 0 means free; the seat fills itself on SHOW_SEAT.
    seats_.push_back(add(holder, Seat::create(RoleVO::create(seat, 0)))
                         .scale(win::scaleFit)
                         .at(game::GameConfig::posSeatInPrivy[seat]));
  }
  return true;
}

void SeatSelectLayer::keepReadyMarksClearOf(const std::function<Rect()>& corner) {
  for (const RefPtr<Seat>& seat : seats_) seat->keepReadyMarkClearOf(corner);
}
