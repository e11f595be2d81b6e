#pragma once

#include "Net/Socket/Services/ForwardingService.h"

// What the subscription service receives. A channel overrides what it handles.
class GameSubScribeServiceDelegate {
 public:
  virtual ~GameSubScribeServiceDelegate() = default;

  virtual void OnSENDPurchasePayed(const SENDPurchasePayed&) {}
  virtual void OnSENDMailReceive(const SENDMailReceive&) {}
  virtual void OnSENDTaskFinished(const SENDTaskFinished&) {}
};

// The server's pushes, and the receipt that each one asks for.
class GameSubScribeService : public ForwardingService<GameSubScribeServiceDelegate> {
 public:
  void AnswerPurchasePayed();
  void AnswerMailReceive();
  void AnswerTaskFinished();

 private:
  void ConfigureMsgs() override;
};
