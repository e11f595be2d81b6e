#pragma once

#include <string>

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/HornService.h"
#include "util/EventWrapper.h"

struct QVHORNINFO;

// The horn service's delegate: decodes the server-wide broadcasts into lines for the horn views, leaving out what the
// player's features hide and what could not be drawn; relays red bags and the server's changes of props.
class HornChannel : public engine::Ref, public HornServiceDelegate, public EventWrapper {
 public:
  static HornChannel* create() { return engine::make<HornChannel>(); }

  void OnACKUseHorn(const ACKUseHorn& message) override;
  void OnNTFUseHorn(const NTFUseHorn& message) override;
  void OnACKGrabRedBag(const ACKGrabRedBag& message) override;
  void OnNTFPropChange(const NTFPropChange& message) override;

  // Whether every text of the line can be drawn: no character of four bytes.
  static bool validateHorn(const QVHORNINFO& horn);

 private:
  void OnRedBagSendHorn(const std::string& content);
};
