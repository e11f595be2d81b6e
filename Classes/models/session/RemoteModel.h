#pragma once

#include <set>
#include <string>

#include "models/Model.h"
#include "records/Room.h"
#include "records/Stored.h"

// The player's session with the servers: how he logged in, where the game server is, and where he stands at a table.
class RemoteModel : public Model {
 public:
  RemoteModel() : Model("RemoteModel") {}

  // The values of the online state.
  enum OnlineState { NotAtTable = 0, Seated = 2, Ready = 3, InHand = 4, Watching = 5 };

  void reset() override { state_ = {}; }

  // A `LoginType`.
  void setLoginType(int loginType) { state_.loginType = loginType; }
  bool isGuestLogin() const { return state_.loginType == kGuestLogin; }
  bool isCommonLogin() const { return state_.loginType == kCommonLogin; }
  bool isWeChatLogin() const { return state_.loginType == kWeChatLogin; }
  bool isAppleLogin() const { return state_.loginType == kAppleLogin; }
  bool isCustomizedLogin() const { return state_.loginType == kCustomizedLogin; }
  // Whether the hall has shown the login's success.
  bool isLoginSuccess() const { return state_.loginSuccess; }
  void setIsLoginSuccess(bool loginSuccess) { state_.loginSuccess = loginSuccess; }

  // Whether the game connection is logged in.
  bool isOnline() const { return state_.online; }
  void setOnline(bool online) { state_.online = online; }
  // Asks the login controller to make sure that it still is.
  void checkOnline() const;
  std::string getGameSession() const { return state_.gameSession; }
  void setGameSession(const std::string& gameSession) { state_.gameSession = gameSession; }
  PKCONNINFO getConnInfo() const { return state_.connInfo; }
  void setConnInfo(const PKCONNINFO& connInfo) { state_.connInfo = connInfo; }

  PKMATCHINFO getMatchInfo() const { return state_.matchInfo; }
  void setMatchInfo(const PKMATCHINFO& matchInfo) { state_.matchInfo = matchInfo; }
  void setPrivyGameSeatId(int seat) { state_.matchInfo.seatid = seat; }
  void clearMatchInfo();
  int getOnlineState() const { return state_.onlineState; }
  void setOnlineState(int onlineState) { state_.onlineState = onlineState; }
  int getJoinState() const { return state_.joinState; }
  void setJoinState(int joinState) { state_.joinState = joinState; }

  void setFirstChargeStatus(int status);
  bool hasFirstChargeChance() const { return state_.firstChargeStatus == FirstChargeOpen; }
  bool hasFirstChargeReward() const { return state_.firstChargeStatus == FirstChargeRewardWaits; }

  // The controllers whose refresh timers belong to this login. One that misses its name starts its timers afresh.
  void registerRefreshController(const std::string& name) { state_.refreshControllers.insert(name); }
  bool isRefreshControllerRegistered(const std::string& name) const { return state_.refreshControllers.contains(name); }

 private:
  static constexpr int FirstChargeOpen = 1;
  static constexpr int FirstChargeRewardWaits = 3;

  struct State {
    int loginType = kGuestLogin;
    bool loginSuccess = false;
    bool online = false;
    std::string gameSession;
    PKCONNINFO connInfo;
    PKMATCHINFO matchInfo;
    int onlineState = NotAtTable;
    int joinState = 0;
    int firstChargeStatus = 0;
    std::set<std::string> refreshControllers;
  } state_;
};
