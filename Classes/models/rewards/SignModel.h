#pragma once

#include <cstdint>
#include <vector>

#include "models/Model.h"
#include "records/SignIn.h"

// This month's sign-in calendar, and what the last sign-in granted.
class SignModel : public Model {
 public:
  SignModel() : Model("SignModel") {}

  void reset() override { state_ = {}; }

  QVSIGNINFO getSignDataInfo() const { return state_.info; }
  void setSignDataInfo(const QVSIGNINFO& info);
  std::vector<QVSIGNMONEY> getSignAwardInfo() const { return state_.info.moneylist; }
  // True until the calendar has arrived, so that nothing prompts before it.
  bool hasSigned() const { return state_.signedToday; }

  void setSignBackInfo(const QVSIGNDATA& granted) { state_.granted = granted; }
  int64_t getSignBackQdou() const { return state_.granted.money; }
  std::vector<int> getSignBackRewardList() const { return state_.granted.rewardlist; }

 private:
  struct State {
    QVSIGNINFO info;
    bool signedToday = true;
    QVSIGNDATA granted;
  } state_;
};
