#pragma once

#include <functional>
#include <optional>

#include "models/offline/OfflineModel.h"
#include "records/DisplayedInfo.h"

// How a referee's table is run. As initialised, it is the offline game on the player's device.
struct OfflineSetup {
  // Outlives the referee.
  OfflineModel* model = OfflineModel::getInstance();
  // Who sits where; by default the offline player and five computers with drawn names.
  std::optional<PerSeat<QVDISPLAYEDINFO>> players;
  // The offline player's face by default.
  int playerFace = 1;
  // Makes the actor of seat 0; by default a LocalGamer. With an AIGamer the table plays itself.
  std::function<Gamer*()> createPlayer;
  // Makes the actor of a computer seat; by default an AIGamer.
  std::function<Gamer*(int seat)> createComputer;
  // Every hand of a series but the first opens with tributes.
  int handsInSeries = 5;
  // The game is stored step by step, and its results are booked in the statistics and reported.
  bool saved = true;
};
