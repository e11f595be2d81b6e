#pragma once

#include "ui/View.h"

class Avatar;
class MemberNameplateNode;
class Nickname;
class PersonalNameplate;

// The player at the top left of the home page: his head, which opens the user centre, his nick and nameplates, and his
// beans. While he is not online it shows only the login button.
class UserInfoPanel : public Node, public EventWrapper {
 public:
  static UserInfoPanel* create() { return build<UserInfoPanel>(); }
  bool init();

  void checkOnline();
  void updateUserInfo();

  void onEnter() override;
  void onExit() override;

 private:
  void initLoginedView();
  void initUnloginedView();
  void delayShowUserInfo() { updateUserInfo(); }
  void onAvatar();
  void onCharge();

  RefPtr<Node> loginedView_;
  RefPtr<Node> unloginedView_;
  RefPtr<Nickname> nickname_;
  RefPtr<Avatar> avatar_;
  RefPtr<PersonalNameplate> personalNameplate_;
  RefPtr<MemberNameplateNode> memberNameplate_;
};
