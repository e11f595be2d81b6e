#pragma once

#include <cstdint>
#include <string>

#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "models/user/UserModel.h"
#include "ui/View.h"

class FakeGameServer;

// All controllers, an empty scene for their overlay and toasts, a player who is logged in, and a scripted web server
// that answers code 0 wherever the test says nothing else:
//
//     succeed("/sign", R"("money": 500)");
//     send("EVT_SIGN");
//     EXPECT_TRUE(recorder.saw("NTF_SIGN_FINISH"));
class ControllerFixture : public ViewFixture {
 protected:
  static constexpr uint64_t Me = 10001;

  explicit ControllerFixture(engine::Size size = {1280, 720});
  ~ControllerFixture() override;

  // The answer for a path from now on. `members` are further members of the reply's JSON object.
  void succeed(const std::string& path, const std::string& members = "");
  void fail(const std::string& path, int code, const std::string& reason = "", const std::string& members = "");

  // Dispatches an event, and waits for the replies to all requests that follow from it.
  void send(const std::string& event, engine::Payload payload = {});
  // Only dispatches it: no reply is handled before settleHttp().
  static void dispatch(const std::string& event, engine::Payload payload = {});

  int requestCount(const std::string& path) const { return static_cast<int>(server.requests(path).size()); }
  // A parameter of the latest request for the path. It is a failure when there was no such request.
  std::string sent(const std::string& path, const std::string& parameter) const;
  static bool isWaiting();
  // Logs the game connection in at a fake game server, as a finished login leaves it: the hall's requests that the
  // login sets off are answered, so that no late reply lands in the middle of a test. Forgets what it sent.
  void logInGame(FakeGameServer& game);

  LoopbackHttpServer server;
};
