#pragma once

#include <vector>

#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "records/Card.h"
#include "records/DisplayedInfo.h"
#include "ui/View.h"

class AnimRole;
class CurrencyPanel;
class Nickname;
class Role;
class RolePop;
class RoleStatus;

// The local player's own place: a thin bar along the bottom with the head in the corner, the rank title and
// experience, the balances with their buy buttons, the clock and battery; and above the hand the player's last play,
// status marks, bubble, money change and fire. Hidden until the first hand starts; a spectator sees the watched
// player's name instead of balances.
class RoleBar : public Layer, public EventWrapper {
 public:
  static RoleBar* create() { return build<RoleBar>(); }
  // The centre of the player's head in the bar's corner.
  static Vec2 cornerHeadCentre();
  // The top of the strip along the window's foot, in points.
  static float stripTop();
  bool init();

  void onEnter() override;
  void onExit() override;

  void updateView();
  // Null only empties the option holder.
  void showOption(Node* picture, bool max);
  void onPassed();
  void onCovered();
  void onGived();
  void showAnswer(const std::string& picture);
  void placeAnswer();
  void giveWayToWarning();
  void onPlayed(const Cards& ids, bool wantDoor, int sets);
  // The play centred on the holder; null without cards.
  static Node* createThumbs(const Cards& ids, bool wantDoor, int sets);
  void showCardNumAnim(float width, int count);
  void changeMoneyAnim(int amount, bool gain);
  void clearView();

  void displayBurnAnim();
  void removeBurnAnim();
  void displayBeburnAnim();
  void removeBeburnAnim() { beburnHolder_->removeAllChildren(); }
  void removeMoneySpr() { moneyHolder_->setVisible(false); }

  static Color getNickColor(const QVUSERSHOWINFO& info);

 private:
  void initMarks();
  void initBalances();
  void listen();
  void listenToPlays();
  void onStart(Event* event);
  void onShowRole(const RoleVO& role);
  void onStandUp(const UserVO& user);
  void onStatusCount(Event* event);
  void onGameMoney(Event* event);
  void onFirstPlay();
  void showFirstPlay(const QVCARDFSTPLAY& claim);
  void showRemainCards(const Cards& ids);
  void onBuy(int type);
  void refreshPoses(RoleStatus* mark);
  void updatePoses();
  void resetNickName();
  void resetHeadPosition();
  void putHead(Role* head);

  RefPtr<RoleVO> role_;
  RefPtr<UserVO> user_;
  RefPtr<Sprite> headHolder_;
  RefPtr<Role> head_;
  RefPtr<AnimRole> effects_;
  RefPtr<Sprite> beburnHolder_;
  RefPtr<RoleStatus> pointMark_, burnMark_, burnedMark_, stifleMark_, stifledMark_, declareMark_;
  RefPtr<RoleStatus> doorMark_;
  RefPtr<RoleStatus> naturalPointMark_;
  RefPtr<Sprite> revoltMark_;
  RefPtr<Sprite> readyMark_;
  RefPtr<Sprite> rankHolder_;
  RefPtr<Label> degreeLabel_;
  RefPtr<Label> experienceLabel_;
  RefPtr<Sprite> optionHolder_;
  RefPtr<Sprite> maxHolder_;
  RefPtr<Sprite> remainHolder_;
  RefPtr<Sprite> countAnimHolder_;
  RefPtr<RolePop> bubble_;
  RefPtr<Sprite> moneyHolder_;
  RefPtr<CurrencyPanel> beanPanel_;
  RefPtr<CurrencyPanel> coinPanel_;
  RefPtr<Nickname> nickname_;
  std::vector<RoleStatus*> statusRow_;
  bool naturalPointPending_ = false;
  bool dealFinished_ = true;
  // The word that answers the turn, while it shows; whether the seat is taken over, and whether a warning flashes
  // over the hand.
  RefPtr<Sprite> answer_;
  bool takenOver_ = false;
  bool warningShown_ = false;
};
