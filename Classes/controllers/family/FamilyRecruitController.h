#pragma once

#include <string>

#include "controllers/BaseController.h"

// A family owner's advertisement on the horn channel: its configuration, saving its text, sending it, and the short
// card of the family that a reader can open. All of it goes into the family-recruiting model.
class FamilyRecruitController : public BaseController {
 public:
  FamilyRecruitController();

 private:
  void doFamilyHornCfg();
  void doFamilyHornSave(const engine::Value& text);
  void doFamilyHornSend();
  void doFamilyHornInfo(int familyId);
};
