/*
 * Shows the login panel under different settings and checks its buttons, the mark on the last used
 * route, the consent tick and the ways to close it. Account level, network level, consent and
 * online state are set before the panel opens, since they shape what it shows. A second suite lays
 * the panel out in several window sizes and measures the logo against the buttons.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "features/account/login/LoginPanel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "records/Stored.h"

namespace {

class LoginPanelTest : public ViewFixture {
 protected:
  // Both levels get a known value here, and tests that need another one set it before they open
  // the panel.
  LoginPanelTest() {
    settings::set("account_level", "0");
    settings::set("weak_network_level", "0");
  }

  LoginPanel* open() { return show(LoginPanel::create()); }

  // A mark stands over the right part of its button.
  bool marked(const std::string& button) const {
    // The centre of the mark must lie within the button's width and in its upper half. If either
    // node is missing the answer is false, so a missing mark fails the check without a crash.
    const Node* route = find(button);
    const Node* tip = find("上次登录");
    if (!route || !tip) return false;
    const Rect box = route->worldBounds();
    const Vec2 at = tip->worldBounds().center();
    return at.x > box.left() && at.x < box.right() && at.y > box.center().y;
  }
};

TEST_F(LoginPanelTest, OffersEachRouteAndMarksTheOneUsedLast) {
  struct Case {
    const char* level;
    int recorded;
    std::vector<std::string> buttons;
    const char* marked;  // Null for no mark.
  };
  const Case cases[] = {
      {"0",
       kWeChatLogin,
       {"button/btn_login_common.png", "button/btn_login_wechat.png", "button/btn_login_guest.png"},
       "button/btn_login_wechat.png"},
      {"0",
       kNoLogin,
       {"button/btn_login_common.png", "button/btn_login_wechat.png", "button/btn_login_guest.png"},
       nullptr},
      // The comparison is on the number alone: with nothing recorded, the single button is the last one used.
      {"1", kNoLogin, {"button/btn_login_promptly.png"}, "button/btn_login_promptly.png"},
      {"1", kWeChatLogin, {"button/btn_login_promptly.png"}, nullptr},
  };
  for (const auto& [level, recorded, buttons, mark] : cases) {
    SCOPED_TRACE(testing::Message() << "account level " << level << ", recorded " << recorded);
    settings::set("account_level", level);
    // Written before the panel opens, so that the mark is placed by this value.
    app->localStorageModel->setRecordLoginType(recorded);
    LoginPanel* panel = open();
    for (const std::string& button : buttons) EXPECT_TRUE(shows(button));
    EXPECT_EQ(sees("button/btn_login_guest.png"), buttons.size() == 3);
    if (mark) {
      EXPECT_TRUE(marked(mark));
    } else {
      EXPECT_FALSE(sees("上次登录"));
    }
    // Removed before the next turn, or its buttons would be found in place of the new panel's.
    panel->removeFromParent();
  }
}

TEST_F(LoginPanelTest, NothingWorksUntilTheAgreementIsTicked) {
  app->localStorageModel->setCheckPolicy(false);
  open();
  // Without the tick a tap on a route, on support or on looking around leads to the request for
  // consent, and the panel stays open.
  tap("button/btn_login_guest.png");
  tap("联系客服");
  tap("随便看看");
  EXPECT_FALSE(recorder.saw("NTF_GUESTLOGIN_TIP_DIALOG"));
  EXPECT_TRUE(shows("请同意并勾选下方沐禾游戏用户服务协议和沐禾游戏隐私保护指引"));
  EXPECT_TRUE(shows("随便看看"));

  tap("沐禾游戏隐私保护指引");  // The links work without it.
  EXPECT_EQ(recorder.last("NTF_SHOW_WEBVIEW")["title"].asString(), "");

  // The tick is stored at once and announced by an event; after it the same guest button works.
  tap("icon/icon_login_select_bg.png");
  EXPECT_TRUE(app->localStorageModel->getCheckPolicy());
  EXPECT_TRUE(shows("icon/icon_indulge_select.png"));
  EXPECT_TRUE(recorder.saw("EVT_MANUAL_CHECK_POLICY"));
  tap("button/btn_login_guest.png");
  EXPECT_TRUE(recorder.saw("NTF_GUESTLOGIN_TIP_DIALOG"));
  tap("button/btn_login_common.png");
  EXPECT_TRUE(recorder.saw("NTF_LOGIN_DIALOG"));
}

TEST_F(LoginPanelTest, OfflineWithoutTheWeakNetworkThePlayerCanOnlyLogIn) {
  app->localStorageModel->setCheckPolicy(true);
  settings::set("weak_network_level", "1");
  open();
  EXPECT_FALSE(sees("随便看看"));
  EXPECT_TRUE(shows("联系客服"));
  // With network level 1 the entry for looking around is gone, and the back key must not get round
  // that by closing the panel.
  press(engine::Key::Back);
  EXPECT_TRUE(shows("button/btn_login_guest.png"));

  // The panel is not opened again, so the level has to be read when the key is pressed, not when
  // the panel is made.
  settings::set("weak_network_level", "0");
  press(engine::Key::Back);
  EXPECT_FALSE(sees("button/btn_login_guest.png"));
}

TEST_F(LoginPanelTest, ABackToTheGameEntryWhileOnline) {
  app->localStorageModel->setCheckPolicy(true);
  // Set before opening: an online player sees a way back to the game in place of the consent line.
  app->remoteModel->setOnline(true);
  open();
  EXPECT_FALSE(sees("我已阅读并同意"));
  tap("返回游戏");
  EXPECT_FALSE(sees("button/btn_login_guest.png"));
}

TEST_F(LoginPanelTest, APausedLoginClosesIt) {
  open();
  EventWrapper::dispatchEvent("NTF_LOGIN_PAUSE");
  // The panel may leave the scene a frame after the notice.
  step();
  EXPECT_FALSE(sees("button/btn_login_guest.png"));
}

class LoginPanelLook : public ViewFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  LoginPanelLook() : ViewFixture(GetParam()) { settings::set("account_level", "0"); }
};

// The landscape above the panel holds the game's name and emblem, whole, clear of the panel's buttons and its bar,
// and large enough to greet the player.
TEST_P(LoginPanelLook, TheGamesNameStandsAboveThePanel) {
  show(LoginPanel::create());
  const Node* logo = find("logo/bg_logo_icon.png");
  ASSERT_NE(logo, nullptr);
  const Rect box = logo->worldBounds();
  const Rect window{{0, 0}, GetParam()};
  // The intersection equals the box only if the box lies wholly inside the window.
  EXPECT_TRUE(window.intersection(box) == box) << "the logo runs off the window";
  float panelTop = 0;
  for (const char* part : {"button/btn_login_common.png", "button/btn_login_guest.png", "联系客服"}) {
    const Node* node = find(part);
    ASSERT_NE(node, nullptr) << part;
    // Ends up as the highest upper edge among the three parts, which serves as the top of the
    // panel.
    panelTop = std::max(panelTop, node->worldBounds().top());
  }
  EXPECT_GE(box.bottom(), panelTop);
  // The logo fills at least half of the height left above the panel. If the panel ended at 400 in
  // a window 768 high, that would be 184.
  EXPECT_GE(box.size.height, 0.5f * (GetParam().height - panelTop));
  shot(str_format("login_%dx%d", int(GetParam().width), int(GetParam().height)));
}

// The sizes have the shapes 4:3, 16:9 and 19.5:9, so the layout is tried from a nearly square
// window to a very wide one.
INSTANTIATE_TEST_SUITE_P(Windows, LoginPanelLook,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
