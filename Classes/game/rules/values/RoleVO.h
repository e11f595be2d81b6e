#pragma once

#include <cstdint>

#include "Engine/core/Ref.h"

// Who sits at a seat; the payload of "SHOW_ROLE" and "SHOW_SEAT".
class RoleVO : public engine::Ref {
 public:
  static RoleVO* create(int seat, uint64_t userId) { return engine::make<RoleVO>(seat, userId); }
  RoleVO(int seat, uint64_t userId) : seat_(seat), userId_(userId) {}

  int getSeatID() const { return seat_; }
  // 0 for an empty seat.
  uint64_t getUserID() const { return userId_; }

 private:
  int seat_;
  uint64_t userId_;
};
