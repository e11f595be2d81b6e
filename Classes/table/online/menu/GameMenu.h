#pragma once

#include <vector>

#include "records/MenuOption.h"
#include "ui/View.h"

class GameMenuFriend;
class WelfareEntry;

// The option button in the table's top-right corner and the row of table actions that folds out of it. Which actions
// the row holds, and which of them can be tapped, the menu-option controller tells it; a tap goes back to it as the
// action's code.
class GameMenuOption : public Layer, public EventWrapper {
 public:
  static GameMenuOption* create() { return build<GameMenuOption>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  bool isUnfolded() const { return panel_->isVisible(); }
  // The window's x where the buttons of the corner start: the option button and the welfare entry beside it.
  float cornerLeft() const;
  // The window's box round what stands in the top left corner: the timed props and a private table's details.
  Rect leftCorner() const;
  void setOptionVisible(bool visible);

 private:
  void initBarExtras();
  void placeWelfare(float x, float y);
  void listenToWelfare();
  static Node* createPrivyDetails();
  void updateView(const ValueList& codes);
  void onOption(MENU_OPTION code);
  void enableOption(int code, bool enabled);
  void showStandUpTip(bool timed);
  void removeStandUpTip();
  void onPrepareTip(int seconds);

  Layer* panel_ = nullptr;
  Layer* items_ = nullptr;
  Layer* bar_ = nullptr;
  RefPtr<Node> background_;
  RefPtr<Menu> menu_;
  MenuItem* button_ = nullptr;  // Held by the bar.
  bool hasStandUp_ = false;
  bool standUpTipWaits_ = false;  // The stand-up hint is yet to show, once the player has a seat.
  WelfareEntry* welfare_ = nullptr;  // Held by the bar.
  std::vector<Node*> leftCorner_;    // Held by the bar.
};

// The table's menu: the option button and its row. It asks for its options when it comes on screen.
class GameMenu : public Layer, public EventWrapper {
 public:
  static GameMenu* create() { return build<GameMenu>(); }

  bool init();
  void onEnter() override;
  void onExit() override;
  float cornerLeft() const;
  Rect leftCorner() const;

 private:
  RefPtr<GameMenuOption> option_;
  RefPtr<GameMenuFriend> friend_;
};
