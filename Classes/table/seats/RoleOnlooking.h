#pragma once

#include "game/rules/values/UserVO.h"
#include "ui/scroll/PageScrollView.h"

class HeadFrame;
class RoleBadge;
class UserShowPanel;

// A person watching or belonging to a table, as a cell of the spectator and friend panel: head, name, badges, and
// the marks of a spectator and of the table's owner. Drawn at online tables only.
class RoleOnlooking : public PageScrollViewCell, public EventWrapper {
 public:
  static RoleOnlooking* create() { return make<RoleOnlooking>(); }
  RoleOnlooking();

  void setUserVo(UserVO* user);
  UserVO* getUser() const { return user_.get(); }
  void setBgCircle(Color color);
  void selectHighlight();
  void unselectHighlight();
  // Asks for the person's pop-up.
  void touchCallFunc() const;

 private:
  void updateView();

  RefPtr<UserVO> user_;
  RefPtr<UserShowPanel> name_;
  RefPtr<HeadFrame> head_;
  RefPtr<RoleBadge> badge_;
  RefPtr<Sprite> viewerIcon_;
  RefPtr<Sprite> ownerIcon_;
};

// A player's head in a seat while the automatic match waits for the others; a touch opens the player's pop-up.
class RoleOnlyShow : public Sprite, public EventWrapper {
 public:
  static RoleOnlyShow* create() { return make<RoleOnlyShow>(); }
  RoleOnlyShow();

  void setUserVo(UserVO* user);
  UserVO* getUser() const { return user_.get(); }
  void setBgCircle(Color color);

 private:
  void updateView();
  bool onTouchBegan(const Touch& touch);

  RefPtr<UserVO> user_;
  RefPtr<UserShowPanel> name_;
  RefPtr<HeadFrame> head_;
  RefPtr<RoleBadge> badge_;
};
