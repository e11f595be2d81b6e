#pragma once

#include "controllers/BaseController.h"

struct QVGUESSINPUT;

// Guess cards, the side game of the table: its configuration, also as the check before a guess may start, and placing
// a guess.
class GuessCardsController : public BaseController {
 public:
  GuessCardsController();

 private:
  // 0 asks quietly: no overlay, no dialog.
  void doGetConfig(int visible);
  void doCheck(bool value);
  void requestConfig(bool quiet);
  void onGuessCheck() const;
  void doGuess(const QVGUESSINPUT& input);

  bool checkMode_ = false;
  bool checkValue_ = false;
};

// The magic-bean offer, a timed offer of beans: applying for it, and refreshing its state at most every ten seconds.
class MagicBeanController : public BaseController {
 public:
  MagicBeanController();

 private:
  void configRefreshInfos() override;
  void doApply();
  void doRefresh();
};
