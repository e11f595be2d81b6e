/*
 * Drives a bare controller through a single web request to check what the base class adds around
 * it: the waiting state, refusals, common errors and refresh intervals. The fixture's `ask` and
 * `refresh` let the network finish before they return; calling the probe directly leaves the
 * request pending, which some tests need. The recorder shows which events came out.
 */
#include "controllers/BaseController.h"

#include "Engine/core/Http.h"
#include "Engine/scene/Stage.h"
#include "Tests/support/ControllerFixture.h"
#include "models/session/RemoteModel.h"
#include "records/CommonError.h"
#include "web/WebManager.h"

namespace {

constexpr const char* Path = "/checklogin";

// Exposes the protected request builder of the base class. Success dispatches DONE and an ordinary
// refusal REFUSED, so the recorder can tell the outcomes apart.
class Probe : public BaseController {
 public:
  Probe() : BaseController("Probe") {}

  void ask(bool silent = false, bool afterFrame = false) {
    app->webManager->doCheckLogin(
        request().silent(silent).afterFrame(afterFrame).refusalEvent("REFUSED").then([] { dispatchEvent("DONE"); }));
  }

  bool refresh() {
    // Asked before sending, because `refreshing("KEY")` ties the request to the same key whose
    // interval and pending state decide the answer.
    if (!isRefreshable("KEY")) return false;
    return app->webManager->doCheckLogin(request().silent().refreshing("KEY").then([] {}));
  }

 private:
  void configRefreshInfos() override {
    BaseController::configRefreshInfos();
    // Ten seconds between refreshes, and one immediate retry after a failure.
    configRefreshInfo("KEY", 10, 1);
  }
};

class BaseControllerTest : public ControllerFixture {
 protected:
  void ask(bool silent = false) {
    recorder.clear();
    probe->ask(silent);
    EXPECT_EQ(isWaiting(), !silent);
    settleHttp();
    EXPECT_FALSE(isWaiting());
  }

  bool refresh() {
    const bool sent = probe->refresh();
    // Settles even if nothing was sent, so a request left pending by an earlier direct call is
    // finished here.
    settleHttp();
    return sent;
  }

  RefPtr<Probe> probe = engine::makeOwned<Probe>();
};

using testing::ElementsAre, testing::IsEmpty;

TEST_F(BaseControllerTest, ARefusalIsToastedUnlessTheRequestIsSilent) {
  ask();
  EXPECT_THAT(recorder.names(), ElementsAre("DONE"));

  for (const int code : {7, -5}) {
    fail(Path, code, "不行");
    ask(true);
    EXPECT_THAT(recorder.names(), IsEmpty());
    EXPECT_FALSE(sees("不行"));
  }

  fail(Path, 7, "不行");
  ask();
  EXPECT_THAT(recorder.names(), ElementsAre("REFUSED"));
  EXPECT_TRUE(shows("不行"));
}

// A refresh that the screen does not wait for is answered once the frame in which its reply came has been drawn.
TEST_F(BaseControllerTest, AReplyForAfterTheFrameIsHandledOnceTheFrameEnds) {
  for (const bool afterFrame : {false, true}) {
    recorder.clear();
    probe->ask(true, afterFrame);
    // Takes the reply in without ending the frame, so the state between the two can be examined;
    // `endFrame` is then called by hand.
    while (engine::http().pendingCount() > 0) {
      engine::http().waitForTransfers();
      step();
    }
    EXPECT_EQ(recorder.saw("DONE"), !afterFrame);
    engine::stage().endFrame();
    EXPECT_THAT(recorder.names(), ElementsAre("DONE"));
  }
}

TEST_F(BaseControllerTest, EachCommonErrorIsReportedOnceUnderItsOwnEvent) {
  const auto& errors = recorder.collect<QVCOMMONERROR>("EVT_COMMON_ERROR");
  const auto& frozen = recorder.collect<QVFREZENERROR>("EVT_FROZEN_ERROR");
  // -3 and -100 become common errors, the first without the contact link although the reply has
  // one; -114 becomes NTF_CREDIT_LOW with the message.
  for (const int code : {-3, -100, -114}) {
    fail(Path, code, "原因", R"("contacturl": "https://help")");
    ask();
    EXPECT_FALSE(recorder.saw("REFUSED"));
  }
  EXPECT_EQ(recorder.last("NTF_CREDIT_LOW"), "原因");
  // With `erroptions` the same code -100 is reported as frozen instead, so `errors` still holds
  // two entries. The collected lists survive the `clear` in `ask`.
  fail(Path, -100, "原因", R"("erroptions": {"content": "已冻结", "contacttitle": "客服"})");
  ask();

  using testing::FieldsAre;
  EXPECT_THAT(errors, ElementsAre(FieldsAre(-3, "原因", ""), FieldsAre(-100, "原因", "https://help")));
  EXPECT_THAT(frozen, ElementsAre(FieldsAre("已冻结", "", "", "", "", "客服")));
}

TEST_F(BaseControllerTest, ARefreshWaitsForItsReplyAndItsIntervalUntilTheNextLogin) {
  // Called on the probe directly, so the reply is still outstanding when the next refresh is
  // refused.
  EXPECT_TRUE(probe->refresh());
  EXPECT_FALSE(refresh());
  wait(8);
  EXPECT_FALSE(refresh());
  // 8 + 3 = 11 seconds, past the interval of ten.
  wait(3);
  EXPECT_TRUE(refresh());
  app->remoteModel->reset();
  EXPECT_TRUE(refresh());
}

TEST_F(BaseControllerTest, AFailedRefreshIsRetriedOnceAtOnce) {
  fail(Path, -10);
  // The second round shows that the retry is granted anew once the interval has passed.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(refresh());
    EXPECT_TRUE(refresh());
    EXPECT_FALSE(refresh());
    wait(11);
  }
}

}  // namespace
