#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Engine/core/Value.h"
#include "models/Model.h"
#include "records/DisplayedInfo.h"

// The two parties of the last kick. `kicked` chooses between the kicked user and the kicker.
class KickUserModel : public Model {
 public:
  KickUserModel() : Model("KickUserModel") {}

  void reset() override { state_ = {}; }

  QVDISPLAYEDINFO getUserInfo(bool kicked) const { return state_.users[kicked]; }
  void setUserInfo(const QVDISPLAYEDINFO& info, bool kicked) { state_.users[kicked] = info; }
  QVUSERSHOWINFO getShowInfo(bool kicked) const { return state_.badges[kicked]; }
  void setShowInfo(const QVUSERSHOWINFO& info, bool kicked) { state_.badges[kicked] = info; }

  std::string getKickUserNick() const { return getUserInfo(false).nick; }
  int getKickUserMemberLevel() const { return getShowInfo(false).viplevel; }
  std::string getBeKickUserNick() const { return getUserInfo(true).nick; }
  int getBeKickUserMemberLevel() const { return getShowInfo(true).viplevel; }
  int getBeKickUserMemberType() const { return getShowInfo(true).viptype; }

  // The type of the last kick against me.
  int getKickType() const { return state_.kickType; }
  void setKickType(int kickType) { state_.kickType = kickType; }
  // Whom I chose to kick, and the server's answer.
  uint64_t getKickUserId() const { return targetId_; }
  void setKickUserId(uint64_t targetId) { targetId_ = targetId; }
  int getOwnerKickCode() const { return resultCode_; }
  void setOwnerKickCode(int resultCode) { resultCode_ = resultCode; }
  // Why a kick was refused: its "desc", and the "dialogid" to follow it with, or 0.
  static engine::ValueMap getKickCodeReason(int code);

 private:
  static constexpr int NoKickYet = 8;

  struct State {
    int kickType = NoKickYet;
    std::array<QVDISPLAYEDINFO, 2> users;
    std::array<QVUSERSHOWINFO, 2> badges;
  } state_;
  uint64_t targetId_ = 0;
  int resultCode_ = 0;
};
