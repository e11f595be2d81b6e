#pragma once

#include "controllers/BaseController.h"
#include "util/TimeTick.h"
#include "web/results/Forward.h"

// The limited time that a player who must verify his identity at login may play before he has. The server keeps the
// account; the controller counts it down every second, reports it, reminds the player, and ends it.
class ExperienceController : public BaseController, public TimeTick {
 public:
  ExperienceController();

 private:
  void configRefreshInfos() override;

  void onExperienceInfo();
  void doGetExperienceInfo();
  void onExperienceInfoReply(const ExperienceInfoResult& result);
  static void doExperienceReport(int seconds);
  void onTick();
};
