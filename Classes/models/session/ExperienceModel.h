#pragma once

#include "models/Countdown.h"
#include "models/Model.h"

// The limited time for which a player may play before he has passed identity verification.
class ExperienceModel : public Model {
 public:
  ExperienceModel() : Model("ExperienceModel") {}

  enum Status { Open = 0, Closed = 1 };

  void reset() override { state_ = {}; }

  int getStatus() const { return state_.status; }
  void setStatus(int status) { state_.status = status; }
  // Whether the progress dialog is on screen.
  bool getIsShow() const { return state_.shown; }
  void setIsShow(bool shown) { state_.shown = shown; }

  void setLeftTime(int seconds) { state_.time.start(seconds); }
  // As it was set.
  int getLeftTime() const { return state_.time.length(); }
  int getCurLeftTime() const { return state_.time.remaining(); }
  int getPassedSeconds() const { return static_cast<int>(state_.time.elapsed()); }

  bool isOpenEnable() const;
  bool isInExperience() const { return isOpenEnable() && getCurLeftTime() > 0; }
  bool isEnded() const { return isOpenEnable() && getCurLeftTime() <= 0; }

 private:
  struct State {
    int status = Closed;
    bool shown = false;
    Countdown time;
  } state_;
};
