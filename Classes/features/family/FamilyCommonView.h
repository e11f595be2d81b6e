#pragma once

#include "ui/View.h"

// The page of 我的家族 for a player with no family: how many families there are, the invitations he holds, founding
// and joining, and a panel about families whose pictures each pop up a line.
class FamilyCommonView : public Node, public EventWrapper {
 public:
  enum Button { Create = 1, Join = 3, Shop = 4, Fight = 5, Welfare = 6 };

  static FamilyCommonView* create() { return build<FamilyCommonView>(); }
  bool init();

 private:
  void initView();
  void initAbout();
  void onMenuClick(Button button);
  void onMenuAbout(Button button, Vec2 at);
  void onMenuHelp();

  RefPtr<Node> about_;  // Where the tips open, above the panel.
};

// A line of text in a bubble that points down at what was tapped. The first touch that ends outside it closes it.
class FamilyWelfareTip : public Node, public EventWrapper {
 public:
  explicit FamilyWelfareTip(std::string text) : text_(std::move(text)) {}
  static FamilyWelfareTip* create(const std::string& text) { return build<FamilyWelfareTip>(text); }
  bool init();

  void showTip();
  void hideTip();
  Size boxSize() const { return box_ ? box_->size() : Size(); }

 private:
  std::string text_;
  RefPtr<Node> popup_;
  RefPtr<NineSlice> box_;
};
