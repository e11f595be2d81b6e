#pragma once

#include "table/Game.h"

class OfflineLogic;
class ResultVO;
struct TIPDIALOGCONTENT;

// The table of the offline game. Beside the shared table views it holds the referee of its variant, which deals a new
// hand or resumes the saved one, the card counter and its button, the prop the player may use during a hand, the
// buttons between hands, and the way back to the offline hall.
class GameOffline : public Game {
 public:
  static Scene* createScene(int playType);
  static GameOffline* create(int playType);
  bool init(int playType);

  void onEnter() override;
  void onExit() override;

  // "99+" from 100 on.
  static std::string memoryCardCountText(int count);

 protected:
  using Game::init;
  void initLayers() override;
  void initBackground() override;
  void initTribute() override;
  void initMenu() override;
  void onExitGame() override;

 private:
  enum MenuType { Exit = 0, Help = 1, Setting = 2, StartOver = 3, Result = 4, MemoryCard = 5 };

  void initMemoryCard();
  void initMenuExit(Menu* menu);
  void initMenuHelpAndSetting(Menu* menu);
  void initMenuStartOver(Menu* menu);
  void initMenuResult(Menu* menu);
  void initMenuMemoryCard();
  void initLogic();
  void listen();
  void onMenuCall(int type);

  void onShowStart();
  void onShowGameResult(Event* event);
  void onShowResultMenu();
  void onExitOffline();
  void onShowScore();
  void onShowTribute(const std::string& text);
  void onHideTribute();
  void onUpdateMemoryCard();
  void onBuyMemoryCard();
  void onCreateUseProp(const TIPDIALOGCONTENT& content);
  void showExitDialog();
  void backToHall();

  int playType_ = 0;
  engine::RefPtr<OfflineLogic> logic_;
  Layer* layerMemoryCard_ = nullptr;
  Layer* layerOption_ = nullptr;
  RefPtr<Node> exitHolder_;
  RefPtr<MenuItem> startMenu_;
  RefPtr<MenuItem> resultMenu_;
  RefPtr<Node> resultLayer_;
  RefPtr<MenuItem> memoryCardMenu_;
  RefPtr<Label> memoryCardCount_;
  RefPtr<Label> tributeTip_;
  RefPtr<Sprite> tributeTipLeft_;
  RefPtr<Sprite> tributeTipRight_;
};
