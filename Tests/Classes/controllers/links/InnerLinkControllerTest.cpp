/*
 * Follows links into the app from three entrances: data saved from an address that opened it, a
 * link target, and an inner link record. Saved data is unpacked from Base64 and protobuf and
 * consumed by EVT_CHECK_SCHEMES, after which the type decides which feature's event goes out.
 * Being in a hand or offline holds a link back, so the fixture starts the player online and the
 * tests change that state where it matters. Results are read from the recorded events, toasts, log
 * warnings and calls to the Android layer.
 */
#include "Engine/core/Log.h"
#include "Tests/support/ControllerFixture.h"
#include "features/share/ShareLayer.h"
#include "models/rewards/ActivityModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "records/Activity.h"
#include "records/InnerLink.h"
#include "records/Privy.h"
#include "util/CBase64.h"
#include "util/platform/PlatformFunction.h"
#include "zudedIvizodez.pb.h"

namespace {

class InnerLinkControllerTest : public ControllerFixture {
 protected:
  InnerLinkControllerTest() { app->remoteModel->setOnline(true); }

  // The invitation to private table 42, shared by player 9, as a link carries it.
  static std::string invitation() {
    PrivyShareConfig table;
    table.set_roomid(42);
    table.set_from_user_id(9);
    InnerLinkData link;
    // Type 19 makes the link an invitation, and its extra is then read as a serialized
    // PrivyShareConfig. The record is thus nested: table inside link, and the whole encoded for
    // use in an address.
    link.set_type(19);
    link.set_extra(table.SerializeAsString());
    return CBase64::UrlEncode(link.SerializeAsString());
  }
};

TEST_F(InnerLinkControllerTest, ALinkThatOpenedTheAppIsFollowedOnce) {
  struct Case {
    const char* path;
    std::string data;
    bool joins;
  };
  // For "/innerlink" the data is a query parameter, found first or later and with or without the
  // leading "?". For "privyshare" the whole string is the data, with no parameter name.
  const Case cases[] = {
      {"/innerlink", "?data=" + invitation() + "&from=wx", true},
      {"/innerlink", "from=wx&data=" + invitation(), true},
      {"/innerlink", "metadata=" + invitation(), false},  // Only the parameter named "data".
      {"privyshare", invitation(), true},
      {"elsewhere", "data=" + invitation(), false},
      {"/innerlink", "", false},
  };
  const auto& queries = recorder.collect<QVPRIVYROOMQUERY>("EVT_GET_PRIVY_ROOMINFO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (" " + c.data));
    // The collection grows over the cases, so each is judged by the difference it makes.
    const size_t earlier = queries.size();
    PlatformFunction::onSaveSchemesData(c.path, c.data);
    send("EVT_CHECK_SCHEMES");
    // Saved data is consumed even when the link is not followed, or it would be tried again at the
    // next check.
    EXPECT_EQ(PlatformFunction::getSchemeData(), "");
    ASSERT_EQ(queries.size(), earlier + (c.joins ? 1 : 0));
    if (!c.joins) continue;
    EXPECT_EQ(queries.back().privyid, 42);
    EXPECT_EQ(queries.back().jointype, QVPRIVYROOMQUERY::kShare);
    EXPECT_EQ(queries.back().fromuserid, 9);
  }
  // Nothing is saved any more, so the total stays at the three joining cases.
  send("EVT_CHECK_SCHEMES");
  EXPECT_EQ(queries.size(), 3);
}

// Data that decodes to no record, or to one without a type, would read as a shop link: it is dropped with a warning.
TEST_F(InnerLinkControllerTest, ALinkWhoseDataHoldsNoInnerLinkOpensNothing) {
  std::vector<std::string> warnings;
  engine::log::setObserver([&warnings](engine::log::Level level, const std::string& line) {
    if (level == engine::log::Level::Warning) warnings.push_back(line);
  });
  // Type 0 is set outright, so it is written to the data and marks a real shop link.
  InnerLinkData shop;
  shop.set_type(0);
  shop.set_fstlevel(1);
  // Reading its missing type would give the default 0, the same as the shop link above. The two
  // differ just in whether the field is present.
  InnerLinkData untyped;
  untyped.set_fstlevel(1);
  const struct {
    std::string data;
    bool opens;
  } cases[] = {
      {CBase64::UrlEncode(shop.SerializeAsString()), true},
      {"AAAA", false},        // Three zero bytes: no field is numbered 0.
      {"zzzz", false},        // A field of no wire type.
      {"%%%garbage", false},  // Not Base64 from the first letter: no bytes at all.
      {CBase64::UrlEncode(untyped.SerializeAsString()), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    recorder.clear();
    warnings.clear();
    PlatformFunction::onSaveSchemesData("/innerlink", "data=" + c.data);
    send("EVT_CHECK_SCHEMES");
    EXPECT_EQ(recorder.count("NTF_SHOW_SHOP"), c.opens ? 1 : 0);
    EXPECT_EQ(warnings.size(), c.opens ? 0U : 1U);
    EXPECT_EQ(PlatformFunction::getSchemeData(), "");
  }
  // The observer holds a reference to the local vector, so it must be removed before the test
  // returns.
  engine::log::setObserver(nullptr);
}

TEST_F(InnerLinkControllerTest, ATargetOpensAnInnerLinkOrAWebAddress) {
  struct Case {
    int contenttype;
    int outerlinktype;
    const char* content;
    const char* event;  // Null when nothing is sent.
  };
  // Content type 3 takes the content as an inner link's type, here 5 for signing in, and 2 takes
  // it as an address. The https address opens the web view, while the javascript: and file: ones
  // send nothing.
  const Case cases[] = {
      {3, 0, "5", "EVT_GET_SIGNINFO"},
      {2, 0, "https://example.com/a", "NTF_SHOW_WEBVIEW"},
      {2, 0, "javascript:alert(1)", nullptr},
      {2, 1, "file:///etc/passwd", nullptr},
      {4, 0, "5", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    recorder.clear();
    const QVLINKINFO target{c.contenttype, c.outerlinktype, c.content, 0, 0, {}};
    send("EVT_LINK_INFO", &target);
    std::vector<std::string> events = recorder.names();
    // The first recorded name is the EVT_LINK_INFO just sent, which says nothing about where the
    // target led.
    events.erase(events.begin());
    if (events.size() > 1) events.resize(1);  // What follows is the business of the event's own controller.
    EXPECT_EQ(events, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
  // Type 30 is not one this client can open, so the player is asked to update.
  const QVLINKINFO newer{3, 0, "30", 0, 0, {}};
  send("EVT_LINK_INFO", &newer);
  EXPECT_TRUE(shows("您的游戏版本过低，请更新后再来吧"));
}

TEST_F(InnerLinkControllerTest, AnInvitationDuringAHandWaitsForTheHall) {
  app->gameModel->setInGame(true);
  QVINNERLINK link{19, 0, 0, "", {}};
  send("EVT_INNER_LINK", &link);
  EXPECT_FALSE(recorder.saw("EVT_GET_PRIVY_ROOMINFO"));
  // The toast appears a little after the event, so it cannot be checked at once.
  step(2);
  EXPECT_TRUE(shows("请退回到大厅后再加入吧"));

  // The same record is reused with type 5. During a hand it opens nothing, and after the hand,
  // offline, it brings the login prompt instead of the sign-in.
  link.type = 5;
  send("EVT_INNER_LINK", &link);
  EXPECT_FALSE(recorder.saw("EVT_GET_SIGNINFO"));

  app->gameModel->setInGame(false);
  app->remoteModel->setOnline(false);
  send("EVT_INNER_LINK", &link);
  EXPECT_EQ(recorder.last("NTF_SHOW_FEEDBACK_DIALOG"), 0);
  EXPECT_FALSE(recorder.saw("EVT_GET_SIGNINFO"));
}

TEST_F(InnerLinkControllerTest, AnActivityLinkChoosesTheActivityThatTheCentreOpensOn) {
  succeed("/activity/center/info", R"("popupid": 3)");
  // A level of 7 names the activity and overrides the server's popupid. A level of 0 names none,
  // so the server's 3 stands.
  for (const auto& [level, shown] : {std::pair{7, 7}, std::pair{0, 3}}) {
    SCOPED_TRACE(level);
    const QVINNERLINK link{15, level, 0, "", {}};
    send("EVT_INNER_LINK", &link);
    EXPECT_EQ(app->activityModel->getPopUpId(), shown);
  }
}

TEST_F(InnerLinkControllerTest, AShareLinkShowsItsPictureOrOffersItsPage) {
  const QVINNERLINK broken{18, 0, 0, "{not json", {}};
  send("EVT_INNER_LINK", &broken);
  // The single name is the event itself: extra that is not valid JSON ends the matter without a
  // message or a share.
  EXPECT_EQ(recorder.names().size(), 1U);

  const QVINNERLINK page{18,
                         0,
                         0,
                         R"({"type": 1, "title": "春节活动", "content": "来领红包", "link": "https://example.com/a",
                             "thumb": "https://example.com/t.png"})",
                         {}};
  send("EVT_INNER_LINK", &page);
  EXPECT_TRUE(shows("即将分享活动内容，请选择分享方式"));
  // The choice of where to share comes up after the toast, so time has to pass before its icon can
  // be tapped.
  wait(0.3F);
  EXPECT_TRUE(shows("分享到"));
  tap("icon/share/qq.png");
  // Checked with ASSERT, since back() on an empty list is undefined.
  ASSERT_FALSE(android.calls().empty());
  const desktop::AndroidLayer::Call& shared = android.calls().back();
  ASSERT_EQ(shared.method, "sharePage");
  // The page's fields are passed by position: content at 1, link at 3 and title at 4.
  EXPECT_EQ(shared.arguments.at(1).asString(), "来领红包");
  EXPECT_EQ(shared.arguments.at(3).asString(), "https://example.com/a");
  EXPECT_EQ(shared.arguments.at(4).asString(), "春节活动");
  wait(0.3F);

  // The local server has no such picture, so it stays on its way.
  const QVINNERLINK picture{
      18, 0, 0, str_format(R"({"type": 0, "imageType": 1, "image": "%s/never.png"})", server.url().c_str()), {}};
  send("EVT_INNER_LINK", &picture);
  EXPECT_TRUE(shows("客官稍等，精彩内容马上就来..."));
  // Closing the picture must also take away the waiting message, even though the download has not
  // ended.
  EventWrapper::dispatchEvent("NTF_CLOSE_LINK_SHAREIMAGE");
  EXPECT_FALSE(sees("客官稍等，精彩内容马上就来..."));
}

}  // namespace
