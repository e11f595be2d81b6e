#pragma once

#include "controllers/BaseController.h"

// Keeps the player's membership in step with the server: the member record, the configuration of levels and
// privileges, the gift bag, the weekly experience reward and the try-out offer with its reward.
class MemberController : public BaseController {
 public:
  MemberController();

 private:
  void doGetMemberInfo();
  void doGetMemberConfig();
  void doGetMemberAwardInfo();
  void doGetMemberExperience();
  // 0 asks quietly: no overlay, no toast, and the offer is not shown.
  void doGetMemberTryOut(int visible);
  void doGetMemberTryOutReward();
};
