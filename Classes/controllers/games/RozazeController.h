#pragma once

#include "controllers/BaseController.h"

// Rozaze, the lucky draw: a grade's cost times a multiple buys one item of its awards. The cost is taken at once; the
// win is credited when the view has shown it, or a few seconds after the reply at the latest.
class RozazeController : public BaseController {
 public:
  RozazeController();

 private:
  void doGetRozazeConfig();
  void doGetRozaze(const engine::Value& draw);
  void doGetRozazeRecord();
  // Once a draw: from the view, or from the timer when the view never tells.
  void onRozazeAdd(bool fromTimer);
  void onRozazeTimer();

  static void takeCost(int currency, int amount);
  static void onDrawRefused(const WebResult& result);

  bool credited_ = false;
};
