#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/AttachedService.h"
#include "util/EventWrapper.h"

// Passes the attached games' socket messages on, as NTF_ATTACHED_MSG, while a game holds its access token.
class AttachedChannel : public engine::Ref, public AttachedServiceDelegate, public EventWrapper {
 public:
  static AttachedChannel* create() { return engine::make<AttachedChannel>(); }

  void OnAttachedMsg(const AttachedMsg& message) override;
};
