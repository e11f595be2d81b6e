#pragma once

#include <cstdint>

#include "records/Dialog.h"
#include "ui/View.h"

// A moderator's punishments on the edge of another player's card: a handle that slides a column of buttons out from
// under the card and back. A button only asks: the confirmation that it opens carries the punishment.
class ManagerPanel : public Node, public EventWrapper {
 public:
  // The punishments, by the type that tags their buttons; the handle is type 0.
  enum Type : int { Handle = 0, Mute = 1, Freeze = 2, Avatar = 3, Nick = 4 };
  // Which way the panel opens.
  enum Direction : int { OpensLeft = 1, OpensRight = 2 };

  ManagerPanel(Size size, const QVMANAGERPUNISHINFO& record) : size_(size), record_(record) {}
  static ManagerPanel* create(Size size, const QVMANAGERPUNISHINFO& record) {
    return build<ManagerPanel>(size, record);
  }
  bool init();
  void onEnter() override;
  void onExit() override;

  void setHideDisabled(bool shown);
  void setMuteEnable(bool enabled);
  void updateView(Size size);
  void updatePanelPos(int direction, Vec2 position);

  bool isExpanded() const { return expanded_; }
  bool isMoving() const { return moving_; }
  Vec2 restingPosition() const { return resting_; }
  // The handle's click, or a punishment's.
  void onMenuCall(int type);

 private:
  void initView();
  bool getMenuItemEnable(int type) const;
  void onSlideEnd();
  void showArrow();

  Size size_;
  QVMANAGERPUNISHINFO record_;
  uint64_t target_ = 0;
  RefPtr<NineSlice> background_;
  RefPtr<MenuItem> handle_;
  RefPtr<Node> handleText_;
  RefPtr<Label> arrow_;
  RefPtr<Menu> punishments_;
  engine::InputListener* touches_ = nullptr;
  int direction_ = OpensRight;
  Vec2 resting_;
  bool moving_ = false;
  bool expanded_ = false;
  bool muteAllowed_ = true;
};
