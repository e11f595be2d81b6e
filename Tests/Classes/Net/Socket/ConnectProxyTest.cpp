// Login, keep-alive and reconnection, against a real socket and on the frame clock.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/TableService.h"
#include "Tests/support/ConnectionFixture.h"
#include "models/table/GameModel.h"
#include "records/CommonError.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Notes, in order, the proxy's events and what a game channel is told.
class Witness : public GameServiceDelegate, public EventWrapper {
 public:
  // Listens from construction on, so nothing that happens after the fixture is set up is missed.
  Witness() {
    for (const char* name : {"NTF_LOGIN_FINISH", "NTF_CLOSE_GAME", "NTF_CLOSE_ATTACHED_GAME"}) {
      // The name is captured by value, since the loop variable is gone by the time the event
      // fires.
      addEventListener(name, [this, name] { news_.push_back(name); });
    }
    addEventListener("EVT_COMMON_ERROR", &Witness::onError);
    app->gameService->setDelegate(this);
  }
  // The service holds a plain pointer to this object, so it must be cleared before the object goes
  // away.
  ~Witness() override { app->gameService->setDelegate(nullptr); }

  // Empties the list as it returns it, so each expectation covers only what happened since the
  // last call.
  std::vector<std::string> take() { return std::exchange(news_, {}); }

 private:
  void onError(const QVCOMMONERROR& error) { news_.push_back("error " + std::to_string(error.code)); }
  void OnConnectBad() override { news_.push_back("bad"); }
  void OnConnectBroken() override { news_.push_back("broken"); }
  void OnConnectFailed() override { news_.push_back("failed"); }
  void OnReconnected() override { news_.push_back("reconnected"); }

  std::vector<std::string> news_;
};

class Connection : public ConnectionFixture {
 protected:
  // Discards the news of the login itself, so a test starts with an empty list.
  void beOnline() {
    logIn();
    witness.take();
  }
  // Discards what DoConnect reports at once, so a "broken" seen later belongs to the failure under
  // test.
  void dial() {
    proxy->DoConnect();
    witness.take();
  }
  // Exactly one error, and nothing more however long we wait.
  void expectGivenUp() {
    EXPECT_THAT(witness.take(), ElementsAre("broken", "error -11", "failed", "NTF_CLOSE_ATTACHED_GAME"));
    EXPECT_FALSE(app->remoteModel->isOnline());
    expectSilence();
  }
  // Calls are answered again first, so a stray redial would get through and be noticed. The 40
  // seconds outlast both the 30-second login limit and the two-second gaps between attempts.
  void expectSilence() {
    server.answerCalls();
    server.runFor(40);
    EXPECT_EQ(proxy->GetTraffic().state, SocketState::Idle);
    EXPECT_THAT(witness.take(), IsEmpty());
  }

  ConnectProxy* proxy = app->connectProxy;
  Witness witness;
};

TEST_F(Connection, LogsInWithTheSessionOfTheWebLogin) {
  EXPECT_EQ(logIn().ShortDebugString(), R"(user_id: 10001 session_key: "session key" client_version: 0 syncgame: 0)");
  EXPECT_THAT(witness.take(), ElementsAre("broken", "NTF_LOGIN_FINISH"));
  EXPECT_TRUE(app->remoteModel->isOnline());
}

// Only a connection that was logged in before gets further attempts; a failed first call ends at
// once.
TEST_F(Connection, ARefusedFirstCallIsNotRepeated) {
  server.refuseCalls();
  dial();
  server.deliver();
  expectGivenUp();
}

TEST_F(Connection, AnUnansweredFirstCallEndsAfterTenSeconds) {
  server.stallCalls();
  dial();
  // The two waits bracket the limit: nothing has happened at 9.9 seconds, and at 10.1 it is over.
  server.runFor(9.9f);
  EXPECT_THAT(witness.take(), IsEmpty());
  server.runFor(0.2f);
  expectGivenUp();
}

TEST_F(Connection, ACloseBeforeTheFirstLoginIsAFailure) {
  dial();
  server.accept();
  loseConnection();
  expectGivenUp();
}

TEST_F(Connection, ARefusedLoginIsAFailure) {
  dial();
  server.accept();
  server.send<ACKUserLogin>("result_id: -1");
  server.deliver();
  expectGivenUp();
}

TEST_F(Connection, AnUnansweredLoginStartsAfreshAfterThirtySeconds) {
  dial();
  server.accept();
  server.runFor(29.8f);
  EXPECT_FALSE(server.hasCaller());
  server.runFor(0.2f);
  acceptLogin();
  // No login had succeeded before, so this one ends in NTF_LOGIN_FINISH and not in "reconnected".
  EXPECT_THAT(witness.take(), ElementsAre("bad", "broken", "NTF_LOGIN_FINISH"));
}

TEST_F(Connection, AnsweredKeepAlivesHoldTheConnection) {
  beOnline();
  // Four rounds make 40 seconds, longer than the 30 after which a silent server is dialled again.
  // Exactly one keep-alive goes out in each round.
  for (int round = 0; round < 4; ++round) {
    server.runFor(10);
    const std::vector<Frame> frames = server.takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].header.msgId, 0x00010000u);
    server.send(ACKIsTimeout());
  }
  EXPECT_THAT(witness.take(), IsEmpty());
}

TEST_F(Connection, ASilentServerIsReportedBadAndThenDialledAgain) {
  beOnline();
  // The silence is reported between 19.8 and 20.1 seconds, and the new call comes between 29.8 and
  // 30.1.
  server.runFor(19.8f);
  EXPECT_THAT(witness.take(), IsEmpty());
  server.runFor(0.3f);
  EXPECT_THAT(witness.take(), ElementsAre("bad"));
  server.runFor(9.7f);
  EXPECT_FALSE(server.hasCaller());
  server.runFor(0.3f);
  acceptLogin();
  EXPECT_THAT(witness.take(), ElementsAre("broken", "reconnected"));
}

TEST_F(Connection, RequestsHeldDuringAReconnectGoOutBeforeTheLogin) {
  beOnline();
  // Being in a hand is what makes the login below ask for syncgame 1; the plain login sends 0.
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  // The new call hangs, so both requests are made while no connection is open and have to be held.
  server.stallCalls();
  loseConnection();
  app->gameService->SendPassCards(7);
  app->tableService->SendChatMsg(3);

  server.answerCalls();
  server.accept();
  EXPECT_EQ(server.expect<REQPassCards>().token_seq(), 7);
  EXPECT_EQ(server.expect<REQChat>().chat_msg_id(), 3);
  EXPECT_EQ(server.expect<REQUserLogin>().syncgame(), 1);
  server.send(ACKUserLogin());
  server.deliver();
  EXPECT_THAT(witness.take(), ElementsAre("broken", "reconnected"));
}

TEST_F(Connection, ThreeAttemptsTwoSecondsApartAndThenItGivesUp) {
  beOnline();
  server.refuseCalls();
  loseConnection();
  // The loss and the attempts at about 0 and 2 seconds each give a "broken". The third attempt is
  // announced by now and fails at about 4 seconds, inside the next wait.
  server.runFor(3.8f);
  EXPECT_THAT(witness.take(), ElementsAre("broken", "broken", "broken"));
  EXPECT_TRUE(shows("当前网络有点坑，系统第3次尝试重连中..."));
  server.runFor(0.4f);
  EXPECT_FALSE(sees("尝试重连中"));
  expectGivenUp();
}

TEST_F(Connection, TheAttemptsAreCountedAfreshOnceAConnectionOpens) {
  beOnline();
  // Each outage uses up its third attempt, made after 4 seconds, to get through. If the count were
  // carried over, the second outage would have no attempts left.
  for (int outage = 0; outage < 2; ++outage) {
    server.refuseCalls();
    loseConnection();
    server.runFor(3);
    server.answerCalls();
    server.runFor(1.2f);
    acceptLogin();
    EXPECT_THAT(witness.take(), ElementsAre("broken", "broken", "broken", "reconnected"));
  }
}

TEST_F(Connection, GivingUpDropsTheHeldRequests) {
  server.stallCalls();
  dial();
  app->tableService->SendReady();
  server.runFor(10.1f);
  server.answerCalls();
  // Held requests go out ahead of the login, so a SendReady that was still waiting would arrive
  // first and upset this login.
  EXPECT_EQ(logIn().user_id(), 10001);
}

TEST_F(Connection, AFailureDuringAnOfflineGameWaitsForTheHall) {
  beOnline();
  app->gameModel->setOffline(true);
  server.refuseCalls();
  loseConnection();
  server.runFor(3);
  EXPECT_FALSE(sees("尝试重连中"));
  // Five seconds in all take it past the last attempt, yet the error must not be reported while
  // the game is offline.
  server.runFor(2);
  EXPECT_THAT(witness.take(), Not(Contains("error -11")));

  app->gameModel->setOffline(false);
  proxy->CheckRetry();
  server.deliver();
  EXPECT_THAT(witness.take(), ElementsAre("error -11", "failed", "NTF_CLOSE_ATTACHED_GAME"));
  // The postponed failure is reported once; a second check finds nothing left to report.
  proxy->CheckRetry();
  expectSilence();
}

TEST_F(Connection, BeingLoggedInElsewhereEndsItWithoutAReconnect) {
  beOnline();
  app->remoteModel->setOnlineState(RemoteModel::InHand);
  server.send(NTFMultipleLogin());
  // The notice arrives before the connection drops, so this loss starts no new attempt, and
  // CheckRetry below must not start one either.
  loseConnection();
  EXPECT_THAT(witness.take(), ElementsAre("broken", "NTF_CLOSE_GAME", "NTF_CLOSE_ATTACHED_GAME"));
  EXPECT_FALSE(app->remoteModel->isOnline());
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::NotAtTable);
  proxy->CheckRetry();
  expectSilence();
}

TEST_F(Connection, AForcedCloseStopsAReconnectWithoutAnError) {
  beOnline();
  server.refuseCalls();
  loseConnection();
  // One second falls between the first and the second attempt, so the close has to cancel a retry
  // that is already waiting.
  server.runFor(1);
  proxy->ForceClose();
  EXPECT_THAT(witness.take(), Not(Contains("error -11")));
  proxy->CheckRetry();
  expectSilence();
}

}  // namespace
