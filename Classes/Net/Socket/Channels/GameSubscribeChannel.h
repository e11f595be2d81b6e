#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/GameSubScribeService.h"
#include "util/EventWrapper.h"

// Turns the server's pushes into events, and answers each with its receipt once they have been handled.
class GameSubscribeChannel : public engine::Ref, public GameSubScribeServiceDelegate, public EventWrapper {
 public:
  static GameSubscribeChannel* create() { return engine::make<GameSubscribeChannel>(); }

  void OnSENDPurchasePayed(const SENDPurchasePayed& message) override;
  void OnSENDMailReceive(const SENDMailReceive& message) override;
  // Only tasks of the two lists are known; any other push gets no receipt.
  void OnSENDTaskFinished(const SENDTaskFinished& message) override;
};
