#pragma once

#include "controllers/BaseController.h"
#include "web/results/Forward.h"

// Asks whether the attached games' own competition area is open, when the hall's competition tab opens: when it is,
// their list is read next; when it is not, the hall shows the Dou Di Zhu competitions.
class AttachedGameController : public BaseController {
 public:
  AttachedGameController();

 private:
  void doAttachedGameOpen(int type);
  static void onAttachedGameOpenComplete(const AttachedGameOpenResult& result);
};
