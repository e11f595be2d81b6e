#pragma once

#include "table/Game.h"

class ResultAllLayer;
class TickDownButton;
struct FORCELOOKTIP;
struct QVPRIVYERROR;

// The table of online play. Beside the shared table views it shows the room it belongs to, the buttons between hands
// (change table, ready, the chat and the last result), the labels of matching and anti-cheat rules and the room's
// rotating tips. It asks for work only by events: the table's flow lives in its controller.
class GameOnline : public Game {
 public:
  static Scene* createScene(bool autoMatch);
  static GameOnline* create(bool autoMatch);
  bool init(bool autoMatch);

  void onEnter() override;
  void onExit() override;

  enum MenuCode { ChangeTable = 0, Ready = 1, Chat = 2, Result = 3, GuessCards = 4, PrepayLeave = 5 };
  void onMenuCall(int code);

  // The questions of `showWatchDialogByOrder`, by the order of "NTF_SHOW_WATCH_GAME_VIEW".
  enum WatchQuestion { MayWatch = 0, StopWatching = 1 };

 protected:
  using Game::init;
  void initView() override;
  void initLayers() override;
  void initBackground() override;
  void initTribute() override;
  void initChat() override;
  void initClock() override;
  void initMenu() override;
  void initAnimation() override;
  void onExitGame() override;

 private:
  void initRoomText();
  void initExpresstion();
  void initAutoMatch();
  void initMenuGame();
  void initMenuChat();
  void initMenuTask();
  void initMenuChangeAndReady();
  void initMenuPrivyHorn();
  void initMenuResult();
  void initMenuPrepay();
  // The guess-cards button, with the picture of a pending guess while one runs; it keeps its visibility.
  void initMenuGuessMenu();
  void updateGuessMenu();
  void initPrepapeLayer();
  void initHornPop();
  void initAward();
  void initPrivy();
  void listen();

  void updateJoinGameState();
  void showRoomCfgTip();
  void hideRoomCfgTip();
  void initRoomMoneyText();
  bool setRoomMoneyText();
  void showRoomMoneyText();
  void showChangeAndReady(bool withChange);
  void forceLookTip(const FORCELOOKTIP& notice);

  // The answers to the table's events (GameOnlineEvents.cpp).
  void listenToFlow();
  void listenToResults();
  void listenToOverlays();
  // At most one dialog about leaving at a time: a second request closes the first.
  void showExitDialog(Node* dialog);
  void showEscape();
  void onShowGameResult(Event* event);
  void onShowResultMenu();
  void onTributeTip(const std::string& text);
  void hideRoomText();
  void showRoomText();
  void tip(const std::string& text);

  // Private tables and watching (GameOnlinePrivy.cpp).
  void listenToPrivy();
  void onShowPrivyError(const QVPRIVYERROR& error);
  void showPrivyTip(int look, const std::string& text);
  void onShowPrivyErrorDialog(const std::string& text);
  void showWatchDialogByOrder(int order);

  // The dialogs of the features (GameOnlineDialogs.cpp).
  void listenToDialogs();
  void onShowResultAll();
  void onShowPrepayDialog(const Value& offer);
  void onMoneyNotEnough(const Value& shortfall);
  // Takes the kept draw of Mammon off the table, with the model's marks of a run and of a minimised draw.
  void removeMammonDialog();
  // The magic bean's offer waits while the settlement or the Mammon board is open, so that neither hides the other
  // nor takes its taps.
  void showMagicBeanWhenClear();
  bool isOfferHeldBack() const;
  // A short tip at the window's centre, which fades in and out and goes.
  void showFloatingTip(int look, const std::string& text, float staySeconds);

  bool autoMatch_ = false;
  Layer* layerChatButton_ = nullptr;
  Layer* layerTasks_ = nullptr;
  Layer* layerExpressions_ = nullptr;
  Layer* layerRoomTips_ = nullptr;
  Layer* layerMammon_ = nullptr;
  Layer* layerSideGames_ = nullptr;
  Layer* layerPrivy_ = nullptr;
  Layer* layerPrivyShare_ = nullptr;
  Layer* layerPrepare_ = nullptr;
  Layer* layerFloatingTips_ = nullptr;
  Layer* layerHorn_ = nullptr;
  Layer* layerPrepay_ = nullptr;
  Layer* layerGuessCards_ = nullptr;
  Layer* layerPrepayDialog_ = nullptr;
  Layer* layerAward_ = nullptr;
  Layer* layerAutoMatch_ = nullptr;
  RefPtr<Label> matchingLabel_;
  RefPtr<Label> antiCheatLabel_;
  RefPtr<Label> roomMoneyText_;
  RefPtr<Label> roomTip_;  // On its plate, once the tips have been shown.
  RefPtr<Menu> changeAndReady_;
  RefPtr<TickDownButton> changeButton_;
  RefPtr<MenuItem> readyButton_;
  RefPtr<MenuItem> chatButton_;
  RefPtr<MenuItem> resultButton_;
  RefPtr<MenuItem> prepayButton_;
  RefPtr<MenuItem> guessButton_;
  std::string_view guessPicture_;
  RefPtr<Node> privySharePanel_;
  RefPtr<ResultAllLayer> resultAll_;
  RefPtr<Label> roomText_;
  RefPtr<Sprite> roomTextLeft_;
  RefPtr<Sprite> roomTextRight_;
  std::string basePointText_;
  RefPtr<Layer> exitHolder_;
  RefPtr<Node> resultLayer_;
  RefPtr<Node> resultAnimation_;
  RefPtr<Node> mammonDialog_;
  int lastResultType_ = 0;
};
