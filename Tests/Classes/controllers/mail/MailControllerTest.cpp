/*
 * Checks how mail events turn server replies into model state, notifications and further requests.
 * Each test starts online with two unread mails already fetched and a known balance. Replies that
 * grant props carry both the change and the new total: the models take the total, while the reward
 * notice shows the change.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/RemoteModel.h"
#include "models/social/MailModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Mail.h"
#include "records/Prop.h"

namespace {

constexpr const char* Count = "/mail/abstract/v2";
constexpr const char* List = "/mail/list/v2";
constexpr const char* Detail = "/mail/detail";
constexpr const char* Attach = "/mail/attach";
constexpr const char* AttachAll = "/mail/attach/all";
constexpr const char* DeleteRead = "/mail/delete/allread";

// Both mails are unread and only m1 has an attachment. The tests count on this: opening m2 must
// bring the unread number from 2 to 1.
constexpr const char* TwoMails = R"("total": 2, "unread": 2, "ver": 7, "curdate": "2026-12-28",
    "list": [{"id": "m1", "status": 0, "title": "欢迎", "hasattach": 1},
             {"id": "m2", "status": 0, "title": "补偿"}])";

class MailControllerTest : public ControllerFixture {
 protected:
  // The list is fetched through the real event, so the model also knows when it last heard from
  // the server. Clearing the recorder afterwards keeps these events out of the tests' checks.
  MailControllerTest() {
    app->userModel->updateMyQdou(1000);
    app->remoteModel->setOnline(true);
    succeed(List, TwoMails);
    send("EVT_MAIL_UPDATE_LIST");
    recorder.clear();
  }
  // Stops a periodic check that a test may have started. This destructor runs before that of the
  // base, so the fixture can still deliver the event.
  ~MailControllerTest() override { dispatch("EVT_MAIL_CEHCK_STOP"); }
};

TEST_F(MailControllerTest, TheListIsStoredAndADetailIsFetchedOnce) {
  EXPECT_EQ(app->mailModel->getMailList().size(), 2u);
  EXPECT_EQ(app->mailModel->getVersion(), 7);
  EXPECT_EQ(app->mailModel->getUnread(), 2);

  // Must be registered before the events are sent; it then fills as the notifications arrive.
  const auto& shown = recorder.collect<QVMAIL>("NTF_MAIL_DETAIL");
  succeed(Detail, R"("id": "m2", "status": 0, "title": "补偿", "content": "抱歉")");
  send("EVT_MAIL_DETAIL", "m2");
  EXPECT_EQ(sent(Detail, "mailid"), "m2");
  send("EVT_MAIL_DETAIL", "m2");
  // The second opening is served from the model: two notifications come from one request, and the
  // unread number falls just once.
  EXPECT_EQ(requestCount(Detail), 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].content, "抱歉");
  EXPECT_EQ(app->mailModel->getUnread(), 1);
  EXPECT_FALSE(isWaiting());
}

TEST_F(MailControllerTest, AnAttachmentSetsTheTotalsAndShowsTheChanges) {
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  // Prop 800 ends up as the player's money: 1000 from the fixture plus a change of 500 gives the
  // total of 1500. Prop 1010 goes to the props model instead.
  succeed(Attach, R"("outdate": "2027-01-01", "attach": [{"propid": 800, "propchg": 500, "propnum": 1500},
                                                        {"propid": 1010, "propchg": 3, "propnum": 3}])");
  send("EVT_MAIL_ATTACH", "m1");
  EXPECT_TRUE(app->mailModel->getMail("m1").gotattach);
  EXPECT_EQ(recorder.last("NTF_MAIL_ATTACH").asString(), "m1");
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1500u);
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 3);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0][0].num, 500);
}

TEST_F(MailControllerTest, TakingAllOrDeletingAllReplacesTheList) {
  for (const char* event : {"EVT_MAIL_READ_ALL", "EVT_MAIL_CLEAR_ALL"}) {
    SCOPED_TRACE(event);
    recorder.clear();
    // Compared as a std::string, because == on two char pointers would compare addresses.
    const char* path = std::string(event) == "EVT_MAIL_READ_ALL" ? AttachAll : DeleteRead;
    succeed(path, R"("total": 1, "unread": 0, "ver": 8, "list": [{"id": "m2", "status": 1}],
                     "propinfolist": [{"propid": 900, "propchg": 20, "propnum": 120}])");
    send(event);
    EXPECT_EQ(app->mailModel->getMailList().size(), 1u);
    EXPECT_EQ(app->userModel->getMyUserInfo().coin, 120u);
    EXPECT_TRUE(recorder.saw("NTF_MAIL_UPDATE"));
    EXPECT_TRUE(recorder.saw("NTF_GET_REWARD"));
  }
}

TEST_F(MailControllerTest, RefusalsShowTheReasonOnlyWhenThereIsOne) {
  struct Case {
    const char* path;
    const char* event;
    const char* mail;
  };
  const Case cases[] = {{List, "EVT_MAIL_UPDATE_LIST", ""},
                        {Detail, "EVT_MAIL_DETAIL", "m1"},
                        {Attach, "EVT_MAIL_ATTACH", "m1"},
                        {AttachAll, "EVT_MAIL_READ_ALL", ""},
                        {DeleteRead, "EVT_MAIL_CLEAR_ALL", ""}};
  for (const auto& [path, event, mail] : cases) {
    SCOPED_TRACE(event);
    recorder.clear();
    // The first refusal brings a text and must show it. The second has the same code without a
    // text and must show nothing, yet still end the waiting. The first toast has to be gone by
    // then, or the check would find it.
    fail(path, 4, "邮件已过期");
    send(event, mail);
    EXPECT_TRUE(shows("邮件已过期"));
    step(300);  // The toast fades.
    fail(path, 4);
    send(event, mail);
    EXPECT_FALSE(isWaiting());
    EXPECT_FALSE(shows("邮件已过期"));
    EXPECT_FALSE(recorder.saw("NTF_GET_REWARD"));
    EXPECT_FALSE(recorder.saw("NTF_MAIL_DETAIL"));
  }
  EXPECT_FALSE(app->mailModel->getMail("m1").gotattach);
  EXPECT_EQ(app->mailModel->getMailList().size(), 2u);
}

// The periodic check asks for the count only while the player is online and the last reply is five minutes old.
TEST_F(MailControllerTest, TheCheckAsksForTheCountWhenItIsDue) {
  succeed(Count, R"("total": 3, "unread": 1)");
  send("EVT_MAIL_CEHCK_START");
  EXPECT_EQ(requestCount(Count), 0);  // The list has just come.

  // One second more than the five minutes after which the count is due.
  wait(301);
  settleHttp();
  EXPECT_EQ(requestCount(Count), 1);
  EXPECT_EQ(recorder.last("NTF_MAIL_UPDATE_COUNT").asInt(), 1);

  app->remoteModel->setOnline(false);
  wait(301);
  settleHttp();
  EXPECT_EQ(requestCount(Count), 1);

  // Back online before the stop, so that the missing request can only be due to the stop.
  app->remoteModel->setOnline(true);
  send("EVT_MAIL_CEHCK_STOP");
  wait(301);
  settleHttp();
  EXPECT_EQ(requestCount(Count), 1);
}

}  // namespace
