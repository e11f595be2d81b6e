#pragma once

#include <cstdint>

#include "models/Model.h"

// Whom I watch when I am at a table as a spectator. The screen then shows the table from that player's seat.
class ViewerModel : public Model {
 public:
  ViewerModel() : Model("ViewerModel") {}

  enum ViewStatus { NotWatching = 0, Watching = 1 };

  void reset() override { state_ = {}; }

  int getMyViewStatus() const { return state_.viewStatus; }
  void setMyViewStatus(int viewStatus) { state_.viewStatus = viewStatus; }
  bool isWatching() const { return state_.viewStatus == Watching; }

  // The watched player, or 0.
  uint64_t getViewerId() const { return state_.watchedId; }
  void setViewerId(uint64_t watchedId) { state_.watchedId = watchedId; }
  int getViewerSeatId() const;
  // Counted from real seat 0 while nobody is watched.
  int getLocalViewerMappedSeatId(uint64_t userId) const;
  uint64_t getLocalViewerMappedUserId(int localSeat) const;

 private:
  struct State {
    uint64_t watchedId = 0;
    int viewStatus = NotWatching;
  } state_;
};
