#pragma once

#include "table/Game.h"

class ResultVO;

// The table on which a recorded hand plays again. The replay's controller drives the shared table views with the
// ordinary table events; this scene adds the room's terms on the felt, the control bar, the replay's settlement and,
// for one's own replay, the button that copies the hand's facts for a report.
class GameVideo : public Game {
 public:
  static Scene* createScene();

  void onEnter() override;
  void onExit() override;

 protected:
  void initLayers() override;
  void initBackground() override;
  void initTribute() override;
  void initChat() override;
  void initMenu() override;
  void onExitGame() override;

 private:
  void initRoomText();
  void initMenuCopyPlayBack();
  void initExpresstion();
  void onShowGameResult(const ResultVO& result);

  Layer* layerOption_ = nullptr;
  Layer* layerExpressions_ = nullptr;
};
