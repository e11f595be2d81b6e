/*
 * Runs the game connection as a cycle: DoConnect dials, OnServiceConnected starts the keep-alive
 * and logs in, and OnACKUserLogin settles the outcome. A failed attempt or a closed link leads to
 * CheckConnect, which redials through Reconnect or ends in ConnectFail. retryCount_ and the flags
 * for login, reconnecting and giving up choose the route. CloseConnect is the common teardown: it
 * stops the timers and clears givenUp_, so both are set only after it.
 */
#include "Net/Socket/ConnectProxy.h"

#include <cinttypes>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "models/social/HornModel.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "records/CommonError.h"
#include "records/HallStart.h"
#include "util/CWorkQueue.h"
#include "util/Format.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr float ConnectWaitSeconds = 10;
constexpr float KeepAliveSeconds = 10;
// Both count from the first keep-alive that goes unanswered.
constexpr float IdleLostSeconds = 10;
// After 10 seconds of silence the services are told ConnectBad; after 20 the connection is
// dropped.
constexpr float IdleTimeoutSeconds = 20;
constexpr float ReconnectDelaySeconds = 2;
constexpr int MaxRetries = 3;

constexpr int NotLoggedInError = -11;

// Whether the server should bring the player back into a game.
bool hasGameToResume() {
  const int state = app->remoteModel->getOnlineState();
  return state == RemoteModel::Ready || state == RemoteModel::InHand;
}

}  // namespace

// The worker calls into the services, so it stops before they go.
ConnectProxy::~ConnectProxy() { Close(); }

// The proxy registers the messages it handles itself, then each service adds its own to the same
// socket. The lambdas capture this, so they must not be called once the proxy is gone.
void ConnectProxy::Configure() {
  MsgService::Configure();
  GameSocketProxy& socket = socketProxy();
  socket.RegisterMsg<ACKIsTimeout>(messageId<ACKIsTimeout>, [this](const auto&) { OnIdleAck(); });
  socket.RegisterMsg<ACKUserLogin>(messageId<ACKUserLogin>, [this](const auto& answer) { OnACKUserLogin(answer); });
  socket.RegisterMsg<NTFMultipleLogin>(messageId<NTFMultipleLogin>, [this](const auto&) { OnNTFMultipleLogin(); });
  for (CommonService* service : services_) service->Configure(&socket, this);
}

// A fresh start: with everLoggedIn_ cleared, a failed attempt goes straight to ConnectFail instead
// of being retried.
void ConnectProxy::DoConnect() {
  reconnecting_ = false;
  everLoggedIn_ = false;
  engine::log::info("ConnectProxy::DoConnect");
  CloseConnect();
  ConnectServer();
}

void ConnectProxy::CloseConnect() {
  engine::log::info("ConnectProxy::CloseConnect");
  givenUp_ = false;
  EndConnectWait();
  tellServices(&CommonService::ConnectBroken);
  app->hornModel->updateBroadable(false);
  unTickAll();
  Close();
}

void ConnectProxy::ForceClose() {
  CloseConnect();
  retryCount_ = 0;
  reconnecting_ = false;
  failureNotified_ = false;
  loggedIn_ = false;
  everLoggedIn_ = false;
  // Has to follow CloseConnect, which clears it. CheckRetry still stays quiet after a forced
  // close, because everLoggedIn_ is false.
  givenUp_ = true;
}

// Delivers the failure notice that NotifyFailure held back during an offline game;
// failureNotified_ keeps it from being given twice.
void ConnectProxy::CheckRetry() {
  if (!loggedIn_ && everLoggedIn_ && givenUp_ && !failureNotified_) {
    app->workQueue->PushItem(this, &ConnectProxy::NotifyFailure);
  }
}

// Stops only the sending; timers armed by an earlier keep-alive run on until an answer or a
// teardown ends them.
void ConnectProxy::StopIdle() { unTick(&ConnectProxy::DoSendIdle, this); }

void ConnectProxy::ConnectServer() {
  failureNotified_ = false;
  engine::log::info("ConnectProxy::ConnectServer >>> count=%d", retryCount_);
  BeginConnectWait();
  const PKCONNINFO server = app->remoteModel->getConnInfo();
  engine::log::info("ConnectProxy::Connect:%s::%d", server.ip.c_str(), server.port);
  Connect(server.ip, server.port);
}

void ConnectProxy::BeginConnectWait() {
  EndConnectWait();
  tick(&ConnectProxy::OnConnectTimeout, this, ConnectWaitSeconds);
}

void ConnectProxy::EndConnectWait() {
  unTick(&ConnectProxy::OnConnectTimeout, this);
  screens::hideConnecting();
}

// Silence counts as a failed attempt and takes the same path as a refused connection.
void ConnectProxy::OnConnectTimeout() {
  Close();
  OnServiceConnected(false);
}

void ConnectProxy::OnServiceConnected(bool ok) {
  engine::log::info("ConnectProxy::OnServiceConnected = %s", ok ? "true" : "false");
  // The requests that were held go out before the login, which is where the server expects them.
  MsgService::OnServiceConnected(ok);
  // Ends the connect wait as well. It must come before the keep-alive timer is started, or it
  // would stop that too.
  unTickAll();
  if (!ok) {
    CheckConnect();
    return;
  }
  retryCount_ = 0;
  tick(&ConnectProxy::DoSendIdle, this, KeepAliveSeconds);
  DoUserLogin();
}

void ConnectProxy::OnServiceClosed() {
  engine::log::info("ConnectProxy::OnServiceClosed");
  CheckConnect();
}

void ConnectProxy::DoUserLogin() {
  const uint64_t userId = app->userModel->getMyUserId();
  const bool syncGame = hasGameToResume();
  SendUserLogin(userId, app->remoteModel->getGameSession(), syncGame);
  engine::log::info("ConnectProxy::DoUserLogin:userid=%" PRIu64 ",session=***,syncgame=%d", userId, syncGame);
}

void ConnectProxy::SendUserLogin(uint64_t userId, const std::string& session, bool syncGame) {
  REQUserLogin request;
  request.set_user_id(userId);
  request.set_session_key(session);
  request.set_client_version(0);
  request.set_syncgame(syncGame);
  SendMsg(&request, messageId<REQUserLogin>, 0);
}

void ConnectProxy::OnACKUserLogin(const ACKUserLogin& answer) {
  EndConnectWait();
  engine::log::info("ConnectProxy::OnACKUserLogin >>> result=%d", answer.result_id());
  const bool ok = answer.result_id() == 0;
  app->hornModel->updateBroadable(ok);
  loggedIn_ = ok;
  app->remoteModel->setOnline(ok);
  // A refused login clears this too, so later failures are not retried until a login succeeds
  // again.
  everLoggedIn_ = ok;

  if (ok) {
    givenUp_ = false;
    // Read before it is reset at the end: a resumed session is reported to the services, a first
    // login by event.
    if (reconnecting_) {
      tellServices(&CommonService::Reconnected);
    } else {
      dispatchEvent("NTF_LOGIN_FINISH");
    }
  } else {
    ConnectFail();
  }
  retryCount_ = 0;
  reconnecting_ = false;
}

void ConnectProxy::OnNTFMultipleLogin() {
  // Goes through CloseConnect and not ConnectFail, so givenUp_ stays false and CheckRetry raises
  // no failure notice for this case.
  CloseConnect();
  dispatchEvent("NTF_CLOSE_GAME");
  dispatchEvent("NTF_CLOSE_ATTACHED_GAME");
  app->remoteModel->clearMatchInfo();
  app->remoteModel->setOnline(false);
  screens::openHall(HallPage::Main, HallTip::LoggedInElsewhere, true);
}

// Arming a timer that is running leaves its deadline alone.
void ConnectProxy::DoSendIdle() {
  engine::log::info("ConnectProxy::DoSendIdle");
  // If the keep-alive sent at second 10 gets no answer, ConnectBad follows at second 20 and the
  // timeout at second 30; the keep-alive sent at 20 does not postpone it.
  tick(&ConnectProxy::OnIdleTimeout, this, IdleTimeoutSeconds);
  tick(&ConnectProxy::OnIdleLost, this, IdleLostSeconds);
  SendIdle();
}

void ConnectProxy::SendIdle() { SendMsg(nullptr, messageId<REQHold>, 0); }

void ConnectProxy::OnIdleAck() {
  engine::log::info("ConnectProxy::OnIdleAck");
  unTick(&ConnectProxy::OnIdleTimeout, this);
  unTick(&ConnectProxy::OnIdleLost, this);
}

void ConnectProxy::OnIdleLost() {
  engine::log::info("ConnectProxy::OnIdleLost");
  // Timers repeat until they are taken off, so one that should fire once removes itself.
  unTick(&ConnectProxy::OnIdleLost, this);
  tellServices(&CommonService::ConnectBad);
}

void ConnectProxy::OnIdleTimeout() {
  engine::log::info("ConnectProxy::OnIdleTimeout");
  if (loggedIn_) {
    loggedIn_ = false;
    Reconnect();
  } else {
    DoConnect();
  }
}

// After a failed attempt or a lost connection. Only a connection that has been logged in is worth dialling again.
void ConnectProxy::CheckConnect() {
  loggedIn_ = false;
  // A lost link starts attempt 1, and the failures of attempts 1 and 2 start 2 and 3. When the
  // third fails, retryCount_ is 3 and ConnectFail ends the series.
  if (everLoggedIn_ && retryCount_ < MaxRetries) {
    Reconnect();
  } else {
    ConnectFail();
  }
}

void ConnectProxy::Reconnect() {
  reconnecting_ = true;
  engine::log::info("ConnectProxy::Reconnect");
  CloseConnect();
  ++retryCount_;
  if (!app->gameModel->getOffline()) {
    screens::hideWaiting();
    screens::showConnecting(util::str_format("当前网络有点坑，系统第%d次尝试重连中...", retryCount_));
  }
  // The first attempt goes out at once; later ones wait ReconnectDelaySeconds.
  if (retryCount_ == 1) {
    DelayReconnect();
  } else {
    tick(&ConnectProxy::DelayReconnect, this, ReconnectDelaySeconds);
  }
}

void ConnectProxy::DelayReconnect() {
  engine::log::info("ConnectProxy::DelayReconnect");
  unTick(&ConnectProxy::DelayReconnect, this);
  ConnectServer();
}

void ConnectProxy::ConnectFail() {
  engine::log::info("ConnectProxy::ConnectFail");
  ClearStandbyMsg();
  CloseConnect();
  retryCount_ = 0;
  reconnecting_ = false;
  failureNotified_ = false;
  // Set after CloseConnect, which clears it, and before NotifyFailure, which may return early and
  // leave the notice to CheckRetry.
  givenUp_ = true;
  NotifyFailure();
}

void ConnectProxy::NotifyFailure() {
  engine::log::info("ConnectProxy::NotifyFailure");
  if (app->gameModel->getOffline()) return;  // CheckRetry catches up.
  // Set only past the offline check, so a notice that was held back still counts as outstanding.
  failureNotified_ = true;
  app->remoteModel->setOnline(false);
  QVCOMMONERROR error{NotLoggedInError, "客官，您当前的网络连接不稳定，请检查网络设置或重新登录试试吧！"};
  dispatchEvent("EVT_COMMON_ERROR", &error);
  tellServices(&CommonService::ConnectFailed);
  dispatchEvent("NTF_CLOSE_ATTACHED_GAME");
}

void ConnectProxy::tellServices(void (CommonService::*news)()) {
  for (CommonService* service : services_) (service->*news)();
}
