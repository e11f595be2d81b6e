/*
 * Keeps three independent sets of user ids, where presence in a set means the restriction applies
 * and an id that was never inserted reads as false.
 */
#pragma once

#include <cstdint>
#include <set>

#include "models/Model.h"

// The users whom a manager has muted, frozen, or deprived of their avatar.
class ManagerModel : public Model {
 public:
  ManagerModel() : Model("ManagerModel") {}

  void reset() override { state_ = {}; }

  void setMute(uint64_t userId) { state_.muted.insert(userId); }
  bool getMuteStatus(uint64_t userId) const { return state_.muted.contains(userId); }
  void setFrozen(uint64_t userId) { state_.frozen.insert(userId); }
  bool getFrozenStatus(uint64_t userId) const { return state_.frozen.contains(userId); }
  void setHead(uint64_t userId) { avatarBlocked_.insert(userId); }
  bool getHeadStatus(uint64_t userId) const { return avatarBlocked_.contains(userId); }

 private:
  struct State {
    std::set<uint64_t> muted;
    std::set<uint64_t> frozen;
  } state_;
  // Held outside State, so reset() empties the muted and frozen sets and leaves this one as it is.
  std::set<uint64_t> avatarBlocked_;
};
