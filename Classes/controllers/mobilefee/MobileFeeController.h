#pragma once

#include <optional>

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// The daily phone-credit match: its information, whether the player may apply now (enough beans, inside an opening
// window, not too close to the day's end) and which confirmation to show, the application, its tables, and the way
// back from a finished table to the match page.
class MobileFeeController : public BaseController {
 public:
  MobileFeeController();

  // The confirmations that "NTF_APPLY_MOBILEFEE" names.
  enum Confirmation { FewBeansLeft = 0, EndingSoon = 1, OutOfHours = 2, Confirm = 3, Ended = 4 };

 private:
  void doGetMobileFeeInfo();
  void onApplyStep(std::optional<int> step);
  void checkApplyMoney();
  void checkApplyEndTime();
  static void checkApplyInTime();
  void doApplyMobileFee();
  void doJoinMobileFee();
  void onJoinRefused(const WebResult& result);
  void doChangeMobileFee();
  void doGameToMobileFee();
  static void takeSeat();

  // The events work only online.
  void online(void (MobileFeeController::*handler)());
};
