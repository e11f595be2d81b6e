#pragma once

#include "models/Model.h"
#include "records/Gift.h"

// The exclusive gift pack: what it holds, and what claiming it gave. Storing either brings the other in line.
class ExclusiveGiftModel : public Model {
 public:
  ExclusiveGiftModel() : Model("ExclusiveGiftModel") {}

  void reset() override { state_ = {}; }

  // Whether the hall shows its entry.
  bool getDisplay() const { return state_.shown; }
  void setDisplay(bool shown) { state_.shown = shown; }
  QVPEXCLUSIVEGIFTCONFIG getExclusiveGiftConfig() const { return state_.config; }
  void setExclusiveGiftConfig(const QVPEXCLUSIVEGIFTCONFIG& config);
  QVPEXCLUSIVEGIFTREWARD getExclusiveGiftReward() const { return state_.reward; }
  void setExclusiveGiftReward(const QVPEXCLUSIVEGIFTREWARD& reward);

 private:
  struct State {
    bool shown = false;
    QVPEXCLUSIVEGIFTCONFIG config;
    QVPEXCLUSIVEGIFTREWARD reward;
  } state_;
};
