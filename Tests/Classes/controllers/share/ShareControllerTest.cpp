#include "Tests/support/ControllerFixture.h"
#include "features/share/ShareImageLayer.h"
#include "features/share/ShareLayer.h"
#include "records/Share.h"

namespace {

using AndroidLayer = desktop::AndroidLayer;

class ShareControllerTest : public ControllerFixture {
 protected:
  // The body runs while the base fixture is still alive, so the layers can be hidden and given
  // time to close before the scene goes. A layer left open could show up in the next test.
  ~ShareControllerTest() override {
    ShareImageLayer::getInstance()->hide();
    ShareLayer::getInstance()->hide();
    wait(0.3F);
  }

  // The server's description of share 2, of a kind.
  void describe(int type) {
    // The local server has no such picture.
    succeed("/share/info", str_format(R"("shareid": 2, "type": %d, "title": "来打够级", "content": "{text}等你",
                                         "redirecturl": "https://example.com/p", "thumburl": "https://example.com/t.png",
                                         "imgurl": "%s/i.png", "miniid": "gh_1")",
                                      type, server.url().c_str()));
  }

  // The placeholder and its replacement form a pair: the server's "{text}等你" becomes "六个人等你".
  static QVSHARECONF request(std::vector<SOCIALPLATFORM> platforms) {
    return {.shareid = 2,
            .action = "dailyshare",
            .platforms = std::move(platforms),
            .placeholders = {"{text}"},
            .replacements = {"六个人"},
            .finishevent = "SHARED"};
  }

  // The log of calls is never emptied here, so a caller notes its size beforehand and passes that
  // as `first`.
  std::vector<std::string> callsSince(size_t first) const {
    std::vector<std::string> methods;
    for (size_t n = first; n < android.calls().size(); ++n) methods.push_back(android.calls()[n].method);
    return methods;
  }
};

TEST_F(ShareControllerTest, TheKindOfShareDecidesWhereItGoes) {
  struct Case {
    int type;
    std::vector<SOCIALPLATFORM> platforms;
    const char* call;   // Of the Android layer, or null.
    const char* shown;  // What shows on the screen, or null.
  };
  // For types 1 and 2 a single platform is shared to directly, while none or several open the
  // panel. Type 3 opens the image layer even for one platform, type 4 goes straight to the mini
  // program call, and type 9 does nothing.
  const Case cases[] = {
      {1, {}, nullptr, "分享到"},
      {1, {SOCIALPLATFORM::QQ}, "shareText", nullptr},
      {2, {SOCIALPLATFORM::WeChat, SOCIALPLATFORM::Weibo}, nullptr, "分享到"},
      {2, {SOCIALPLATFORM::Weibo}, "sharePage", nullptr},
      {3, {SOCIALPLATFORM::QQ}, nullptr, "客官稍等，精彩内容马上就来..."},
      {4, {}, "shareMini", nullptr},
      {9, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    describe(c.type);
    const size_t before = android.calls().size();
    // Held in a variable because the event takes its address, which must stay valid while the
    // event is handled.
    const QVSHARECONF share = request(c.platforms);
    send("EVT_SHARE_INFO", &share);
    EXPECT_EQ(sent("/share/info", "shareid"), "2");
    EXPECT_FALSE(isWaiting());
    wait(0.3F);
    const std::vector<std::string> calls = callsSince(before);
    EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    if (c.shown) EXPECT_TRUE(shows(c.shown));
    // Also checks that the other layer stayed closed, or both of them where nothing should show.
    for (const char* other : {"分享到", "客官稍等，精彩内容马上就来..."}) {
      if (!c.shown || std::string(c.shown) != other) EXPECT_FALSE(sees(other)) << other;
    }
    // Both layers are closed whichever one opened, so that the next case starts from an empty
    // screen.
    ShareLayer::getInstance()->hide();
    EventWrapper::dispatchEvent("NTF_CLOSE_LINK_SHAREIMAGE");
    wait(0.3F);
  }
}

TEST_F(ShareControllerTest, ADirectPageShareIsFittedToThePlayer) {
  describe(2);
  const QVSHARECONF share = request({SOCIALPLATFORM::Weibo});
  send("EVT_SHARE_INFO", &share);
  ASSERT_FALSE(android.calls().empty());
  const AndroidLayer::Call& call = android.calls().back();
  ASSERT_EQ(call.method, "sharePage");
  // The arguments run in the order platform, content, thumbnail, link, title.
  EXPECT_EQ(call.arguments.at(0).asInt(), static_cast<int>(SOCIALPLATFORM::Weibo));
  EXPECT_EQ(call.arguments.at(1).asString(), "六个人等你");
  EXPECT_EQ(call.arguments.at(2).asString(), "https://example.com/t.png");
  // The server's link is extended by a query, in which the share's action must appear.
  EXPECT_TRUE(call.arguments.at(3).asString().starts_with("https://example.com/p?")) << call.arguments.at(3).asString();
  EXPECT_NE(call.arguments.at(3).asString().find("dailyshare"), std::string::npos);
  EXPECT_EQ(call.arguments.at(4).asString(), "来打够级");
}

TEST_F(ShareControllerTest, TheDefaultPanelOffersWeChatQQAndWeiboInThatOrder) {
  describe(1);
  const QVSHARECONF share = request({});
  send("EVT_SHARE_INFO", &share);
  wait(0.3F);
  const Node* wechat = find("icon/share/wechatsession.png");
  const Node* qq = find("icon/share/qq.png");
  const Node* weibo = find("icon/share/sina.png");
  // A missing icon has to end the test here, since the nodes are dereferenced below.
  ASSERT_TRUE(wechat && qq && weibo);
  // World positions are compared, because a node's own position is relative to its parent.
  const auto x = [](const Node* node) { return node->toWorld(Vec2()).x; };
  EXPECT_LT(x(wechat), x(qq));
  EXPECT_LT(x(qq), x(weibo));
  EXPECT_FALSE(sees("icon/share/wechattimeline.png"));
}

TEST_F(ShareControllerTest, AnUndescribedShareIsOnlyAFailedShare) {
  // Even a negative code stays out of the common error handling here, and the server's reason
  // gives way to one fixed text.
  for (const int code : {5, -10}) {
    SCOPED_TRACE(code);
    recorder.clear();
    fail("/share/info", code, "没有这个分享");
    const QVSHARECONF share = request({});
    send("EVT_SHARE_INFO", &share);
    EXPECT_TRUE(shows("分享失败，请稍后重试"));
    EXPECT_FALSE(sees("没有这个分享"));
    EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
    EXPECT_FALSE(sees("分享到"));
    // The toast has to be gone, or the next code would find the old one.
    wait(3.5F);
  }
}

TEST_F(ShareControllerTest, APlatformsFailureIsToastedInTheMiddleOfTheWindow) {
  send("NTF_SHARE_FAILED", std::string("QQ分享失败"));
  const Node* toast = find("QQ分享失败");
  ASSERT_TRUE(toast);
  // The toast's centre, not its corner, may lie at most 30 units from half the window height.
  EXPECT_NEAR(toast->toWorld(Vec2(toast->size().width / 2, toast->size().height / 2)).y, win::height() / 2, 30);
}

}  // namespace
