/*
 * Checks the help page and the links that pages hand back to the game. Most tests open a help tab
 * through `openHelp`, act on it by tap or touch, and read the pictures shown or the events
 * recorded. The others call static helpers directly for channel names, rule lists and scheme
 * links, or open a web view whose page cannot load.
 */
#include "Engine/core/Base64.h"
#include "Engine/scene/Input.h"
#include "Tests/support/ViewFixture.h"
#include "config/DisplayText.h"
#include "config/Settings.h"
#include "features/help/HelpLayer.h"
#include "features/help/RulePannel.h"
#include "features/webview/ActivityWebView.h"
#include "hall/pages/ScenarioTheme.h"
#include "records/InnerLink.h"

namespace {

class HelpTest : public ViewFixture {
 protected:
  // Builds a new page for each call and gives the tab half a second to settle before anything is
  // looked up or touched.
  HelpLayer* openHelp(int tab) {
    HelpLayer* help = show(build<HelpLayer>());
    help->displayTagContent(tab);
    wait(0.5F);
    return help;
  }
  engine::Vec2 channelLabel() const { return find("渠道号：")->worldBounds().center(); }
};

TEST_F(HelpTest, EachTabShowsItsPictures) {
  HelpLayer* help = openHelp(HelpLayer::Rules);
  EXPECT_TRUE(shows("help/rule_tygz1.png"));
  tap("大王2杀1");
  EXPECT_TRUE(shows("help/rule_dw2s1.png"));
  tap("积分等级");
  EXPECT_TRUE(shows("help/score_1.png"));
  EXPECT_FALSE(sees("help/rule_dw2s1.png"));
  // Coming back to the rules tab shows the rule picked last, not the general one it opened with.
  tap("基本规则");
  EXPECT_TRUE(shows("help/rule_dw2s1.png"));
  tap("关于&反馈");
  EXPECT_TRUE(shows("help/about_common.png"));
  EXPECT_EQ(help->selectedTab(), HelpLayer::About);
  tap("沐禾游戏隐私保护指引");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_WEBVIEW"));
}

TEST_F(HelpTest, HoldingTheChannelLabelTenSecondsOpensTheDeveloperDialog) {
  openHelp(HelpLayer::About);
  engine::input().touchDown(channelLabel());
  // 9.8 + 0.3 = 10.1 seconds straddle the limit of ten. The dialog must come while the finger is
  // still down, and only once.
  wait(9.8F);
  EXPECT_FALSE(recorder.saw("NTF_CHANGE_SERVER"));
  wait(0.3F);
  EXPECT_EQ(recorder.count("NTF_CHANGE_SERVER"), 1);
  engine::input().touchUp(channelLabel());
}

TEST_F(HelpTest, TenQuickTapsOnTheChannelLabelLeaveReviewMode) {
  openHelp(HelpLayer::About);
  const std::vector<QVINNERLINK>& links = recorder.collect<QVINNERLINK>("EVT_INNER_LINK");
  for (int i = 0; i < 4; ++i) tap(channelLabel());
  wait(0.6F);
  tap(channelLabel());  // Too late: the series starts again with the next tap.
  // Nine taps here and one below make ten. If the late tap counted, the ninth would already
  // complete the series and `links` would not be empty.
  for (int i = 0; i < 9; ++i) tap(channelLabel());
  EXPECT_TRUE(links.empty());
  tap(channelLabel());
  ASSERT_EQ(links.size(), 1U);
  EXPECT_EQ(links[0].type, 7);
}

TEST_F(HelpTest, TheChannelHidesTheConfiguredName) {
  // Only the configured name is replaced by H; the suffix after it stays. A channel that does not
  // contain that name is left as it is.
  EXPECT_EQ(config::getChannelText("huawei_2", "huawei"), "H_2");
  EXPECT_EQ(config::getChannelText("official", "huawei"), "official");
}

// The hall's version line and the about page name one channel, the build's own, whatever the settings say it is.
TEST_F(HelpTest, TheHallAndTheAboutPageNameTheSameChannel) {
  struct Case {
    const char* channel;  // Nothing: the built-in setting.
    const char* shown;
  };
  // The case without a channel has to run first, since the later ones overwrite the setting.
  for (const Case& c : {Case{nullptr, "H"}, Case{"official_b", "H_b"}, Case{"market", "market"}}) {
    SCOPED_TRACE(c.shown);
    if (c.channel) settings::set("channel_type", c.channel);
    openHelp(HelpLayer::About);
    EXPECT_TRUE(shows(std::string("渠道号：") + c.shown));
    EXPECT_EQ(ScenarioTheme::versionText(), str_format("渠道%s定制2.15.13版", c.shown));
  }
}

TEST_F(HelpTest, ThePlayTypeMenuReadsFromTheTop) {
  const auto& menus = RulePannel::playMenus();
  ASSERT_EQ(menus.size(), 7U);
  EXPECT_EQ(menus.back().first, "通用规则");
  EXPECT_EQ(menus.front().first, "6副牌够级");
  // The last file of the general rules is the picture that the rules tab shows when it opens.
  EXPECT_EQ(RulePannel::ruleFiles(RulePannel::General).back(), "help/rule_tygz1.png");
}

TEST_F(HelpTest, ASchemeLinkCarriesItsInnerLink) {
  const std::string payload = engine::encodeBase64(R"({"type":10,"fst_level":2,"snd_level":3,"extra":"x"})");
  struct Case {
    std::string url;
    int type, fst, snd;
    std::string extra;
  };
  // A fragment after the payload is cut off. An empty or absent payload, text that is not JSON,
  // and fields of the wrong type must all end in zeros and an empty text, not in an error.
  const Case cases[] = {
      {"lumeo://link?" + payload, 10, 2, 3, "x"},
      {"lumeo://link?" + payload + "#fragment", 10, 2, 3, "x"},
      {"lumeo://link?", 0, 0, 0, ""},
      {"lumeo://link", 0, 0, 0, ""},
      {"lumeo://link?" + engine::encodeBase64("not json"), 0, 0, 0, ""},
      {"lumeo://link?" + engine::encodeBase64(R"({"type":"a","extra":5})"), 0, 0, 0, ""},
  };
  for (const auto& [url, type, fst, snd, extra] : cases) {
    SCOPED_TRACE(url);
    const QVINNERLINK link = ActivityWebView::readInnerLink(url);
    EXPECT_EQ(link.type, type);
    EXPECT_EQ(link.fstlevel, fst);
    EXPECT_EQ(link.sndlevel, snd);
    EXPECT_EQ(link.other, extra);
  }
}

TEST_F(HelpTest, TheBackKeyClosesAPageWithoutALink) {
  show(ActivityWebView::create("http://127.0.0.1:1/none", ""));
  wait(1);
  // The failed request has to be finished before the placeholder is looked for.
  settleHttp();
  // A page that cannot be loaded leaves the view on the screen, without its placeholder.
  EXPECT_FALSE(sees("客官稍等，精彩内容马上就来..."));
  press(engine::Key::Back);
  press(engine::Key::Back);
  wait(1);
  EXPECT_FALSE(recorder.saw("EVT_INNER_LINK"));
  EXPECT_FALSE(sees("bg/bg_common.png"));
}

}  // namespace
