#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "game/rules/values/ResultRankVO.h"

// How a hand ended for a team.
namespace TeamResult {
inline constexpr int Won = 0;
inline constexpr int Lost = 1;
inline constexpr int Draw = 2;
inline constexpr int WonTop3 = 3;
inline constexpr int LostToTop3 = 4;
// What the other team's result is.
constexpr int mirrored(int result) {
  switch (result) {
    case Won: return Lost;
    case Lost: return Won;
    case WonTop3: return LostToTop3;
    case LostToTop3: return WonTop3;
    default: return result;
  }
}
}  // namespace TeamResult

// The result of a hand; the payload of "SHOW_GAME_RESULT".
class ResultVO : public engine::Ref {
 public:
  enum class Type { Final, Interim };
  // Why a series of hands is over.
  enum class Reason { Escaped, Broke, Completed };
  // The local player's team at positions 0 to 2, the other team at 3 to 5.
  using Ranks = std::vector<engine::RefPtr<ResultRankVO>>;

  struct TeamTotals {
    int point = 0;
    int burn = 0;
    int stifled = 0;
    int group = 0;
    int total = 0;
  };

  static ResultVO* create(Ranks ranks, bool isMatch, int rltTypeA, int rltTypeB, Type type) {
    return engine::make<ResultVO>(std::move(ranks), isMatch, rltTypeA, rltTypeB, type);
  }
  ResultVO(Ranks ranks, bool isMatch, int rltTypeA, int rltTypeB, Type type)
      : ranks_(std::move(ranks)), isMatch_(isMatch), rltTypeA_(rltTypeA), rltTypeB_(rltTypeB), type_(type) {}

  const Ranks& getResultRanks() const { return ranks_; }
  TeamTotals getOneTotalResultInfo(bool localTeam) const;
  // False for an offline hand.
  bool getIsMatch() const { return isMatch_; }
  // The TeamResult of the local player's team, and of the other.
  int getRltTypeA() const { return rltTypeA_; }
  int getRltTypeB() const { return rltTypeB_; }
  Type getResultType() const { return type_; }

  void setCountDown(int seconds) { countDown_ = seconds; }
  int getCountDown() const { return countDown_; }
  void setReason(std::vector<Reason> reasons) { reasons_ = std::move(reasons); }
  const std::vector<Reason>& getReason() const { return reasons_; }
  void setRoundTotal(int rounds) { roundTotal_ = rounds; }
  int getRoundTotal() const { return roundTotal_; }
  void setRoomType(int type) { roomType_ = type; }
  int getRoomType() const { return roomType_; }
  void setDoubleKill(bool doubleKill) { hasDoubleKill_ = doubleKill; }
  bool getHasDoubleKill() const { return hasDoubleKill_; }
  void setTop3Tribute(bool top3Tribute) { top3Tribute_ = top3Tribute; }
  bool getTop3Tribute() const { return top3Tribute_; }
  void setCostDiscount(int discount) { costDiscount_ = discount; }
  int getCostDiscount() const { return costDiscount_; }
  void setRoomCost(int cost) { roomCost_ = cost; }
  int getRoomCost() const { return roomCost_; }

 private:
  Ranks ranks_;
  bool isMatch_;
  int rltTypeA_;
  int rltTypeB_;
  Type type_;
  int countDown_ = 0;
  std::vector<Reason> reasons_;
  int roundTotal_ = 0;
  int roomType_ = 0;
  bool hasDoubleKill_ = false;
  bool top3Tribute_ = false;
  int costDiscount_ = 0;
  int roomCost_ = 0;
};
