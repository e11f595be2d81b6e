/*
 * Builds the requests for what happens around a hand at a table, and registers the answers and
 * notifications for the delegate. Most requests fill a protobuf message and pass it to send(),
 * which finds the id from its type. Incoming messages are bound by their type as well, except for
 * three acknowledgements that share one type and are bound by explicit ids. The service keeps no
 * table state, so the caller is responsible for the order of joining, sitting and leaving.
 */
#include "Net/Socket/Services/TableService.h"

#include "zudedIvizodez.pb.h"

namespace {

// The codes of REQTrusteeship.
constexpr int PlayForMe = 0;
// Both codes travel in the same request type, so the code alone tells handing over from taking
// back.
constexpr int GivePlayBack = 1;

}  // namespace

void TableService::ConfigureMsgs() {
  // OnACKChatProp is left out on purpose: it takes ACKCustomChat like OnACKCustomChat, so listing
  // it here would register both under the same id.
  forward(&Delegate::OnJoinGameAck, &Delegate::OnReadyAck, &Delegate::OnACKEscapeCostConfig, &Delegate::OnEscapeAck,
          &Delegate::OnNTFEscape, &Delegate::OnNTFTableEvent, &Delegate::OnACKCustomChat, &Delegate::OnNTFCustomChat,
          &Delegate::OnNTFChat, &Delegate::OnNTFVipChat, &Delegate::OnNTFTrusteeship, &Delegate::OnNTFProp,
          &Delegate::OnPrivyJoinGameAck, &Delegate::OnPrivySitDownAck, &Delegate::OnPrivyStandUpAck,
          &Delegate::OnPrivyExchangeSeatAck, &Delegate::OnNTFBanChat, &Delegate::OnACKReportChat,
          &Delegate::OnNTFReportChat, &Delegate::OnACKKickOff, &Delegate::OnNTFKickOff, &Delegate::OnACKAheadLeave,
          &Delegate::OnNTFAheadLeaveCfg, &Delegate::OnNTFAheadLeave, &Delegate::OnViewerJoinTableAck,
          &Delegate::OnViewerLeaveTableAck, &Delegate::OnNTFOwnerKickOffCfg, &Delegate::OnACKOwnerKickOff);
  // These three answers share the ACKCustomChat layout but have ids of their own, so the id cannot
  // be derived from the type. The id is not passed to the delegate, so the call itself does not
  // show which of the three requests was answered.
  for (const uint32_t msgId : {ChatAckId, VipChatAckId, UsePropAckId}) forwardId(msgId, &Delegate::OnACKChatProp);
}

// Names the seat along with the table, unlike SendPrivyJoinGame and SendViewerJoinTable, which
// name the table alone.
void TableService::SendJoinGame(uint64_t userId, const std::string& session, int tableId, int seatId) {
  REQJoinGame request;
  request.set_user_id(userId);
  request.set_session_key(session);
  request.set_client_version(0);
  request.set_table_id(tableId);
  request.set_seat_id(seatId);
  send(request);
}

void TableService::SendReady() { send(REQReady()); }

void TableService::SendTrusteeship() {
  REQTrusteeship request;
  request.set_code(PlayForMe);
  send(request);
}

void TableService::SendUntrusteeship() {
  REQTrusteeship request;
  request.set_code(GivePlayBack);
  send(request);
}

// Asks for the cost without leaving; the reply comes to OnACKEscapeCostConfig. SendEscape does not
// check that this was called first.
void TableService::SendEscapeCostConfig() { send(REQEscapeCostConfig()); }

void TableService::SendEscape() { send(REQEscape()); }

// The handler registered for these settings takes a notification, OnNTFAheadLeaveCfg, not an
// acknowledgement as with the escape cost.
void TableService::SendPrepayLeaveCfg() { send(REQAheadLeaveCfg()); }

void TableService::SendPrepayLeave() { send(REQAheadLeave()); }

void TableService::SendChatMsg(int chatId) {
  REQChat request;
  request.set_chat_msg_id(chatId);
  send(request);
}

// A separate request type from SendChatMsg although the field is the same, so its chat ids go out
// under a different message id.
void TableService::SendChatVipMsg(int chatId) {
  REQVipChat request;
  request.set_chat_msg_id(chatId);
  send(request);
}

void TableService::SendCustomChat(const std::string& text) {
  REQCustomChat request;
  request.set_content(text);
  send(request);
}

void TableService::SendReportChat(uint64_t userId) {
  REQReportChat request;
  request.set_user_id(userId);
  send(request);
}

// The answer comes to OnACKChatProp, shared with the two preset chats, while OnNTFProp takes the
// notification of a used prop.
void TableService::SendUseProp(uint64_t toUserId, int propId, int count) {
  REQUseProp request;
  request.set_to_user_id(toUserId);
  request.set_prop_id(propId);
  request.set_prop_num(count);
  send(request);
}

void TableService::SendKickUser(uint64_t userId) {
  REQKickOff request;
  request.set_to_user_id(userId);
  send(request);
}

void TableService::SendOwnerKickOffCfg(uint64_t userId) {
  REQOwnerKickOffCfg request;
  request.set_to_user_id(userId);
  send(request);
}

// Differs from SendKickUser in the request type alone: both carry just the target's id, and each
// has its own acknowledgement handler.
void TableService::SendOwnerKickUser(uint64_t userId) {
  REQOwnerKickOff request;
  request.set_to_user_id(userId);
  send(request);
}

// Joins without a seat; the seat is named later through SendPrivySitDown.
void TableService::SendPrivyJoinGame(uint64_t userId, const std::string& session, int tableId) {
  REQPrivyJoinGame request;
  request.set_user_id(userId);
  request.set_session_key(session);
  request.set_client_version(0);
  request.set_table_id(tableId);
  send(request);
}

void TableService::SendPrivySitDown(int seatId) {
  REQPrivySitDown request;
  request.set_seat_id(seatId);
  send(request);
}

void TableService::SendPrivyStandUp() { send(REQPrivyStandUp()); }

// Names just the target seat, so the request does not say which seat the player holds now.
void TableService::SendPrivyExchangeSeat(int seatId) {
  REQPrivyExchangeSeat request;
  request.set_to_seat_id(seatId);
  send(request);
}

void TableService::SendViewerJoinTable(uint64_t userId, const std::string& session, int tableId) {
  REQViewerJoinTable request;
  request.set_user_id(userId);
  request.set_session_key(session);
  request.set_client_version(0);
  request.set_table_id(tableId);
  send(request);
}

void TableService::SendViewerLeaveTable() { send(REQViewerLeaveTable()); }
