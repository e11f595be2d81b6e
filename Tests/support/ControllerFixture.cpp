/*
 * Puts the controllers between a scripted web server and the test, which sends events in and looks
 * at the requests and events that come out. Most calls end in settleHttp(), so their consequences
 * are complete when they return.
 */
#include "Tests/support/ControllerFixture.h"

#include "Net/Socket/ConnectProxy.h"
#include "Tests/support/FakeGameServer.h"
#include "config/Settings.h"
#include "models/session/RemoteModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "zudedIvizodez.pb.h"

ControllerFixture::ControllerFixture(engine::Size size) : ViewFixture(size) {
  // The address and the default reply must be in place before startLogic(), which may already send
  // requests.
  settings::set("server_host", server.url());
  server.replyToOthers(R"({"code": 0})");
  startLogic();
  app->userModel->setMyUserId(Me);
  recorder.clear();
}

// No reply may arrive after the controllers have gone.
ControllerFixture::~ControllerFixture() { settleHttp(); }

void ControllerFixture::succeed(const std::string& path, const std::string& members) { fail(path, 0, "", members); }

void ControllerFixture::fail(const std::string& path, int code, const std::string& reason, const std::string& members) {
  // The texts go in unescaped, and the comma appears only when there are members: "money": 500
  // with code 0 gives {"code": 0, "reason": "", "money": 500}.
  server.reply(path, str_format(R"({"code": %d, "reason": "%s"%s%s})", code, reason.c_str(), members.empty() ? "" : ",",
                                members.c_str()));
}

void ControllerFixture::send(const std::string& event, engine::Payload payload) {
  dispatch(event, std::move(payload));
  settleHttp();
}

void ControllerFixture::dispatch(const std::string& event, engine::Payload payload) {
  EventWrapper::dispatchEvent(event, std::move(payload));
}

std::string ControllerFixture::sent(const std::string& path, const std::string& parameter) const {
  const std::vector<LoopbackHttpServer::Request> requests = server.requests(path);
  EXPECT_FALSE(requests.empty()) << "No request for " << path << " among " << testing::PrintToString(server.paths());
  // EXPECT does not stop the test, so an empty list must not reach back().
  return requests.empty() ? "" : requests.back().parameter(parameter);
}

bool ControllerFixture::isWaiting() { return WaitingLayer::sharedInstance()->isWaiting(); }

void ControllerFixture::logInGame(FakeGameServer& game) {
  // The session and the address have to be in the model before DoConnect().
  app->remoteModel->setGameSession("session key");
  app->remoteModel->setConnInfo({FakeGameServer::Host, game.port()});
  app->connectProxy->DoConnect();
  game.accept();
  game.expect<REQUserLogin>();
  game.send<ACKUserLogin>("result_id: 0");
  game.deliver();
  settleHttp();
  // Comes last, to drop also the frames that the answered requests led to.
  game.takeFrames();
}
