/*
 * Feeds prepared HTTP replies to the family recruit events and checks the notices sent and the
 * values left in the model. One test runs through configuration, save and send in that order,
 * since later checks rely on fields an earlier reply stored. The other covers refusals with and
 * without a reason, then a family info reply that succeeds.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/social/FamilyRecruitModel.h"

namespace {

constexpr const char* Config = "/family/horn/cfg";

class FamilyRecruitControllerTest : public ControllerFixture {
 protected:
  static FamilyRecruitModel* recruit() { return app->familyRecruitModel; }
};

TEST_F(FamilyRecruitControllerTest, AnAdvertisementIsShownOnlyOnceItHasAContact) {
  struct Case {
    const char* content;
    const char* contact;
    const char* opens;
  };
  // An empty contact opens the first view and a filled one the info view, though the content is
  // the same in both.
  const Case cases[] = {{"快来", "", "NTF_SHOW_FAMILYRECRUIT"}, {"快来", "微信号", "NTF_SHOW_FAMILYRECRUITINFO"}};
  for (const Case& c : cases) {
    succeed(Config, str_format(R"("content": "%s", "contact": "%s", "template": "模板", "sendtimeleft": 60,
        "savetimeleft": 30, "needhornnum": 2)",
                               c.content, c.contact));
    recorder.clear();
    send("EVT_FAMILYHORN_CFG");
    EXPECT_TRUE(recorder.saw(c.opens));
    EXPECT_FALSE(isWaiting());
  }
  EXPECT_EQ(recruit()->getNeedHornNum(), 2);
  EXPECT_EQ(recruit()->getFamilyRecruitSendTime(), 60);

  // The reply holds only savetimeleft, so the new content and contact must come from the request,
  // while the template and the 60 seconds survive from the configuration.
  succeed("/family/horn/save", R"("savetimeleft": 600)");
  send("EVT_FAMILYHORN_SAVE", ValueMap{{"content", "新招募"}, {"contact", "QQ群"}});
  const FAMILYHORN_CFG saved = recruit()->getFamilyHornCfg();
  EXPECT_EQ(saved.content, "新招募");
  EXPECT_EQ(saved.contact, "QQ群");
  EXPECT_EQ(saved.template_, "模板");
  EXPECT_EQ(saved.sendtimeleft, 60);
  EXPECT_EQ(recruit()->getFamilyRecruitSaveTime(), 600);

  succeed("/family/horn/send", R"("sendtimeleft": 900, "needhornnum": 3)");
  send("EVT_FAMILYHORN_SEND");
  EXPECT_TRUE(recorder.saw("NTF_UPDATE_FAMILYRECRUITINFO"));
  EXPECT_EQ(recruit()->getFamilyHornCfg().sendtimeleft, 900);
  EXPECT_EQ(recruit()->getNeedHornNum(), 3);
}

TEST_F(FamilyRecruitControllerTest, ARefusalShowsItsReasonIfItHasOne) {
  fail("/family/horn/send", 3, "喇叭不足");
  send("EVT_FAMILYHORN_SEND");
  EXPECT_TRUE(shows("喇叭不足"));
  EXPECT_FALSE(recorder.saw("NTF_UPDATE_FAMILYRECRUITINFO"));

  // The first refusal's toast has to be gone by now, or its background would still be found by the
  // check that an empty reason draws none.
  wait(3.5f);
  fail("/family/horn/info", 3, "");
  send("EVT_FAMILYHORN_INFO", 12);
  EXPECT_FALSE(sees("bg/bg_prompt.png"));
  EXPECT_FALSE(recorder.saw("NTF_SHOW_FAMILYINFO"));

  succeed("/family/horn/info", R"("name": "沐禾", "membercnt": 20, "maxcnt": 50)");
  send("EVT_FAMILYHORN_INFO", 12);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_FAMILYINFO"));
  EXPECT_EQ(sent("/family/horn/info", "familyid"), "12");
  EXPECT_EQ(recruit()->getFamilyHornInfo().membercnt, 20);
}

}  // namespace
