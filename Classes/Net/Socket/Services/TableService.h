/*
 * Declares the table service and the delegate through which a channel hears from it. The Send
 * functions put requests on the wire and return at once with no result; answers and notifications
 * come back through the delegate. Being a plain ForwardingService, it neither passes connection
 * events to its delegate nor follows sequence numbers, which is left to the services built on
 * RejoinableService. A channel that needs those has to get them from such a service.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Net/Socket/Services/ForwardingService.h"

// What the table service receives. A channel overrides what it handles.
class TableServiceDelegate {
 public:
  virtual ~TableServiceDelegate() = default;

  // The empty bodies make each handler optional: a message that a channel does not override is
  // received and ignored.
  virtual void OnJoinGameAck(const ACKJoinGame&) {}
  virtual void OnReadyAck(const ACKReady&) {}
  virtual void OnACKEscapeCostConfig(const ACKEscapeCostConfig&) {}
  virtual void OnEscapeAck(const ACKEscape&) {}
  virtual void OnNTFEscape(const NTFEscape&) {}
  virtual void OnNTFTableEvent(const NTFTableEvent&) {}
  // Answers SendCustomChat alone; the other chat acknowledgements have the same type but go to
  // OnACKChatProp.
  virtual void OnACKCustomChat(const ACKCustomChat&) {}
  virtual void OnNTFCustomChat(const NTFCustomChat&) {}
  virtual void OnACKChatProp(const ACKCustomChat&) {}  // Answers a preset chat, a member chat or a thrown prop.
  virtual void OnNTFChat(const NTFChat&) {}
  virtual void OnNTFVipChat(const NTFVipChat&) {}
  virtual void OnNTFTrusteeship(const NTFTrusteeship&) {}
  // Takes NTFUseProp, and it is this type, not the function's name, that decides which message
  // arrives.
  virtual void OnNTFProp(const NTFUseProp&) {}
  virtual void OnPrivyJoinGameAck(const ACKPrivyJoinGame&) {}
  virtual void OnPrivySitDownAck(const ACKPrivySitDown&) {}
  virtual void OnPrivyStandUpAck(const ACKPrivyStandUp&) {}
  virtual void OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat&) {}
  virtual void OnNTFBanChat(const NTFBanChat&) {}
  virtual void OnACKReportChat(const ACKReportChat&) {}
  virtual void OnNTFReportChat(const NTFReportChat&) {}
  virtual void OnACKKickOff(const ACKKickOff&) {}
  virtual void OnNTFKickOff(const NTFKickOff&) {}
  virtual void OnACKAheadLeave(const ACKAheadLeave&) {}
  virtual void OnNTFAheadLeaveCfg(const NTFAheadLeaveCfg&) {}
  virtual void OnNTFAheadLeave(const NTFAheadLeave&) {}
  // Viewers have their own join and leave acknowledgements, so handling OnJoinGameAck does not
  // cover them.
  virtual void OnViewerJoinTableAck(const ACKViewerJoinTable&) {}
  virtual void OnViewerLeaveTableAck(const ACKViewerLeaveTable&) {}
  virtual void OnNTFOwnerKickOffCfg(const NTFOwnerKickOffCfg&) {}
  virtual void OnACKOwnerKickOff(const ACKOwnerKickOff&) {}
};

// Everything at a table that is not the hand itself: seats, leaving, chat, props and kicks.
class TableService : public ForwardingService<TableServiceDelegate> {
 public:
  void SendJoinGame(uint64_t userId, const std::string& session, int tableId, int seatId);
  void SendReady();
  // Hands the player's turns over to be played for them, until SendUntrusteeship asks for them
  // back.
  void SendTrusteeship();
  void SendUntrusteeship();

  // Leaving a running hand: first the price is asked, then the player leaves.
  void SendEscapeCostConfig();
  void SendEscape();
  // Prepaid leaving is a second pair of requests beside the escape pair: this one asks for the
  // settings and SendPrepayLeave does the leaving.
  void SendPrepayLeaveCfg();
  void SendPrepayLeave();

  void SendChatMsg(int chatId);
  void SendChatVipMsg(int chatId);
  void SendCustomChat(const std::string& text);
  void SendReportChat(uint64_t userId);
  void SendUseProp(uint64_t toUserId, int propId, int count);

  void SendKickUser(uint64_t userId);
  // Takes the target's id already, so the settings are asked for one particular player before
  // SendOwnerKickUser.
  void SendOwnerKickOffCfg(uint64_t userId);
  void SendOwnerKickUser(uint64_t userId);

  // Private tables.
  void SendPrivyJoinGame(uint64_t userId, const std::string& session, int tableId);
  // For a player who has no seat yet; moving from one seat to another has its own request,
  // SendPrivyExchangeSeat.
  void SendPrivySitDown(int seatId);
  void SendPrivyStandUp();
  void SendPrivyExchangeSeat(int seatId);
  void SendViewerJoinTable(uint64_t userId, const std::string& session, int tableId);
  void SendViewerLeaveTable();

 private:
  // Runs inside Configure. A handler added to the delegate must be registered there too, or it is
  // not called.
  void ConfigureMsgs() override;
};
