#pragma once

#include <functional>

#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "ui/View.h"

class HeadFrame;
class RoleBadge;
class RoleCircle;
class UserShowPanel;
struct QVUSERSHOWINFO;

// One seat of a private room's lobby: who sits there, or a "坐下" mark to take it. It follows the table's events only,
// and turns with the others to the table's places once the local player has a seat.
class Seat : public Sprite, public EventWrapper {
 public:
  static Seat* create(RoleVO* role);
  explicit Seat(RoleVO* role);

  void onEnter() override;
  void onExit() override;

  RoleVO* getRole() const { return role_; }
  UserVO* getUser() const { return user_; }
  void setReadyVisible(bool visible);
  // The window's box that the readiness mark keeps clear of, such as the timed props in the top left corner.
  void keepReadyMarkClearOf(std::function<Rect()> corner) { readyMarkCorner_ = std::move(corner); }
  void updatePos();
  void updateNickPosition();
  void updateView();
  void clearUserData();
  void seatView();
  // -1 on the left of the lobby, +1 on the right.
  int getBadgePosSymbol() const { return sideOf(role_->getSeatID()); }

  // The side of the lobby or of the table on which a place lies.
  static int sideOf(int place) { return place >= 1 && place <= 3 ? -1 : 1; }

 private:
  void initView();
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded();
  void onShowSeat(const RoleVO& role);
  void onShowUser(const UserVO& user);
  void onShowStandUp(const UserVO& user);
  void onShowSeatMove();
  void onShowPrivy();
  void showInfo(const QVUSERSHOWINFO& info);
  bool isMine(Event* event) const;
  // Stops a move that runs and puts the seat where it was going.
  void finishMove();
  int mySeat() const;
  void updateEmptyMark();
  // The cut of the name at the seat's place: whole at the player's own place on the table.
  float nickCut() const;
  void placeReadyMark();

  RefPtr<RoleVO> role_;
  RefPtr<UserVO> user_;
  UserShowPanel* nick_ = nullptr;
  HeadFrame* head_ = nullptr;
  Sprite* mark_ = nullptr;
  Sprite* emptyMark_ = nullptr;
  Sprite* readyMark_ = nullptr;
  Sprite* ownerMark_ = nullptr;
  RoleCircle* memberCircle_ = nullptr;
  RoleBadge* badge_ = nullptr;
  bool sitDownAllowed_ = true;
  bool moving_ = false;
  int place_ = -65535;  // On the table, once known.
  bool active_ = true;
  bool moved_ = false;
  int side_ = 1;  // Of the place where the seat stands.
  std::function<Rect()> readyMarkCorner_;
};
