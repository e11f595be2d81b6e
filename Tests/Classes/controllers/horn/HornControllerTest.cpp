/*
 * Checks how horn messages, their senders, their buttons and red bags are handled, by sending the
 * event that a server reply or a tap would cause. Records travel as pointers to protobuf messages
 * or plain structs, and results are read from toasts, recorded events and the horn, prop, red bag
 * and user models. A horn answer may start a wait, which shows as isHornEnabled turning false, so
 * cases that share the horn model reset it first.
 */
#include "Engine/core/Clock.h"
#include "Tests/support/ControllerFixture.h"
#include "models/social/HornModel.h"
#include "models/social/RedBagModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Activity.h"
#include "records/DisplayedInfo.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "zudedIvizodez.pb.h"

namespace {

// Both the horn count and the horn's cost record are looked up under this id.
constexpr int HornProp = 1010;

using HornControllerTest = ControllerFixture;

TEST_F(HornControllerTest, TheAnswerToAHornIsToastedAndStartsTheWaitForTheNext) {
  struct Case {
    int result;
    const char* toast;  // Null for none.
    // True when the answer starts the wait, so that isHornEnabled is false afterwards. Result -114
    // reports low credit instead, and the unlisted result 9 does neither.
    bool stamped;
  };
  const Case cases[] = {
      {1, "喇叭数量不够了", true},
      {2, "您账号已被冻结，喇叭发送失败。", true},
      {3, "您游戏局数不够，喇叭发送失败。", true},
      {4, "您因违规被禁言中，2小时后解禁，本条消息发送失败。", true},
      {5, "全员禁言中", true},
      {-114, nullptr, false},
      {9, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // A wait started by one case must not decide isHornEnabled for the next: -114 follows five
    // stamped cases and expects the horn to be enabled.
    app->hornModel->reset();
    recorder.clear();
    ACKUseHorn answer;
    answer.set_result_id(c.result);
    // Seconds: 7200 / 3600 gives the 2 hours in the toast for result 4. The other toasts do not
    // use it.
    answer.set_lefttime(7200);
    send("NTF_USE_HORN_RESULT", &answer);
    if (c.toast) EXPECT_TRUE(shows(c.toast));
    EXPECT_EQ(app->hornModel->isHornEnabled(), !c.stamped);
    EXPECT_EQ(recorder.saw("NTF_CREDIT_LOW"), c.result == -114);
    EXPECT_FALSE(recorder.saw("NTF_UPDATE_HORN_COUNT"));
    wait(3.5F);
  }
}

TEST_F(HornControllerTest, ASentHornUpdatesTheCountAndTheNextPrice) {
  // The cost record has to exist first, because the used count is read back from it below.
  app->propsDataModel->setPropCostConfig({{.propid = HornProp, .costs = {{1, -1, 1}}, .isvalid = true}});
  ACKUseHorn answer;
  answer.set_result_id(0);
  // The two counts go to different places: 4 becomes the number of horns held, while 3 becomes
  // usednum and the payload of NTF_UPDATE_HORN_USE_TIMES.
  answer.set_curr_horn_cnt(4);
  answer.set_custom_horn_cnt(3);
  send("NTF_USE_HORN_RESULT", &answer);
  EXPECT_TRUE(shows("消息发送成功"));
  EXPECT_EQ(app->propsDataModel->getPropDataFromPropId(HornProp).num, 4);
  EXPECT_EQ(app->propsDataModel->getPropCostConfig(HornProp).usednum, 3);
  EXPECT_TRUE(recorder.saw("NTF_UPDATE_HORN_COUNT"));
  EXPECT_EQ(recorder.last("NTF_UPDATE_HORN_USE_TIMES").asInt(), 3);
  EXPECT_FALSE(app->hornModel->isHornEnabled());
}

TEST_F(HornControllerTest, ATappedSenderShowsHisCardOrWhyNot) {
  // The reference follows the recorder's collection, which clear() leaves alone. That is why one
  // card is still expected after the refusal, although the events were cleared in between.
  const auto& cards = recorder.collect<QVDETAILINFO>("SHOW_PLAYER_INFO");
  succeed("/player/info", R"("userinfo": {"id": 4242, "nick": "老李"}, "vipinfo": {"viplevel": 3, "viptype": 1},
                              "myfamily": {"name": "够级之家"})");
  send("EVT_HORN_PLAYER_INFO", int64_t{4242});
  EXPECT_EQ(sent("/player/info", "userid"), "4242");
  ASSERT_EQ(cards.size(), 1U);
  EXPECT_EQ(cards[0].show.userid, 4242U);
  EXPECT_EQ(cards[0].displayed.nick, "老李");
  EXPECT_EQ(cards[0].show.viplevel, 3);
  EXPECT_EQ(cards[0].show.familyname, "够级之家");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_PLAYER_SHIELD"));
  EXPECT_FALSE(isWaiting());

  recorder.clear();
  fail("/player/info", 7, "该玩家不存在");
  send("EVT_HORN_PLAYER_INFO", int64_t{4243});
  EXPECT_TRUE(shows("该玩家不存在"));
  EXPECT_EQ(cards.size(), 1U);
  EXPECT_FALSE(recorder.saw("NTF_SHOW_PLAYER_SHIELD"));
}

TEST_F(HornControllerTest, AHornsButtonLeadsToItsActivityOrLink) {
  AnnounceLink announced;
  announced.set_contenttype(3);
  announced.set_content("5");
  announced.set_fstlevel(2);
  // The link's extra comes out as {"from": "horn"}: the number is dropped, and the first of two
  // equal keys is kept.
  announced.set_extra(R"({"from": "horn", "count": 5, "from": "again"})");
  ActivityAlias named;
  named.set_alias("summer");
  struct Case {
    int id;
    std::string text;
    const char* event;  // Null when the button leads nowhere.
  };
  // The id decides how the text is parsed: 2 as an AnnounceLink, 1 as an ActivityAlias. An empty
  // alias opens nothing, nor does id 3, even with a valid alias record as its text.
  const Case cases[] = {
      {2, announced.SerializeAsString(), "EVT_LINK_INFO"},
      {1, named.SerializeAsString(), "EVT_ACTIVITY_LINKALIAS"},
      {1, ActivityAlias().SerializeAsString(), nullptr},
      {3, named.SerializeAsString(), nullptr},
  };
  const auto& links = recorder.collect<QVLINKINFO>("EVT_LINK_INFO");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    recorder.clear();
    const QVRICHTEXTADDINFO button{.id = c.id, .text = c.text};
    send("NTF_HORN_ACTIVITY", &button);
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(recorder.saw("EVT_LINK_INFO"), c.event && std::string(c.event) == "EVT_LINK_INFO");
    EXPECT_EQ(recorder.saw("EVT_ACTIVITY_LINKALIAS"), c.event && std::string(c.event) == "EVT_ACTIVITY_LINKALIAS");
  }
  // The collection spans all the cases, so a size of 1 also shows that the others sent no link.
  ASSERT_EQ(links.size(), 1U);
  EXPECT_EQ(links[0].contenttype, 3);
  EXPECT_EQ(links[0].content, "5");
  EXPECT_EQ(links[0].fstlevel, 2);
  EXPECT_EQ(links[0].extra, (ValueMap{{"from", "horn"}}));
}

TEST_F(HornControllerTest, ARedBagIsKeptAndOnlyAWonGrabAddsBeans) {
  const QVREDBAGINFO bag{.id = "rb-7", .sender = {}, .type = 1};
  send("NTF_NEW_RED_BAG", &bag);
  EXPECT_EQ(app->redBagModel->getRedBagInfo("rb-7").type, 1);
  // The view is told the id and not the record, so the bag has to be in the model under that id.
  EXPECT_EQ(recorder.last("SHOW_RED_BAG").asString(), "rb-7");

  app->userModel->updateMyQdou(1000);
  // Code 3 is a lost grab and leaves the 1000 beans. Code 0 with 500 raises them to 1500.
  send("NTF_GRAB_RED_BAG", ValueMap{{"id", "rb-7"}, {"code", 3}});
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1000U);
  send("NTF_GRAB_RED_BAG", ValueMap{{"id", "rb-7"}, {"code", 0}, {"money", 500}});
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1500U);
}

}  // namespace
