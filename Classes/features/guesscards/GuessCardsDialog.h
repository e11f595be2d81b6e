#pragma once

#include <memory>
#include <vector>

#include "records/GuessCards.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/TabBanner.h"

// One option of a group.
struct GUESSRADIOINFO {
  int value = 0;
  std::string text;
};

// A group of options of which one is chosen: the stakes, or the game counts, of a guess. A disabled group shows the
// chosen value ticked and grey, and takes no press.
class GuessCardRadioButton : public Node, public EventWrapper {
 public:
  enum Kind { GameCounts = 1, Stakes = 2 };

  static GuessCardRadioButton* create(int kind, const std::vector<GUESSRADIOINFO>& options, int selected, bool enabled);
  virtual bool init(int kind, const std::vector<GUESSRADIOINFO>& options, int selected, bool enabled);
  int getValue() const { return value_; }

 private:
  void onClickValue(MenuItem* option, int value, bool sound);

  int kind_ = Stakes;
  int value_ = -65535;
  int selected_ = -65535;
  bool enabled_ = true;
  MenuItem* chosen_ = nullptr;  // One of the group's own buttons.
};

// Guess cards in the hall, before a seat is taken: the offer of four or six decks, one tab each, paged item by item,
// with the stake and game count chosen by option buttons; while a guess runs, its progress and a way to the tables.
class GuessCardsDialog : public BaseDialog, public EventWrapper {
 public:
  static GuessCardsDialog* create() { return build<GuessCardsDialog>(); }

  void onEnter() override;
  void onExit() override;
  const QVGUESSINPUT& request() const { return request_; }

 private:
  void initView() override;
  void onTouchBlank() override {}
  void initTabMenu();
  // From a tab the player pressed, or the one chosen as the dialog opens.
  void onTouchTab(bool pressed, int guesscardtype);
  void updateView();
  void initGuessDesc();
  void initGuessSchedule();
  void initGuessCount(int selected, bool enabled);
  void initGameCount(int selected, bool enabled);
  void initGuessInput();
  void initGuessGame();
  void initHelpButton();
  void initBtnRecord();
  void initGuessPlayType();
  void updateChip();
  void onMenuNext();
  void onMenuInput();
  void onMenuGame();
  void onMenuHelp();
  void onSelectUpdate(const Value& choice);
  void onGuessCommited();
  QVGUESSINFO getCurGuessInfo(int guesscardtype) const;

  RefPtr<Node> helpLayer_;
  RefPtr<Node> body_;  // Of the dialog's design size, right of the tabs: every area stands in it.
  RefPtr<Node> balance_;
  RefPtr<Node> offer_;
  RefPtr<Node> stakes_;
  RefPtr<Node> games_;
  RefPtr<Node> buttons_;
  RefPtr<Node> playTypes_;
  RefPtr<Node> record_;
  std::unique_ptr<TabStrip> tabs_;
  std::vector<QVGUESSINFO> configs_;
  QVGUESSINFO current_;
  size_t index_ = 0;
  int playType_ = 0;
  QVGUESSINPUT request_;
  float cursor_ = 0;
};
