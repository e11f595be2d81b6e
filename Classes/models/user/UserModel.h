#pragma once

#include <cstdint>
#include <string>

#include "models/Countdown.h"
#include "models/FigureStamps.h"
#include "models/Model.h"
#include "models/user/UserRoster.h"
#include "records/DisplayedInfo.h"
#include "records/EventInfo.h"
#include "records/Unset.h"
#include "records/User.h"

// Me and the users at my table: profiles, game figures and seats; and what only concerns my own account.
//
// Every update is announced: mine by "NTF_MY_INFO_UPDATE", another user's by "NTF_INFO_UPDATE" with his id. An update
// for an unknown user is dropped.
class UserModel : public Model {
 public:
  UserModel() : Model("UserModel") {}

  void reset() override { state_ = {}; }

  uint64_t getMyUserId() const { return state_.myUserId; }
  void setMyUserId(uint64_t userId);
  // The account name of the last successful login.
  std::string getUserName() const { return state_.userName; }
  void setUserName(const std::string& userName) { state_.userName = userName; }
  std::string getAddressUrl() const { return state_.addressUrl; }
  void setAddressUrl(const std::string& addressUrl) { state_.addressUrl = addressUrl; }
  int getAuthLevel() const { return authLevel_; }
  void setAuthLevel(int authLevel) { authLevel_ = authLevel; }
  bool getManagerValid() const { return getMyUserInfo().manager == 1; }

  // Leaving the table takes only my seat from me; other users are forgotten.
  void addTableUser(uint64_t userId, int seat, int identity);
  void removeTableUser(uint64_t userId);
  void clearTableUsers();
  bool isGameUserId(uint64_t userId) const { return state_.users.find(userId); }
  // A `UserValueGroup::Identity`, or 0 for an unknown user.
  int getUserIdentity(uint64_t userId) const;

  // Real seats, as the server numbers them.
  int getMySeatId() const { return getRealSeatId(state_.myUserId); }
  int getMyLastSeatId() const { return state_.lastSeat; }
  void clearMyLastSeat() { state_.lastSeat = Unset; }
  int getRealSeatId(uint64_t userId) const { return state_.users.realSeatOf(userId); }
  uint64_t getRealUserId(int seat) const { return state_.users.userAtRealSeat(seat); }

  // The user's seat on the screen: counted from mine, or from the watched player's while I watch.
  int getSeatIdByUserId(uint64_t userId) const;
  int getLocalSeatId(uint64_t userId, int referenceSeat) const {
    return state_.users.localSeatOf(userId, referenceSeat);
  }
  int getLocalMappedSeatId(uint64_t userId) const { return getLocalSeatId(userId, getMySeatId()); }
  uint64_t getLocalMappedUserId(int localSeat) const { return getUserIdByViewer(state_.myUserId, localSeat); }
  uint64_t getUserIdByViewer(uint64_t watchedId, int localSeat) const;

  // For an unknown user these hold only the id.
  QVUSERINFO getUserInfo(uint64_t userId) const;
  QVGAMEINFO getGameInfo(uint64_t userId) const;
  QVDISPLAYEDINFO getDisplayedInfo(uint64_t userId) const { return state_.users.displayedInfo(userId); }
  // Asked for each seat at every turn: the nick alone, as getDisplayedInfo() has it.
  std::string getNick(uint64_t userId) const { return state_.users.nickOf(userId); }
  QVUSERINFO getMyUserInfo() const { return getUserInfo(state_.myUserId); }
  QVGAMEINFO getMyGameInfo() const { return getGameInfo(state_.myUserId); }
  QVDISPLAYEDINFO getMyDisplayedInfo() const { return getDisplayedInfo(state_.myUserId); }

  void updateUserInfo(const QVUSERINFO& info);
  void updateGameInfo(const QVGAMEINFO& info);
  void updateInfoCharm(uint64_t userId, int charm);
  void updateMyNickName(const std::string& nick);
  void updateMyFace(int face);
  void updateMyGender(int gender);
  void updateMyEmail(const std::string& email);
  void updateMyMobileNum(const std::string& mobile);
  void updateMyUserName(const std::string& name);
  void updateMyAvatarUrl(const std::string& url, const std::string& avatar);
  void updateGameScore(int score);
  void updateGameEscape(int escapes);
  void resetMyGameScore() { updateGameScore(0); }
  void resetMyGameEscapeCount() { updateGameEscape(0); }
  void resetMyGameRecord();

  // Beans and coins. `stamp` is the device time at which the figure was read, or 0: a figure of mine that is older than
  // the last one applied is dropped.
  void updateInfoQdou(uint64_t userId, uint64_t beans, uint64_t stamp = 0);
  void updateInfoCoin(uint64_t userId, uint64_t coins, uint64_t stamp = 0);
  void updateMyQdou(uint64_t beans, uint64_t stamp = 0) { updateInfoQdou(state_.myUserId, beans, stamp); }
  void updateMyCoin(uint64_t coins, uint64_t stamp = 0) { updateInfoCoin(state_.myUserId, coins, stamp); }
  // Sets the balance to amount - cost, or has it fetched again when that would be negative.
  void updateMyQdouByDelete(uint64_t amount, uint64_t cost);
  void updateMyCoinByDelete(uint64_t amount, uint64_t cost);

  void refreshMyInfo() const;
  void notifyInfoUpdate(uint64_t userId) const;

  // The wait for a free change of nick, in seconds, and the price of not waiting.
  void setUserInfoTime(int seconds) { state_.nickChange.start(seconds); }
  int getUserInfoTime() const { return state_.nickChange.length(); }
  int getUserInfoTimeRemain() const { return state_.nickChange.remaining(); }
  std::string getChangeNickDesc() const;
  int getUserInfoCost() const { return state_.nickCost; }
  void setUserInfoCost(int nickCost) { state_.nickCost = nickCost; }
  // The waits before another phone or mail box may be bound: set in seconds, read in days.
  void setChangeBindTime(int seconds) { state_.phoneChange.start(seconds); }
  int getChangeBindTime() const { return divideRoundingUp(state_.phoneChange.remaining(), SecondsPerDay); }
  void setChangeMailTime(int seconds) { state_.mailChange.start(seconds); }
  int getChangeMailTime() const { return divideRoundingUp(state_.mailChange.remaining(), SecondsPerDay); }

  // Identity verification. Its level, 0 to 4, says how strictly it is required.
  QVREALNAME getRealName() const { return state_.realName; }
  void setRealName(const QVREALNAME& realName) { state_.realName = realName; }
  int getRealNameLevel() const { return realNameLevel_; }
  void setRealNameLevel(int level);
  bool isRealNameSupported() const;
  bool isRealNameVerified() const;
  bool isRealNameUnderAge() const;
  bool isRealNameRequiredOnLogin() const;
  bool isRealNameRequiredOnPay() const;
  void notifyRealNameAuth(const QVEVENTINFO& nextStep) const;
  void notifyUpgradeAccount(const std::string& text) const;

  // My figures when I came to the table (a negative `game` until then), and what I have won or lost since.
  QVDISPLAYEDINFO getLastDisplayedInfo() const { return state_.lastDisplayedInfo; }
  void setLastDisplayedInfo(const QVDISPLAYEDINFO& lastDisplayedInfo) { state_.lastDisplayedInfo = lastDisplayedInfo; }
  int64_t getResultQdou() const { return state_.resultBeans; }
  void setResultQdou(int64_t resultBeans) { state_.resultBeans = resultBeans; }
  int getResultScore() const { return state_.resultScore; }
  void setResultScore(int resultScore) { state_.resultScore = resultScore; }
  void resetLastDisplayedInfo();

 private:
  template <class Change>
  void update(uint64_t userId, Change change);

  struct State {
    uint64_t myUserId = 0;
    std::string userName;
    std::string addressUrl;
    UserRoster users;
    int lastSeat = Unset;
    FigureStamps stamps;
    Countdown nickChange;
    Countdown phoneChange;
    Countdown mailChange;
    int nickCost = 0;
    QVREALNAME realName;
    QVDISPLAYEDINFO lastDisplayedInfo;
    int64_t resultBeans = 0;
    int resultScore = 0;
  } state_;
  int authLevel_ = 0;
  int realNameLevel_ = 0;
};
