#pragma once

#include <string>

#include "config/AppOnlineVars.h"

// The remote parameters as typed flags, which change only when a fetch succeeds.
class OnlineParams : public AppOnlineVarsDelegate {
 public:
  void initialize();
  void onCheckVarsFinish(bool changed, const Vars& vars) override;

  // While a store reviews the build, its commercial and social features hide. A new installation starts in review.
  bool inReview() const;
  // Switching it off lasts beyond this run; switching it on does not.
  void setReview(bool on);

  bool forceRealNameSdk() const { return forceRealNameSdk_; }
  bool displayBet() const { return displayBet_; }
  bool displayPrivy() const { return displayPrivy_; }
  bool displayMorePay() const { return displayMorePay_; }

  int getPolicyVersion() const { return policyVersion_; }
  // Whether the privacy policy is newer than the one that the player accepted.
  bool needShowPolicy() const;

  static std::string readParamString(const std::string& name);
  static int readParamInt32(const std::string& name);
  // Whether the parameter is a number above 0; with `part`, whether its text contains that.
  static bool readParamBool(const std::string& name);
  static bool readParamBool(const std::string& name, const std::string& part);

 private:
  static bool handleParamDisplay(const std::string& name);
  static bool isIPv6Enabled();

  bool review_ = false;
  bool forceRealNameSdk_ = false;
  bool displayBet_ = false;
  bool displayPrivy_ = false;
  bool displayMorePay_ = false;
  int policyVersion_ = 0;
};
