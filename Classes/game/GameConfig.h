#pragma once

#include <vector>

#include "Engine/core/Geometry.h"
#include "records/Card.h"
#include "records/Seat.h"

namespace game {

// The layout that all table views share, in window pixels, and the piles that are dealt. Worked out once at start-up,
// after the window's scale factors.
class GameConfig {
 public:
  static constexpr int FourDecks = 0;
  static constexpr int SixDecks = 1;

  static void initialize();

  // By screen seat: at the table, and in the lobby of a private table.
  static inline PerSeat<engine::Vec2> posRoles;
  static inline PerSeat<engine::Vec2> posSeatInPrivy;
  // The local player's head on the seat bar.
  static inline engine::Vec2 posLocalInGame;
  // By FourDecks and SixDecks.
  static inline std::vector<QVCARDPILE> cardPiles;

 private:
  static void initRolePositions();
  static void initPlays();
};

}  // namespace game
