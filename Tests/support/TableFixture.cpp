/*
 * Picks the nearest seat by comparing distances strictly, starting from LocalSeat, which therefore
 * wins a tie for nearest.
 */
#include "Tests/support/TableFixture.h"

#include "game/GameConfig.h"

TableFixture::TableFixture(engine::Size size) : ViewFixture(size) {}

int TableFixture::nearestSeat(engine::Vec2 point) {
  int nearest = LocalSeat;
  for (const int seat : AllSeats) {
    if (point.distanceTo(game::GameConfig::posRoles[seat]) < point.distanceTo(game::GameConfig::posRoles[nearest]))
      nearest = seat;
  }
  return nearest;
}
