#pragma once

#include <cstdint>

#include "ui/View.h"
#include "util/CWorkQueue.h"

class Home;

// The scene of the hall. Behind the hall it keeps room for the games that run without leaving it: a Dou Di Zhu table
// and an attached game. Exactly one of the two sides is in front.
class CustomScene : public Scene, public EventWrapper {
 public:
  bool init();
  void setHome(Home* home);

  void onEnter() override;
  void onExit() override;

  // The competition's table made while an application is read, not yet on the scene; null when there is none.
  Layer* tableAhead() const { return tableAhead_.get(); }
  // The table that the answer brought, waiting to enter behind the hall; null when there is none.
  Layer* tableEntering() const { return tableEntering_.get(); }

 private:
  void topHome();
  void lowerHome();
  void arrangeSides(bool homeOnTop);
  void clearDialog();

  void onCompeteApply();
  void makeTableAhead();
  void onCompeteFinish(Event* event);
  // Whether a competition's table is behind the hall or waits to enter.
  bool hasTable() const;
  void enterTable();
  void standTable();
  void dropTableEntering();
  void onDDZStart();
  void onDDZRemove();
  void onAttachedGameStart();
  void onAttachedGameRemove();

  RefPtr<Layer> rootLayer_;
  Home* home_ = nullptr;  // A child of the root layer.
  RefPtr<Layer> gameContainer_;
  RefPtr<Layer> ddzContainer_;
  RefPtr<Layer> attachedGameContainer_;
  RefPtr<Layer> attachedDialogLayer_;  // On the scene only while an attached game runs.
  // The competition's table, made off the scene while an application is read, for the answer to put behind the hall.
  RefPtr<Layer> tableAhead_;
  int quietFrames_ = 0;
  // The answer's table until it enters, with the game's messages held for it.
  RefPtr<Layer> tableEntering_;
  CWorkQueue::Hold gameMessagesHeld_;
  uint64_t answeredInFrame_ = 0;
  bool homeOnTop_ = false;
};
