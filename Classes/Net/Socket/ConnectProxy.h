#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Net/Socket/MsgService.h"
#include "Net/Socket/Services/CommonService.h"
#include "util/EventWrapper.h"
#include "util/TimeTick.h"

// The one connection to the game server. It connects, logs in, keeps the connection alive, dials up to three times
// when it is lost, and tells the services how it fares.
//
//   idle -> connecting -> logging in -> online -> reconnecting -> online again, or given up
class ConnectProxy : public MsgService, public TimeTick, public EventWrapper {
 public:
  ~ConnectProxy() override;

  // At start-up: first every service, then Configure.
  void Register(CommonService* service) { services_.emplace_back(service); }
  void Configure() override;

  // Starts afresh, with the address and session of the remote model. "NTF_LOGIN_FINISH" or "EVT_COMMON_ERROR" follows.
  void DoConnect();
  void CloseConnect();
  // Also forgets that the player was logged in.
  void ForceClose();
  // On entering the hall: announces a failure that was held back during an offline game.
  void CheckRetry();
  // Sends no more keep-alives on this connection.
  void StopIdle();

 private:
  void ConnectServer();
  void BeginConnectWait();
  void EndConnectWait();
  void OnConnectTimeout();
  void OnServiceConnected(bool ok) override;
  void OnServiceClosed() override;

  void DoUserLogin();
  void SendUserLogin(uint64_t userId, const std::string& session, bool syncGame);
  void OnACKUserLogin(const ACKUserLogin& answer);
  void OnNTFMultipleLogin();

  void DoSendIdle();
  void SendIdle();
  void OnIdleAck();
  void OnIdleLost();
  void OnIdleTimeout();

  void CheckConnect();
  void Reconnect();
  void DelayReconnect();
  void ConnectFail();
  void NotifyFailure();

  void tellServices(void (CommonService::*news)());

  std::vector<engine::RefPtr<CommonService>> services_;
  bool reconnecting_ = false;
  bool loggedIn_ = false;
  bool everLoggedIn_ = false;  // Since the last DoConnect.
  int retryCount_ = 0;         // Attempts since a connection last opened.
  bool failureNotified_ = false;
  bool givenUp_ = false;
};
