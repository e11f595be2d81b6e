#pragma once

#include <cstdint>

#include "records/DisplayedInfo.h"
#include "table/popups/MutexBase.h"
#include "ui/dialogs/KeyboardCallBack.h"

// A player's card at the table: his figures and family, and what I may do to him (copy his number, report his chat,
// kick him, throw an expression at him). Its id is the seat that it stands beside; seat -1 centres it in the window.
class UserInfoLayer : public MutexBase, public KeyboardCallBack {
 public:
  // How the card was opened.
  enum TouchType { Seat = 0, List = 1, FamilyList = 2, Onlooker = 3 };

  static constexpr float Width = 630;
  static constexpr float Height = 340;

  UserInfoLayer() : KeyboardCallBack(this) {}
  static UserInfoLayer* create(const QVDETAILINFO& player, int seat, bool flag, TouchType touchType);
  bool initLayer(const QVDETAILINFO& player, int seat, bool flag, TouchType touchType);

  void onEnter() override;
  void onExit() override;
  void onKeyBoardCall() override { removeLayer(); }

  Node* panel() const { return panel_; }
  void removeLayer();

 private:
  void initView();
  // The detail view, or the stars of the player's rating.
  void showView(bool detail);
  void initDetailView();
  void initCommentView();
  void initManagerPanel(bool withExp);
  // Five icons for a grade of 0 to 10: a full one for every two points, a half one for an odd point.
  static Node* commentGrade(int grade, const char* half, const char* full, const char* empty);
  void createSwitchButton(bool toRating);
  void addFigures(float base);
  void applyActions();
  void setLayerPosition();
  bool isShowTheIntexp() const;
  bool showsFigures() const;
  bool isMe() const;
  // A member pays kick cards for a kick, when the room's cards cost anything.
  bool kickCosts() const;
  Node* kickLabel() const;
  // The first paid kick only explains the costs; the next one kicks.
  void onKickUser();
  void createShield();

  RefPtr<Node> panel_;
  RefPtr<MenuItem> reportItem_;
  RefPtr<MenuItem> kickItem_;
  RefPtr<Node> expPanel_;
  RefPtr<Node> shield_;
  RefPtr<Node> explanationHolder_;
  int seat_ = -65535;
  bool flag_ = false;
  QVDETAILINFO player_;
  TouchType touchType_ = Seat;
  engine::InputListener* touchListener_ = nullptr;
};
