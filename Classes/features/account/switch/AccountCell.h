#pragma once

#include <cstdint>

#include "records/Stored.h"
#include "ui/View.h"

// One remembered account in the switch-account list: a tap logs in with it, a swipe to the left uncovers "删除".
// The rows agree through row events on the event bus, so that at most one is open and none reacts while another moves.
class AccountCell : public Node, public EventWrapper {
 public:
  enum MoveType { MoveTo = 1, MoveBy = 2 };
  static constexpr Size CellSize{640, 86};

  AccountCell(QVACCOUNTINFO account, int index);
  static AccountCell* create(const QVACCOUNTINFO& account, int index) { return make<AccountCell>(account, index); }

  static Color getNickColor(const QVACCOUNTINFO& account);

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void checkPress();
  void showPressed(bool pressed);

  void runMoveAction(float duration, Vec2 target, Node* node, MoveType type);
  void onMenuDel();

  QVACCOUNTINFO account_;
  int index_;  // In the list as it was built: rows are not renumbered after a deletion.

  RefPtr<Node> content_;
  RefPtr<NineSlice> background_;
  RefPtr<NineSlice> highlight_;
  RefPtr<MenuItem> deleteButton_;

  Vec2 touchStart_;
  Vec2 contentStart_;
  int64_t pressTime_ = 0;
  bool listIdle_ = true;
  bool allShut_ = true;
  bool moved_ = false;
  bool tapCandidate_ = false;
  bool animating_ = false;
  int openRow_;
};
