/*
 * Forwards three kinds of push to the delegate; receipts are not automatic, but go out when the
 * matching Answer function is called, as requests without fields.
 */
#include "Net/Socket/Services/GameSubScribeService.h"

#include "zudedIvizodez.pb.h"

void GameSubScribeService::ConfigureMsgs() {
  forward(&Delegate::OnSENDPurchasePayed, &Delegate::OnSENDMailReceive, &Delegate::OnSENDTaskFinished);
}

void GameSubScribeService::AnswerPurchasePayed() { send(RCVDPurchasePayed()); }

void GameSubScribeService::AnswerMailReceive() { send(RCVDMailReceive()); }

void GameSubScribeService::AnswerTaskFinished() { send(RCVDTaskFinished()); }
