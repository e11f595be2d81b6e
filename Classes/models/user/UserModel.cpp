/*
 * Keeps my account and the users at my table. The setters for profiles and game figures share one
 * path: update() finds the user's group in the roster, changes it in place, then announces it. A
 * group must therefore exist first, through setMyUserId() or addTableUser(); figures that come
 * earlier are dropped without an event. My beans and coins must also pass a stamp check before
 * they reach update(). The identity questions are answered from the level and the stored record
 * together.
 */
#include "models/user/UserModel.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/user/UserValueGroup.h"
#include "models/user/ViewerModel.h"
#include "util/AppStatistics.h"
#include "util/Format.h"

namespace {

// The levels of identity verification; below these it is not offered.
constexpr int RealNameOptional = 2;
constexpr int RealNameOnPay = 3;
constexpr int RealNameOnLogin = 4;

// The statuses of an identity record that count as verified.
constexpr int RealNameUnderReview = 1;
constexpr int RealNamePassed = 2;

}  // namespace

// The change runs before the event goes out, so a listener that reads the model back sees the new
// value. It works on the group by reference and need not store anything itself.
template <class Change>
void UserModel::update(uint64_t userId, Change change) {
  UserValueGroup* user = state_.users.find(userId);
  if (!user) return;
  change(*user);
  notifyInfoUpdate(userId);
}

void UserModel::setMyUserId(uint64_t userId) {
  state_.myUserId = userId;
  state_.users.add(userId);
  AppStatistics::getInstance()->doSetUserId(userId);
}

// For a user already listed this overwrites seat and identity but keeps his profile and figures.
// No event is sent.
void UserModel::addTableUser(uint64_t userId, int seat, int identity) {
  UserValueGroup& user = state_.users.add(userId);
  user.seat = seat;
  user.identity = identity;
  // Unset is not recorded, so the last seat is still known after removeTableUser() has taken the
  // current one from me.
  if (userId == state_.myUserId && seat != Unset) state_.lastSeat = seat;
}

// My group must survive leaving the table, because each update of my own figures looks it up.
void UserModel::removeTableUser(uint64_t userId) {
  if (userId != state_.myUserId) {
    state_.users.remove(userId);
  } else if (UserValueGroup* me = state_.users.find(userId)) {
    me->seat = Unset;
  }
}

void UserModel::clearTableUsers() {
  state_.users.removeAllBut(state_.myUserId);
  removeTableUser(state_.myUserId);
}

int UserModel::getUserIdentity(uint64_t userId) const {
  const UserValueGroup* user = state_.users.find(userId);
  return user ? user->identity : 0;
}

// Both branches measure from a reference seat; only the owner of that seat differs, the watched
// player or me.
int UserModel::getSeatIdByUserId(uint64_t userId) const {
  const ViewerModel* viewer = app->viewerModel;
  return viewer->isWatching() ? viewer->getLocalViewerMappedSeatId(userId) : getLocalMappedSeatId(userId);
}

uint64_t UserModel::getUserIdByViewer(uint64_t watchedId, int localSeat) const {
  return state_.users.userAtLocalSeat(localSeat, getRealSeatId(watchedId));
}

QVUSERINFO UserModel::getUserInfo(uint64_t userId) const {
  const UserValueGroup* user = state_.users.find(userId);
  return user ? user->userInfo : QVUSERINFO{.id = userId};
}

QVGAMEINFO UserModel::getGameInfo(uint64_t userId) const {
  const UserValueGroup* user = state_.users.find(userId);
  return user ? user->gameInfo : QVGAMEINFO{.id = userId};
}

void UserModel::updateUserInfo(const QVUSERINFO& info) {
  update(info.id, [&](UserValueGroup& user) { user.userInfo = info; });
}

void UserModel::updateGameInfo(const QVGAMEINFO& info) {
  update(info.id, [&](UserValueGroup& user) { user.gameInfo = info; });
}

void UserModel::updateInfoCharm(uint64_t userId, int charm) {
  update(userId, [&](UserValueGroup& user) { user.gameInfo.charm = charm; });
}

void UserModel::updateMyNickName(const std::string& nick) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.nick = nick; });
}

void UserModel::updateMyFace(int face) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.face = face; });
}

void UserModel::updateMyGender(int gender) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.gender = gender; });
}

void UserModel::updateMyEmail(const std::string& email) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.email = email; });
}

void UserModel::updateMyMobileNum(const std::string& mobile) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.mobile = mobile; });
}

void UserModel::updateMyUserName(const std::string& name) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.userInfo.refid = name; });
}

void UserModel::updateMyAvatarUrl(const std::string& url, const std::string& avatar) {
  update(getMyUserId(), [&](UserValueGroup& me) {
    me.userInfo.avatarurl = url;
    me.userInfo.avatar = avatar;
  });
}

void UserModel::updateGameScore(int score) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.gameInfo.score = score; });
}

void UserModel::updateGameEscape(int escapes) {
  update(getMyUserId(), [&](UserValueGroup& me) { me.gameInfo.escape = escapes; });
}

// One update() covers all seven counters, so the reset is announced once. Beans and charm are left
// as they are.
void UserModel::resetMyGameRecord() {
  update(getMyUserId(), [](UserValueGroup& me) {
    QVGAMEINFO& info = me.gameInfo;
    info.score = info.game = info.win = info.draw = info.lose = info.break_ = info.escape = 0;
  });
}

// Only my own figure is checked against the stamps; another user's is applied whatever its stamp.
// The same holds for coins below.
void UserModel::updateInfoQdou(uint64_t userId, uint64_t beans, uint64_t stamp) {
  if (userId == getMyUserId() && !state_.stamps.accept(prop::Beans, stamp)) return;
  update(userId, [&](UserValueGroup& user) { user.gameInfo.money = beans; });
}

void UserModel::updateInfoCoin(uint64_t userId, uint64_t coins, uint64_t stamp) {
  if (userId == getMyUserId() && !state_.stamps.accept(prop::Coins, stamp)) return;
  update(userId, [&](UserValueGroup& user) { user.userInfo.coin = coins; });
}

// The comparison must come before the subtraction, since the amounts are unsigned: 5 - 8 would
// wrap round to an enormous balance. Equal amounts pass and leave 0.
void UserModel::updateMyQdouByDelete(uint64_t amount, uint64_t cost) {
  if (amount < cost) return dispatchEvent("EVT_UPDATE_MY_GAMEINFO");
  updateMyQdou(amount - cost);
}

void UserModel::updateMyCoinByDelete(uint64_t amount, uint64_t cost) {
  if (amount < cost) return dispatchEvent("EVT_UPDATE_MY_COIN");
  updateMyCoin(amount - cost);
}

void UserModel::refreshMyInfo() const { dispatchEvent("EVT_UPDATE_USER", getMyUserId()); }

// Either kind of listener is told, not both: a change of mine sends the two events for me and no
// "NTF_INFO_UPDATE".
void UserModel::notifyInfoUpdate(uint64_t userId) const {
  if (userId != getMyUserId()) return dispatchEvent("NTF_INFO_UPDATE", userId);
  dispatchEvent("NTF_MY_INFO_UPDATE");
  dispatchEvent("NTF_MY_INFO_TO_AG");
}

// Picks the largest unit that fits and rounds up, so the text never promises too short a wait:
// 90000 seconds give 2 days, 3599 seconds give 60 minutes. It is empty once the wait is over.
std::string UserModel::getChangeNickDesc() const {
  const int seconds = getUserInfoTimeRemain();
  if (seconds >= SecondsPerDay) return util::str_format("%d天后可免费改", divideRoundingUp(seconds, SecondsPerDay));
  if (seconds >= SecondsPerHour) return util::str_format("%d小时后可免费改", divideRoundingUp(seconds, SecondsPerHour));
  if (seconds > 0) return util::str_format("%d分钟后可免费改", divideRoundingUp(seconds, SecondsPerMinute));
  return "";
}

// A level outside 0 to 4 becomes the strictest one, so both -1 and 5 are stored as 4.
void UserModel::setRealNameLevel(int level) {
  realNameLevel_ = level < 0 || level > RealNameOnLogin ? RealNameOnLogin : level;
}

bool UserModel::isRealNameSupported() const { return realNameLevel_ >= RealNameOptional; }

// Where verification is not offered everyone counts as verified, which keeps both "required"
// checks below false at levels 0 and 1. A record still under review counts too.
bool UserModel::isRealNameVerified() const {
  const int status = state_.realName.status;
  return !isRealNameSupported() || status == RealNamePassed || status == RealNameUnderReview;
}

// Someone unverified is treated as under age, whatever the record's `adult` says: level 3 with
// status 0 gives true.
bool UserModel::isRealNameUnderAge() const {
  return isRealNameSupported() && !(isRealNameVerified() && state_.realName.adult);
}

bool UserModel::isRealNameRequiredOnLogin() const { return !isRealNameVerified() && realNameLevel_ == RealNameOnLogin; }

// Level 4 includes this requirement, while level 3 asks on paying but not on login.
bool UserModel::isRealNameRequiredOnPay() const { return !isRealNameVerified() && realNameLevel_ >= RealNameOnPay; }

void UserModel::notifyRealNameAuth(const QVEVENTINFO& nextStep) const { dispatchEvent("NTF_REALNAME", &nextStep); }

void UserModel::notifyUpgradeAccount(const std::string& text) const {
  dispatchEvent("NTF_UPGRADE_PROMPT_DIALOG", text);
}

// -1 marks that no figures were taken yet; 0 would not do, as it is a real count for a player
// without games.
void UserModel::resetLastDisplayedInfo() {
  state_.lastDisplayedInfo = {{.game = -1}};
  state_.resultBeans = 0;
  state_.resultScore = 0;
}
