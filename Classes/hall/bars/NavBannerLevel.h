#pragma once

#include "ui/View.h"

class MemberNameplateNode;
class Nickname;

// The level page's banner: back, the player's beans and nick, the title of the room type (which opens the play-type
// picker), and either the rules button or the top button bar.
class NavBannerLevel : public Node, public EventWrapper {
 public:
  static NavBannerLevel* create() { return build<NavBannerLevel>(); }
  bool init();

  float getBannerHeight() const { return height(); }
  void updateTitle(int roomType);
  // The top button bar with no rules button, or the reverse.
  void setVisNavBannerPanel(bool showPanel);
  void onUpdateUserInfo();

  void onEnter() override;
  void onExit() override;

 private:
  void onBack();
  void onRules();
  void onBeans();
  void onTitle();

  RefPtr<Nickname> nickname_;
  RefPtr<MemberNameplateNode> nameplate_;
  RefPtr<Node> panel_;
  RefPtr<MenuItem> rulesButton_;
  RefPtr<Node> titleHolder_;
  RefPtr<Sprite> upMark_;
  RefPtr<Sprite> downMark_;
  int roomType_ = 1;
};
