/*
 * Keeps the proxy and message service it is given, has the subclass register its messages, and
 * drops sends silently while no message service is set.
 */
#include "Net/Socket/Services/CommonService.h"

#include "Net/Socket/MsgService.h"

void CommonService::Configure(GameSocketProxy* proxy, MsgService* msgService) {
  proxy_ = proxy;
  msgService_ = msgService;
  // Comes last because ConfigureMsgs reaches the proxy through socketProxy(), which dereferences
  // proxy_.
  ConfigureMsgs();
}

void CommonService::ClearStandbyMsg() {
  if (msgService_) msgService_->ClearStandbyMsg();
}

void CommonService::SendMsg(const google::protobuf::Message* message, uint32_t msgId, uint32_t seqId) {
  if (msgService_) msgService_->SendMsg(message, msgId, seqId);
}
