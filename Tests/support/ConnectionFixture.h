#pragma once

#include <cstdint>

#include "Net/Socket/ConnectProxy.h"
#include "Tests/support/FakeGameServer.h"
#include "Tests/support/ViewFixture.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "zudedIvizodez.pb.h"

// The models and the connection as a web login leaves them, with a fake game server at the address that it was given.
class ConnectionFixture : public ViewFixture {
 protected:
  static constexpr uint64_t MyUserId = 10001;
  static constexpr const char* Session = "session key";

  ConnectionFixture() {
    app->userModel->setMyUserId(MyUserId);
    app->remoteModel->setGameSession(Session);
    app->remoteModel->setConnInfo({FakeGameServer::Host, server.port()});
  }

  // Takes the client's call, first or later, and accepts its login.
  REQUserLogin acceptLogin() {
    server.accept();
    const REQUserLogin login = server.expect<REQUserLogin>();
    server.send<ACKUserLogin>("result_id: 0");
    server.deliver();
    return login;
  }

  REQUserLogin logIn() {
    app->connectProxy->DoConnect();
    return acceptLogin();
  }

  // The server hangs up, and the client notices.
  void loseConnection() {
    server.drop();
    server.deliver();
  }

  FakeGameServer server{startConnection(), [this] { step(); }};
};
