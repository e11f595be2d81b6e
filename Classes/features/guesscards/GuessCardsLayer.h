#pragma once

#include "models/games/GuessCardsModel.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class ListMenu;
class SelectMenuPanel;

// Guess cards at an online table: a strip on the table that offers a guess on the player's own coming deals, takes the
// stake and game count, and shows the running guess. It is one layer for the whole run, which each new table takes
// from the last; the panel in it is attached while it shows and detached while it is hidden.
class GuessCardsLayer : public Layer, public EventWrapper {
 public:
  static GuessCardsLayer* getInstance();
  bool init();

  // Empties every area, resets the shown entry and detaches the panel.
  void clearAll();
  void showGuessCardView();
  void hideGuessCardView();
  bool isPanelShown() const { return panel_->parent() != nullptr; }
  int chosenGameCount() const { return gameCount_; }

  void onEnter() override;
  void onExit() override;

  // The deck prefix of an award's name: "4副牌-" or "6副牌-".
  static std::string awardName(const QVGUESSCARDS& result);

  // Where the panel stands, in the window, and its scale. Once the player's cards are gone it takes the foot of the
  // table, where the leave button stands then, and its drop-downs open upwards. While he holds cards it is raised over
  // the middle of the table: above the hand, the stakes line and the theme's label, under the name of the seat across
  // the table and between the seats on either side, made smaller where it would not fit; its drop-downs open
  // downwards.
  struct Placement {
    Vec2 centre;
    float scale = 1;
    bool raised = false;
  };
  static Placement placement(bool holdsCards);

 private:
  void clearView();
  void emptyAreas();
  void showPrepayByClear();
  void onBegin(bool toggle);
  void onNext(bool fromButton);
  void updateView(const QVGUESSCARDS& entry);
  void initDropDowns(const QVGUESSCARDS& entry);
  void initDropDown(SelectMenuPanel* dropDown, float x, float pointerX);
  void initGameButton();
  void guessContent(const QVGUESSCARDS& entry);
  void guessNums(int id, const std::vector<int>& stakes);
  void showNextGuessInfo();
  void onSetSelectPanel(int stake);
  void onUpdateGameNum(int games);
  void onGuessCommited();
  void onGuessOpened(const QVGUESSCARDS& result);
  void onUpdateProp();
  void onHelp();
  void onTipBuy();
  void tip(const std::string& text, const std::string& link, std::function<void()> callback);
  void showGuessTip(const std::string& text);
  bool touchesPanel(Vec2 point) const;

  RefPtr<Node> panel_;
  RefPtr<Node> content_;
  RefPtr<Node> buttons_;
  RefPtr<Node> balance_;
  RefPtr<NineSlice> balanceStrip_;
  RefPtr<Label> balanceCount_;
  RefPtr<Node> tips_;
  RefPtr<Node> status_;
  RefPtr<Node> gameArea_;
  RefPtr<Node> dropDowns_;
  RefPtr<MenuItem> helpButton_;
  RefPtr<Node> help_;
  RefPtr<Node> toasts_;
  RefPtr<SelectMenuPanel> stakePanel_;
  RefPtr<SelectMenuPanel> gamePanel_;
  RefPtr<ListMenu> gameButton_;
  QVGUESSCARDS shown_;
  int guessId_ = -1;
  int gameCount_ = -65535;
  bool touchInside_ = false;
  bool raised_ = false;
};

// The rules of guess cards over the window; any touch closes them.
class GuessHelpLayer : public util::ModalLayer, public EventWrapper {
 public:
  static GuessHelpLayer* create() { return build<GuessHelpLayer>(); }
  bool init();
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  static const std::vector<std::string>& rules();

 private:
  RefPtr<NineSlice> background_;
};
