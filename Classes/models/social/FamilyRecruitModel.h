#pragma once

#include <string>
#include <vector>

#include "models/Countdown.h"
#include "models/Model.h"
#include "records/Family.h"

struct QVREPLACE {
  std::string key;
  std::string value;
};

// A text, and what to put in place of its keys.
struct QVCONTENTREPLACE {
  std::string template_;
  std::vector<QVREPLACE> replacements;
};

// My family's recruiting horn, and the card of a family that is recruiting.
class FamilyRecruitModel : public Model {
 public:
  FamilyRecruitModel() : Model("FamilyRecruitModel") {}

  void reset() override { state_ = {}; }

  FAMILYHORN_CFG getFamilyHornCfg() const { return state_.config; }
  void setFamilyHornCfg(const FAMILYHORN_CFG& config) { state_.config = config; }
  FAMILYHORN_INFO getFamilyHornInfo() const { return state_.card; }
  void setFamilyHornInfo(const FAMILYHORN_INFO& card) { state_.card = card; }
  int getNeedHornNum() const { return state_.hornsNeeded; }
  void setNeedHornNum(int hornsNeeded) { state_.hornsNeeded = hornsNeeded; }

  // The seconds until the horn may be sent, or saved, again.
  void setFamilyRecruitSendTime(int seconds) { state_.sendWait.start(seconds); }
  int getFamilyRecruitSendTime() const { return state_.sendWait.remaining(); }
  void setFamilyRecruitSaveTime(int seconds) { state_.saveWait.start(seconds); }
  int getFamilyRecruitSaveTime() const { return state_.saveWait.remaining(); }

  // Replaces the first occurrence of each key.
  static std::string getFamilyRecruitContent(const QVCONTENTREPLACE& content);

 private:
  struct State {
    FAMILYHORN_CFG config;
    FAMILYHORN_INFO card;
    int hornsNeeded = 0;
    Countdown sendWait;
    Countdown saveWait;
  } state_;
};
