#pragma once

#include <array>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

namespace engine {
class AtlasLabel;
class Menu;
class MenuItem;
}  // namespace engine

// The countdown beside the seat whose turn it is. It only shows time: at zero it shakes, or goes, and sends nothing.
class DDZClock : public engine::Sprite {
 public:
  static DDZClock* create() { return engine::create<DDZClock>(); }
  void init();

  void start(int seconds, bool warn, bool shake);
  void stop();
  int secondsLeft() const { return seconds_; }

 private:
  void tick();

  int seconds_ = 0;
  bool warn_ = false;
  bool shake_ = false;
  engine::RefPtr<engine::AtlasLabel> digits_;
  engine::RefPtr<engine::Label> words_;
};

// Whose turn it is and what the player may do: the clock at the turn's seat and, on the player's own turns, the row of
// bid or play buttons; and, while his seat is played for him, the button that takes it back.
class DDZClockLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZClockLayer* create() { return engine::create<DDZClockLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

 private:
  void clear();
  void onToken(const DDZTOKENPLAY& token);
  void onCount(int seat, int seconds, bool shake);
  void showRow(const std::vector<engine::MenuItem*>& before, int seconds, const std::vector<engine::MenuItem*>& after);
  void bidRow(int seconds);
  void playRow(int seconds, bool mayPass);
  // The buttons of a bid, of a play and of a turn that cannot beat the last play, made in frames that draw nothing, one
  // row a frame, for the next turn to take, rather than in the frame that shows them. Each row is taken once and made
  // again after.
  void scheduleRowsAhead();
  void makeRowsAhead();
  std::vector<engine::MenuItem*> bidButtons();
  std::vector<engine::MenuItem*> playButtons();
  std::vector<engine::MenuItem*> unfollowButtons();
  std::vector<engine::MenuItem*> takeRow(std::vector<engine::RefPtr<engine::MenuItem>>& row);
  void unfollowRow(int seconds);
  void onTakenOver(bool takenOver);
  bool mine(engine::Event* event) const;

  // The clock of each seat, made with the layer rather than in the frame of a turn; the player's stands in the row
  // of his buttons. Each starts anew at each turn.
  std::array<engine::RefPtr<DDZClock>, 3> seatClocks_;
  engine::RefPtr<engine::Sprite> clocks_;
  engine::RefPtr<engine::Sprite> buttons_;
  engine::RefPtr<engine::MenuItem> play_;
  engine::RefPtr<engine::Menu> takeOverMenu_;
  engine::RefPtr<engine::Sprite> takeOverNotice_;
  engine::RefPtr<engine::Node> ahead_;  // Hidden, holding them.
  std::vector<engine::RefPtr<engine::MenuItem>> bidAhead_;
  std::vector<engine::RefPtr<engine::MenuItem>> playAhead_;
  std::vector<engine::RefPtr<engine::MenuItem>> unfollowAhead_;
  float rowY_ = 0;
};
