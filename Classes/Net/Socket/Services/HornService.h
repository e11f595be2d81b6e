#pragma once

#include <string>

#include "Net/Socket/Services/ForwardingService.h"

// What the horn service receives. A channel overrides what it handles.
class HornServiceDelegate {
 public:
  virtual ~HornServiceDelegate() = default;

  virtual void OnACKUseHorn(const ACKUseHorn&) {}
  virtual void OnNTFUseHorn(const NTFUseHorn&) {}
  virtual void OnACKGrabRedBag(const ACKGrabRedBag&) {}
  virtual void OnNTFPropChange(const NTFPropChange&) {}
};

// What reaches a player anywhere in the hall: horns, red bags and changed props.
class HornService : public ForwardingService<HornServiceDelegate> {
 public:
  void SendHorn(int hornType, const std::string& content, int playerHornType, const std::string& playerHornContent);
  void SendGrabRedBag(const std::string& redBagId);

 private:
  void ConfigureMsgs() override;
};
