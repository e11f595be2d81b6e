#pragma once

#include "Net/Socket/Channels/TableEventHandler.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "util/EventWrapper.h"

class TableEventItem;

// Connects a running Dou Di Zhu game to the server: its envelopes go to the game's message proxy, its requests go out
// in envelopes, and the table events that it shares with Gouji keep the table users and the proxy up to date. While
// no game runs, what arrives for it is dropped.
class DDZGameChannel : public TableEventHandler, public DDZGameServiceDelegate, public EventWrapper {
 public:
  static DDZGameChannel* create() { return engine::make<DDZGameChannel>(); }
  DDZGameChannel();

  // After the standby messages were cleared: the proxy asks for the hand again.
  void DoRejoinGame();

  void OnDDZGameMessage(const DDZGameMessage& message) override;
  void OnConnectBad() override;
  void OnConnectBroken() override;
  void OnConnectFailed() override;
  void OnReconnected() override;

  void OnNTFTableEvent(const NTFTableEvent& message) override;
  void OnNTFTrusteeship(const NTFTrusteeship& message) override;

 private:
  void onTableEvent(const TableEventItem& item);
  void OnEventKickOff(const TableEventItem& item);
  void OnEventTableInfoChange(const TableEventItem& item);
};
