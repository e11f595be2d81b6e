/*
 * Sends the table callbacks through one template, pass, which takes a pointer to the matching
 * TableServiceDelegate member and calls it on the stored handler. That call is virtual, so the
 * handler's override runs, or the inherited version where it has none. Messages go on by reference
 * without a copy, so a handler that needs one later has to copy it.
 */
#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Channels/TableEventHandler.h"
#include "Net/Socket/Services/TableService.h"
#include "util/EventWrapper.h"

// The table service's delegate. It owns no logic: each table message goes on to the game that runs at the table,
// which stays alive while the channel does. A new game means a new channel.
class TableChannel : public engine::Ref, public TableServiceDelegate, public EventWrapper {
 public:
  static TableChannel* create(TableEventHandler* handler);
  // Takes a share in the handler. No method replaces it later, so the pairing lasts as long as the
  // channel.
  explicit TableChannel(TableEventHandler* handler) : handler_(handler) {}

  // Gives out a plain pointer without a share: a caller that may outlive the channel needs its own
  // RefPtr. Null if the channel was made without a handler.
  TableEventHandler* getHandler() const { return handler_; }

  // The pattern for all the overrides: Message is deduced from both arguments, so naming an
  // operation that takes another message type does not compile.
  void OnJoinGameAck(const ACKJoinGame& message) override { pass(&Delegate::OnJoinGameAck, message); }
  void OnReadyAck(const ACKReady& message) override { pass(&Delegate::OnReadyAck, message); }
  void OnACKEscapeCostConfig(const ACKEscapeCostConfig& message) override {
    pass(&Delegate::OnACKEscapeCostConfig, message);
  }
  void OnEscapeAck(const ACKEscape& message) override { pass(&Delegate::OnEscapeAck, message); }
  void OnNTFEscape(const NTFEscape& message) override { pass(&Delegate::OnNTFEscape, message); }
  void OnNTFTableEvent(const NTFTableEvent& message) override { pass(&Delegate::OnNTFTableEvent, message); }
  void OnACKCustomChat(const ACKCustomChat& message) override { pass(&Delegate::OnACKCustomChat, message); }
  void OnNTFCustomChat(const NTFCustomChat& message) override { pass(&Delegate::OnNTFCustomChat, message); }
  // Takes the same message type as OnACKCustomChat, so the compiler would accept a mix-up of the
  // two; only the operation named here keeps them apart.
  void OnACKChatProp(const ACKCustomChat& message) override { pass(&Delegate::OnACKChatProp, message); }
  void OnNTFChat(const NTFChat& message) override { pass(&Delegate::OnNTFChat, message); }
  void OnNTFVipChat(const NTFVipChat& message) override { pass(&Delegate::OnNTFVipChat, message); }
  void OnNTFTrusteeship(const NTFTrusteeship& message) override { pass(&Delegate::OnNTFTrusteeship, message); }
  void OnNTFProp(const NTFUseProp& message) override { pass(&Delegate::OnNTFProp, message); }
  void OnPrivyJoinGameAck(const ACKPrivyJoinGame& message) override { pass(&Delegate::OnPrivyJoinGameAck, message); }
  void OnPrivySitDownAck(const ACKPrivySitDown& message) override { pass(&Delegate::OnPrivySitDownAck, message); }
  void OnPrivyStandUpAck(const ACKPrivyStandUp& message) override { pass(&Delegate::OnPrivyStandUpAck, message); }
  void OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat& message) override {
    pass(&Delegate::OnPrivyExchangeSeatAck, message);
  }
  void OnNTFBanChat(const NTFBanChat& message) override { pass(&Delegate::OnNTFBanChat, message); }
  void OnACKReportChat(const ACKReportChat& message) override { pass(&Delegate::OnACKReportChat, message); }
  void OnNTFReportChat(const NTFReportChat& message) override { pass(&Delegate::OnNTFReportChat, message); }
  void OnACKKickOff(const ACKKickOff& message) override { pass(&Delegate::OnACKKickOff, message); }
  void OnNTFKickOff(const NTFKickOff& message) override { pass(&Delegate::OnNTFKickOff, message); }
  void OnACKAheadLeave(const ACKAheadLeave& message) override { pass(&Delegate::OnACKAheadLeave, message); }
  void OnNTFAheadLeaveCfg(const NTFAheadLeaveCfg& message) override { pass(&Delegate::OnNTFAheadLeaveCfg, message); }
  void OnNTFAheadLeave(const NTFAheadLeave& message) override { pass(&Delegate::OnNTFAheadLeave, message); }
  void OnViewerJoinTableAck(const ACKViewerJoinTable& message) override {
    pass(&Delegate::OnViewerJoinTableAck, message);
  }
  void OnViewerLeaveTableAck(const ACKViewerLeaveTable& message) override {
    pass(&Delegate::OnViewerLeaveTableAck, message);
  }
  void OnNTFOwnerKickOffCfg(const NTFOwnerKickOffCfg& message) override {
    pass(&Delegate::OnNTFOwnerKickOffCfg, message);
  }
  void OnACKOwnerKickOff(const ACKOwnerKickOff& message) override { pass(&Delegate::OnACKOwnerKickOff, message); }

 private:
  using Delegate = TableServiceDelegate;

  // The game may end the channel, and with it its own last owner, while it handles the message.
  template <class Message>
  void pass(void (Delegate::*operation)(const Message&), const Message& message) {
    // Without a handler the message is dropped silently.
    if (!handler_) return;
    // This extra reference keeps the handler alive until its method has returned, even if handler_
    // goes away in the middle of the call. The channel itself may be gone by then, so nothing
    // after the call may touch a member.
    const engine::RefPtr<TableEventHandler> held = handler_;
    (held.get()->*operation)(message);
  }

  engine::RefPtr<TableEventHandler> handler_;
};
