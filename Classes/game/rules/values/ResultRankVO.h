#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "records/Unset.h"

// One player's line of a hand's result. The gains are in the room's unit: money, or score at a private table.
class ResultRankVO : public engine::Ref {
 public:
  struct Line {
    int seat = Unset;
    int rank = Unset;
    std::string nickname;
    int scoreGroup = 0;
    int scoreTotal = 0;
    int scorePoint = 0;
    int scoreBurn = 0;
    int scoreStifled = 0;
    int enough = 0;  // Not 0 when the win was capped by the player's money.
    int64_t changeScore = 0;
    std::vector<int> props;
  };

  static ResultRankVO* create(Line line) { return engine::make<ResultRankVO>(std::move(line)); }
  explicit ResultRankVO(Line line) : line_(std::move(line)) {}

  int getSeatID() const { return line_.seat; }
  int getRank() const { return line_.rank; }
  const std::string& getNickname() const { return line_.nickname; }
  int getScoreGroup() const { return line_.scoreGroup; }
  int getScoreTotal() const { return line_.scoreTotal; }
  int getScorePoint() const { return line_.scorePoint; }
  int getScoreBurn() const { return line_.scoreBurn; }
  int getScoreStifled() const { return line_.scoreStifled; }
  int getEnough() const { return line_.enough; }
  int64_t getChangeScore() const { return line_.changeScore; }
  const std::vector<int>& getProps() const { return line_.props; }

  void setBust(bool bust) { bust_ = bust; }
  bool getBust() const { return bust_; }
  void setDeserveMoney(int64_t money) { deserveMoney_ = money; }
  int64_t getDeserveMoney() const { return deserveMoney_; }

 private:
  Line line_;
  bool bust_ = false;
  int64_t deserveMoney_ = 0;
};
