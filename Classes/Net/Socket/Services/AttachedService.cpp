/*
 * Wraps an attached game's outgoing message, body untouched, in an AttachedMsg, and forwards
 * incoming ones to the delegate.
 */
#include "Net/Socket/Services/AttachedService.h"

#include "zudedIvizodez.pb.h"

void AttachedService::ConfigureMsgs() { forward(&Delegate::OnAttachedMsg); }

void AttachedService::sendAttachedMsg(int msgId, const std::string& body, int gameId) {
  AttachedMsg request;
  request.set_msgid(msgId);
  request.set_msg(body);
  request.set_gameid(gameId);
  send(request);
}
