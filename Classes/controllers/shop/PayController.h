#pragma once

#include "controllers/BaseController.h"

// The controller end of a purchase for real money: it resumes a payment that waited for the real-name check, has the
// platform payment look for paid orders, answers a delivery, and keeps the first-charge offer up to date.
class PayController : public BaseController {
 public:
  PayController();

 private:
  void onDeliverSuccess();
  void doCheckDeliver();
  // 0 sends the check at once; any other value queues it behind the requests on their way.
  void doCheckFirstCharge(int queued);
  void doPayImmediate(const engine::Value& purchase);
};
