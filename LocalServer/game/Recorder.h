#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LocalServer/game/GameServer.h"
#include "LocalServer/state/World.h"

namespace server {

// Records every hand that the player plays, at any table: the frames that he was sent, in order, with the seconds
// since the deal, and what a replay needs that he never sees: the figures, profiles and badges of all six seats and
// the computers' hands. At the hand's end, an escaped one played out as if he still watched, it keeps the recording
// as a replay file with its record.
class Recorder {
 public:
  Recorder(World& world, GameServer& game);

  // A recording inflates to less than this; a longer one is kept without its chat.
  static constexpr size_t MaxFileBytes = 102400;

  struct Frame {
    int seconds = 0;
    uint32_t id = 0;
    std::string body;
  };

 private:
  void onFrame(uint32_t id, const std::string& body);
  void remember(const std::string& tableEvents);
  void begin();
  // With the result's frame, or none for a hand that ended without one.
  void finish(uint32_t resultId, const std::string& resultBody);

  World& world_;
  // What the table said last of each seat's player: figures, profile and badges, by seat and kind.
  std::map<std::pair<int, int>, std::string> seats_;
  std::map<int64_t, int> seatOfUser_;
  Account* player_ = nullptr;
  int tableId_ = 0;
  int handInSeries_ = 0;
  std::optional<double> start_;
  std::vector<Frame> frames_;
  std::optional<FinishedHand> finished_;
  int64_t startedAt_ = 0;
};

}  // namespace server
