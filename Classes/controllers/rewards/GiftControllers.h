#pragma once

#include "controllers/BaseController.h"

// The exclusive gift pack: whether it is shown, what it holds, and claiming it.
class ExclusiveGiftController : public BaseController {
 public:
  ExclusiveGiftController();

 private:
  void doCheck(int deferred);
  // Mode 1 also gives the view its button.
  void doGetConfig(int mode);
  void doGetReward();
};

// The surprise box that a shared game may bring.
class GameSurpriseGiftController : public BaseController {
 public:
  GameSurpriseGiftController();

 private:
  void doGetConfig();
  void doGetReward(bool shared);
};

// The question of the week: fetched at most every ten seconds, and answered.
class QuestionController : public BaseController {
 public:
  QuestionController();

 private:
  void configRefreshInfos() override;
  void doGetQuestion(int deferred);
  void doAnswer(int answerId);
};
