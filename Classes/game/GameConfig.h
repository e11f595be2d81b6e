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

  // The line of the room's stakes under the logo ("底分: 100", "进贡-第1局"), in design units up from the foot: just
  // clear of the turn's buttons over the hand, and under the local seat's play.
  static constexpr float StakesLineY = 382;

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
