#include <algorithm>

#include "Engine/core/Http.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Inspection.h"
#include "Tests/support/ControllerFixture.h"
#include "config/Settings.h"
#include "hall/Home.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "records/Stored.h"

namespace {

// The hall on the screen, answering the login road's notifications.
struct LoginEventsTest : ControllerFixture {
  LoginEventsTest() {
    settings::set("account_level", "0");
    engine::stage().replaceScene(Home::createScene(HallPage::Main, HallTip::None, false));
    step(2);
  }

  void refuse(int code, int loginType = kCommonLogin) {
    dispatch("NTF_LOGIN_FAILED", ValueMap{{"code", code},
                                          {"message", "账号或密码错误"},
                                          {"username", "lihua88"},
                                          {"password", "secret"},
                                          {"logintype", loginType}});
    step();
  }

  int countOf(const std::string& target) const {
    const std::string all = dump();
    int count = 0;
    for (size_t at = all.find(target); at != std::string::npos; at = all.find(target, at + 1)) ++count;
    return count;
  }
};

TEST_F(LoginEventsTest, ThereIsAtMostOneLoginPanel) {
  dispatch("NTF_SELECTLOGIN_PANEL");
  dispatch("NTF_SELECTLOGIN_PANEL");
  step();
  EXPECT_EQ(countOf("button/btn_login_guest.png"), 1);
}

TEST_F(LoginEventsTest, ARefusedEntryComesBackToBeCorrected) {
  refuse(1043);
  wait(0.5f);
  EXPECT_TRUE(shows("lihua88"));
  EXPECT_TRUE(shows("账号或密码错误"));
  EXPECT_TRUE(sees("button/btn_login_guest.png"));

  // With the dialog open, it counts the refusal itself and no second one opens.
  refuse(1043);
  wait(0.5f);
  EXPECT_EQ(countOf("通行证登录"), 1);
}

TEST_F(LoginEventsTest, OtherRefusalsLeaveThePanelAndTheReason) {
  dispatch("NTF_LOGIN_RELATED_DIALOG", 1);
  refuse(1042);
  wait(0.5f);
  EXPECT_FALSE(sees("通行证登录"));
  EXPECT_TRUE(shows("账号或密码错误"));
  EXPECT_TRUE(sees("button/btn_login_guest.png"));

  refuse(1040, kGuestLogin);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_COMMON_TIP_DIALOG"));
}

TEST_F(LoginEventsTest, ThePassAccountButtonOffersTheRememberedAccountsFirst) {
  dispatch("NTF_LOGIN_DIALOG");
  wait(0.5f);
  EXPECT_TRUE(shows("通行证登录"));
  tap("button/btn_x.png");

  app->localStorageModel->saveRecordAccountInfo({.name = "lihua88", .password = "secret", .userid = 7});
  dispatch("NTF_LOGIN_DIALOG");
  wait(0.5f);
  EXPECT_TRUE(shows("账号切换"));
}

// The hall replaces itself when a login finishes. Answers to the requests the login sets off, however quick, open their
// pop-ups in the hall that replaces it rather than in the one that is leaving.
TEST_F(LoginEventsTest, TheLoginsPopUpsOpenInTheHallThatReplacesTheOldOne) {
  succeed("/activity/center/info", R"("popup":1,"popupid":0,"activityinfo":[],"hallshowinfo":[])");
  // The login ends in a frame's timers, as the game connection's answer comes; as fast a server as can be answers
  // every request sent meanwhile before that frame's posted calls, and so before the hall is replaced.
  scene()->scheduleOnce("login", 0, [] {
    dispatch("NTF_LOGIN_FINISH");
    engine::http().waitForTransfers();
  });
  step(3);
  settleHttp();
  // They wait for the greeting card's two seconds.
  wait(3);
  EXPECT_TRUE(sees("活动中心"));
}

// The mail's periodic check starts with the first hall, before the login: the hall asks for the count once the login
// is through, and the mail button's dot shows at once rather than at the check's next round.
TEST_F(LoginEventsTest, TheMailDotShowsAsTheLoginIsThrough) {
  const auto mailDotShows = [] {
    const std::vector<engine::inspection::Sight> mail = engine::inspection::find("bg/bg_icon_mail.png");
    return !mail.empty() && std::ranges::any_of(engine::inspection::find("bg/bg_tip_update.png"),
                                                [&mail](const auto& dot) { return dot.box.intersects(mail[0].box); });
  };
  settleHttp();
  const int before = requestCount("/mail/abstract/v2");
  EXPECT_FALSE(mailDotShows());
  succeed("/mail/abstract/v2", R"("total": 3, "unread": 3)");
  app->remoteModel->setOnline(true);
  dispatch("NTF_LOGIN_FINISH");
  step(3);
  settleHttp();
  wait(1);
  EXPECT_EQ(requestCount("/mail/abstract/v2"), before + 1);
  EXPECT_TRUE(mailDotShows());
}

}  // namespace
