/*
 * Packs an inner message id and body into a DDZGameMessage, and hands incoming envelopes to the
 * delegate still packed.
 */
#include "Net/Socket/Services/DDZGameService.h"

#include "zudedIvizodez.pb.h"

void DDZGameService::ConfigureMsgs() {
  forward(&Delegate::OnDDZGameMessage);
  followSequence();
}

void DDZGameService::sendDDZGameMessage(int msgId, const std::string& body) {
  DDZGameMessage request;
  request.set_msgid(msgId);
  request.set_msgbody(body);
  send(request);
}
