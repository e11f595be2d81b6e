#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/cards/RuleCardPattern.h"
#include "records/Tribute.h"
#include "table/hand/DeckLayer.h"

class CardMoveVO;
class DeckVO;
class PlayVO;
class RankVO;
class TokenVO;
struct QVMYPLAYOPTION;

// The local player's side of the table: his hand, and the buttons of his turn, which answer with SELECT_ events. Whose
// turn it is, it hears from whoever runs the hand. CardLayer.cpp follows the table; CardLayerOptions.cpp has the turn.
class CardLayer : public Layer, public EventWrapper {
 public:
  // A button that does no more than send one event.
  struct Answer {
    const char* picture;
    const char* event;
    std::optional<int> choice;
    const char* clickPath;
  };

  static CardLayer* create() { return make<CardLayer>(); }
  // The top of the row of a turn's buttons, in points, and how far from the middle of the window the widest row (让牌,
  // 过牌, 提示, 出牌) reaches.
  static float turnButtonsTop();
  static float turnButtonsReach();
  CardLayer();

  void onEnter() override;
  void onExit() override;

 private:
  struct OptionButton {
    std::string picture;
    MenuCallback callback;
  };

  void addDeclareTip();
  void listenToTable();
  void listenToTurns();

  void showDeck(Event* event, bool touchable);
  void showHand(bool touchable);
  void showRemain(bool touchable);
  void onCardMoves(const CardMoveVO& moves);
  void onDealFinish(Event* event);
  void onDeckSwitch();
  void onStart(Event* event);
  void onGameResult();
  void onRank(const RankVO& rank);
  void clear();

  void showTakeOver();
  void hideTakeOver();
  void hideTakeOverControls();
  void giveWayToWarning();
  void addSpeedMenus();
  void setSpeedUp(bool fast);
  void removeSpeedMenus();

  void onToken(const TokenVO& token);
  void onEnabledOptions(float delay, const std::vector<int>& options);
  void onTributeBack(const QVTRIBUTE& tribute);
  void onMyPlayOption(const QVMYPLAYOPTION& option);
  void onStatusCount(Event* event);
  void setRoundMax(const Cards& played);

  OptionButton buttonFor(const Answer& answer);
  // They go by themselves after a positive delay.
  void addButtons(const std::vector<OptionButton>& buttons, float delay);
  // The button of this picture, kept hidden between the turns that show it. Those of a turn to play are made with
  // the table, so that the first turn does not make them.
  MenuItem* optionButton(const std::string& picture);
  void makeTurnButtons();
  void removeOptMenu();
  void optionDelay() { removeOptMenu(); }
  void checkButtons();

  void onMenuCall(const Answer& answer);
  void onMenuPlay();
  void onMenuPrompt();
  void onMenuTriBack();
  void onNothingToPrompt();
  void clearPrompt();
  void clearChoice();

  void onCardRaised(Event* event);
  // Why the card may not be returned as tribute; empty when it may.
  std::string tributeBackRefusal(int id) const;
  void onCheckShowBurnTip();

  RefPtr<DeckLayer> hand_;
  Cards handIds_;
  // While the deal is shown, a hand that comes waits for its end, to take the dealt cards in rather than make its own.
  bool dealing_ = false;
  std::optional<bool> touchableAfterDeal_;  // Whether the hand that waits may be touched.
  ValueCounts sameCounts_{};

  RefPtr<Menu> optionMenu_;  // Shown while the player is asked.
  std::map<std::string, RefPtr<MenuItem>> optionButtons_;
  RefPtr<MenuItem> confirmButton_;  // Plays, or returns as tribute, the raised cards.
  RefPtr<Node> declareTip_;
  RefPtr<Node> cancelTakeOverMenu_;
  RefPtr<Node> takeOverWarning_;
  RefPtr<Node> speedUpMenu_;
  RefPtr<Node> speedCancelMenu_;

  int tokenType_ = Unset;
  const Answer* passKind_ = nullptr;  // Pass or cover, whichever the turn offers last.
  QVCARDPATTERN roundMax_ = RuleCardPattern::getPatternClear();
  QVCARDPATTERN lastPlayPattern_ = RuleCardPattern::getPatternClear();
  std::vector<Cards> promptList_;
  size_t promptIndex_ = 0;
  bool pointDecided_ = false;
  bool burning_ = false;
  bool onlineTable_ = false;
  std::optional<QVTRIBUTE> tributeBackRecord_;  // Set while the player chooses what to return.
};
