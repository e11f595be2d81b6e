#pragma once

#include <string>

#include "Engine/core/Ref.h"

// The place with which a seat has finished; the payload of "SHOW_STATUS_RANK".
class RankVO : public engine::Ref {
 public:
  static RankVO* create(int seat, int rank) { return engine::make<RankVO>(seat, rank); }
  RankVO(int seat, int rank) : seat_(seat), rank_(rank) {}

  int getSeatID() const { return seat_; }
  // 0 is first; Unset clears the seat's rank.
  int getRank() const { return rank_; }
  int getScore() const { return score_; }
  const std::string& getNickname() const { return nickname_; }

 private:
  int seat_;
  int rank_;
  int score_ = 0;
  std::string nickname_;
};
