#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "records/Card.h"
#include "records/DisplayedInfo.h"
#include "records/Seat.h"
#include "ui/View.h"

class AnimRole;
class GuideCardPane;
class HeadFrame;
class RoleBadge;
class RoleCircle;
class RolePop;
class RoleStatus;
class UserShowPanel;

// One seat of the table as the players see it: the head in its team ring and the name below, the marks of an empty
// seat, of the computer playing for someone, of a player who left or escaped, the readiness mark, the status marks on
// an arc beside the head, the speech bubble, the fire of a burn, the fan of the last play, the count of cards left,
// the rank after going out and the floating money change. The seat layer drives the plays; the seat itself hears the
// events about who sits here.
class Role : public Sprite, public EventWrapper {
 public:
  // The kinds of showOption(); they all look alike.
  enum Option : int { Play, Pass, Cover, Give };
  // The name stands this far under the middle of the head. It reaches this far down, and, when it is long, this far
  // from the middle towards the table's, in design units.
  static constexpr float NameY = -90;
  static constexpr float NameDepth = 106;
  static constexpr float NameReach = 80;
  // The player's own seat stands in the middle of the foot, with room for a whole name.
  static constexpr float LocalNameCut = 260;
  // How far under the middle of a side seat's head the foot of its play lies, and how far from that middle towards
  // the table's its readiness mark reaches, in design units.
  static float sidePlayFoot();
  static float readyMarkReach();
  // Puts a seat's readiness mark beside its head on the seat's side, or, where there it would lie on `corner` (a
  // window's box, such as that of the timed props in the top left corner), on the other side.
  static void placeReadyMark(Node& mark, int side, const std::function<Rect()>& corner);

  static Role* create(RoleVO* role);
  explicit Role(RoleVO* role);

  virtual RoleVO* getRole() const { return role_.get(); }
  virtual UserVO* getUser() const { return user_.get(); }
  virtual bool getRoleEnable() const { return roleEnable_; }
  virtual void setRoleEnable(bool enable) { roleEnable_ = enable; }

  int seat() const { return role_->getSeatID(); }
  // -1 for the seats on the right and at the top, whose items are mirrored.
  int side() const { return side_; }

  void showReady(bool ready);
  void showName(bool shown);
  // For the seat bar's head, which has its own ready mark.
  void setDisplayHeadOnly(bool headOnly) { headOnly_ = headOnly; }

  // Null only empties the option holder.
  void showOption(Node* picture, Option option, bool max);
  void showPop(int text);
  void showPopCount(int count);
  void showPopChat(const std::string& text);

  // A RoleStatus kind.
  void updateStatus(int kind, int value);
  void updateRank(int rank);
  void showRemainLess(int count);
  void showRemainCount(int count);
  void setHideRemain();
  void showCardNumAnim(float width, int count);
  // The counts of the plays just made that would stand on this box of the window fade away at once.
  void clearCountsFrom(const Rect& box);
  // Scales a play of this many cards down, when it is long, so that it and its count end before the room of the next
  // seat's play (see playLimit).
  void fitPlay(Node* play, int count) const;
  // The half width of the middle of the lower row that my play takes, in the window's points. The lower seats' plays
  // and mine share the row between the lower seats' heads in the proportion of their cards' steps, so that a round of
  // long plays shrinks them alike.
  static float myPlayReach();
  // How far from the middle of the window a lower seat's play of so many cards ends, on the side of the middle.
  static float lowerPlayEnd(int count);
  // For the top seat: the window's x, asked at each play, before which its play and count end, such as the edge of
  // the table's buttons in the top right corner.
  void setPlayEnd(std::function<float()> end) { playEnd_ = std::move(end); }
  // The window's box that the readiness mark keeps clear of, as placeReadyMark() does.
  void keepReadyMarkClearOf(std::function<Rect()> corner) { readyMarkCorner_ = std::move(corner); }
  void changeMoneyAnim(int amount, bool gain);

  void showTestDeck(Node* picture, float offset);
  void setTestDeckVisible();
  void showRemainCards(Node* picture);
  void showOtherDeck(uint64_t userId, const Cards& cards);
  void hideGuide();

  void displayBurnAnim();
  void displayBeburnAnim();
  void displayBurnFailAnim();
  void removeBurnAnim();
  void removeBurnFailAnim();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void addMarks();

  void clearUser();
  void clearButOption();
  void clearHolders();
  void updateNick();
  void updateNickPosition();
  void updateView();
  void checkGroup();
  Node* createRandomHead();
  void refreshPoses(RoleStatus* mark);
  void showFamily(const QVUSERSHOWINFO& info);
  bool isMine() const;
  bool matches(uint64_t userId) const { return userId != 0 && userId == role_->getUserID(); }
  bool rankShown() const;
  // The window's x that this seat's play, and its count beyond it, do not pass: the middle of the window that my play
  // and the top seat's head and marks take, or for the top seat the window's edge.
  float playLimit() const;

  void listen();
  void onStart();
  void onShowRole(const RoleVO& role);
  void onShowUser(const UserVO& user);
  void onClearRole();
  void onLeave(bool emptyMark);
  void onGameMoney(Event* event);
  void onUserShow(const QVUSERSHOWINFO& shown);
  void onMyInfoUpdate();
  bool onTouchBegan(const Touch& touch);

  RefPtr<RoleVO> role_;
  RefPtr<UserVO> user_;
  bool roleEnable_ = true;
  int side_ = 1;
  bool headOnly_ = false;
  // Drawn only when details are hidden, so that a table where they are shown leaves the game's random numbers alone.
  std::optional<Color> randomColor_;
  bool naturalPointPending_ = false;
  bool dealFinished_ = true;
  std::function<float()> playEnd_;
  std::function<Rect()> readyMarkCorner_;

  RefPtr<HeadFrame> head_;
  RefPtr<NineSlice> leaveMark_;
  RefPtr<Sprite> emptyMark_;
  RefPtr<Sprite> takeOverMark_;
  RefPtr<Sprite> escapeMark_;
  RefPtr<UserShowPanel> name_;
  RefPtr<RoleCircle> memberCircle_;
  RefPtr<RoleBadge> badge_;
  RefPtr<AnimRole> effects_;
  std::array<RefPtr<RoleStatus>, 12> marks_;  // By kind; NotDeclared has none.
  std::vector<RoleStatus*> statusRow_;
  RefPtr<Sprite> readyMark_;
  RefPtr<Sprite> lessTenMark_;
  RefPtr<Sprite> countBackground_;
  RefPtr<Label> countLabel_;
  RefPtr<Sprite> handHolder_;
  RefPtr<GuideCardPane> guidePane_;
  RefPtr<Sprite> remainHolder_;
  RefPtr<Sprite> maxHolder_;
  RefPtr<Sprite> optionHolder_;
  RefPtr<Sprite> countAnimHolder_;
  RefPtr<Sprite> rankHolder_;
  RefPtr<RolePop> bubble_;
  RefPtr<Sprite> moneyHolder_;
};
