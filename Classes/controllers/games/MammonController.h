#pragma once

#include <optional>

#include "controllers/BaseController.h"

struct QVMAMMONDEPOSIT;

// Mammon, the side game fed by won hands: a win is deposited as credit, and a grade's cost is paid from it for a draw,
// whose award is credited when the draw's animation has run.
class MammonController : public BaseController {
 public:
  MammonController();

 private:
  void onConfig(std::optional<int> mode);
  void doGetMammonConfig(int mode);
  void doMammonDeposit(const QVMAMMONDEPOSIT& deposit);
  void doMammonDraw(int grade);
  void creditDraw();
  void doGetMammonRecord();

  bool configInProgress_ = false;
  bool drawInProgress_ = false;
};
