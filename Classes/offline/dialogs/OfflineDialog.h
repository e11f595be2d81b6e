#pragma once

#include <string>
#include <vector>

#include "offline/OfflinePopup.h"
#include "ui/widgets/LabelButton.h"

// The box of the offline confirmations: a title over a line, a message or two lines of text, and one or two buttons.
// Subclasses fill it in their init().
class OfflineDialog : public OfflinePopup {
 public:
  bool init();
  void onEnter() override;

 protected:
  struct Button {
    std::string text;
    LabelButtonStyle style;
    MenuCallback callback;
    float width = 240;
  };

  // The title, and one or two white lines under it.
  void setTexts(const std::string& title, const std::string& first, const std::string& second = "");
  // The ornaments beside the title.
  void addTitleShapes();
  // One button in the middle, or two side by side.
  void addButtons(const std::vector<Button>& buttons);
  // Clicks, and then runs the action.
  static MenuCallback clicked(std::function<void()> action);

  // Where the lines of text begin.
  float textTop() const;

  RefPtr<Label> title;
  RefPtr<Label> message;
};

// Sends the player back to the hall, to log in there.
class OfflineLoginDialog : public OfflineDialog {
 public:
  static OfflineLoginDialog* create() { return build<OfflineLoginDialog>(); }
  bool init();
  // Replaces the scene with the hall, which may then log in. `owner` stays alive until the login is asked for.
  static void goToHall(Ref* owner, int tip, bool animate, bool login);
};

// Too few coins for a prop: on to the shop, or not now.
class OfflineLackCoinDialog : public OfflineDialog {
 public:
  static OfflineLackCoinDialog* create() { return build<OfflineLackCoinDialog>(); }
  bool init();
};

// Before play: the deck-switch prop is offered. Only its buttons and its cross answer it.
class OfflineDeckSwitchDialog : public OfflineDialog {
 public:
  static OfflineDeckSwitchDialog* create() { return build<OfflineDeckSwitchDialog>(); }
  bool init();
  void onEnter() override;

 protected:
  void close() override;
  void onTouchBlank() override {}
  // Says no to the switch, and closes.
  void decline();
  void listenForTheSwitch();

 private:
  void showCount();
};

// The last word before the deck-switch prop is spent.
class OfflineDeckSwitchUseDialog : public OfflineDeckSwitchDialog {
 public:
  static OfflineDeckSwitchUseDialog* create() { return build<OfflineDeckSwitchUseDialog>(); }
  bool init();
  void onEnter() override;
};

// Gives up the unfinished game, at a cost in experience unless the player shares it.
class OfflineDropDialog : public OfflineDialog {
 public:
  static OfflineDropDialog* create() { return build<OfflineDropDialog>(); }
  bool init();
  void onEnter() override;
};
