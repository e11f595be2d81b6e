/*
 * Checks what the chat controller does with table notices and with the answers to the player's own
 * chat, report and avatar requests. Lines are recorded in the chat model whether or not the shield
 * or a report hides them from view. Result codes become toasts or the low-credit notice.
 * Membership changes some outcomes, so two tests add it half way with makeMember and repeat an
 * event.
 */
#include "Engine/core/Clock.h"
#include "Tests/support/ControllerFixture.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/ViewerModel.h"
#include "records/Shop.h"
#include "records/Stored.h"
#include "records/Unset.h"

namespace {

constexpr uint64_t Other = 77;

class ChatControllerTest : public ControllerFixture {
 protected:
  // Nothing here takes the membership away again, so within a test the checks for ordinary players
  // have to come before this call.
  static void makeMember() {
    QVMEMBERINFO member;
    member.viplevel = 2;
    member.viptype = 2;
    app->memberModel->setMemberInfo(member);
  }

  // Waits out each toast, so that the next one is alone on the screen.
  void expectToast(const std::string& event, const Value& value, const std::string& text) {
    SCOPED_TRACE(text);
    send(event, value);
    EXPECT_TRUE(shows(text));
    wait(3.5f);
  }
};

TEST_F(ChatControllerTest, EveryLineIsRecordedButOnlyTheWelcomeOnesAreShown) {
  const auto& shown = recorder.collect<CHATITEM>("SHOW_CUSTOM_CHAT");
  const CHATITEM mine{Me, "我的话", Unset};
  const CHATITEM theirs{Other, "他的话", Unset};
  app->localStorageModel->setChatShield(true);
  // The shield hides the other player's line but not one's own; of the three lines sent, one is
  // shown.
  send("NTF_CUSTOM_CHAT", &theirs);
  send("NTF_CUSTOM_CHAT", &mine);
  app->localStorageModel->setChatShield(false);
  // With the shield off again, the report alone must hide the line. It is stamped with the present
  // time.
  app->chatModel->report({static_cast<int64_t>(Me), static_cast<int64_t>(Other), 600, engine::clock::nowSeconds()});
  send("NTF_CUSTOM_CHAT", &theirs);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].text, "我的话");
  EXPECT_EQ(app->chatModel->getChatInfo().size(), 3);
}

TEST_F(ChatControllerTest, AnswersAndBansAreExplained) {
  // Durations are worded from seconds: 3700 reads as 1 hour 1 minute with the last 40 seconds
  // dropped, 90 as 1 minute 30 seconds, and 120 as 2 minutes.
  const std::vector<std::tuple<const char*, Value, const char*>> cases = {
      {"RLT_CUTOM_CHAT", ValueMap{{"resultid", 1}, {"time", 3700}}, "您已经被禁言，1小时1分钟后解禁。"},
      {"RLT_CUTOM_CHAT", ValueMap{{"resultid", 2}}, "您初入够级江湖，历练历练才能发言哦"},
      {"RLT_CUTOM_CHAT", ValueMap{{"resultid", 3}}, "全员禁言中"},
      {"RLT_CHAT_PROP", ValueMap{{"resultid", 1}, {"time", 90}}, "您已经被禁言，1分钟30秒后解禁。"},
      {"RLT_CHAT_PROP", ValueMap{{"resultid", 3}}, "全员禁言中"},
      {"RLT_REPORT_CHAT", 0, "举报已提交，文明聊天感谢有你。"},
      {"RLT_REPORT_CHAT", 1, "该玩家已被禁言，当前无法举报。"},
      {"RLT_REPORT_CHAT", 2, "该玩家当前未发言，请勿恶意举报。"},
      {"RLT_REPORT_CHAT", 3, "请勿重复举报"},
      {"NTF_BAN_CHAT", ValueMap{{"userid", static_cast<int>(Me)}, {"time", 120}},
       "您被多人举报禁言2分钟, 文明聊天大家共同监督。"},
      {"NTF_REPORT_CHAT", ValueMap{{"toid", static_cast<int>(Me)}, {"fromid", 5}},
       "你聊天被举报，更多举报您将被禁言，请文明交流。"},
  };
  for (const auto& [event, value, text] : cases) expectToast(event, value, text);

  // As a member the player is told who reported: fromid 5 appears in the name.
  makeMember();
  expectToast("NTF_REPORT_CHAT", ValueMap{{"toid", static_cast<int>(Me)}, {"fromid", 5}},
              "你聊天被玩家（沐禾号5）举报，更多举报将被禁言，请文明交流。");
  send("NTF_REPORT_CHAT", ValueMap{{"toid", 6}, {"fromid", 5}});
  EXPECT_FALSE(sees("举报"));

  for (const char* event : {"RLT_CUTOM_CHAT", "RLT_CHAT_PROP"}) {
    recorder.clear();
    send(event, ValueMap{{"resultid", -114}});
    EXPECT_EQ(recorder.last("NTF_CREDIT_LOW"), "您的够级信用较低，暂时无法使用该功能。");
  }
  send("RLT_REPORT_CHAT", -114);
  // The loop clears the recorder before each event, so the 2 are the RLT_CHAT_PROP answer and this
  // report.
  EXPECT_EQ(recorder.count("NTF_CREDIT_LOW"), 2);

  app->chatModel->setMyLastChat("草稿");
  send("RLT_CUTOM_CHAT", ValueMap{{"resultid", 0}});
  EXPECT_EQ(app->chatModel->getMyLastChat(), "");
}

TEST_F(ChatControllerTest, TheCharmConfigurationIsKept) {
  succeed("/charm/config", R"("charmlist": [{"propid": 5, "usecharm": 1, "arrivecharm": -2}])");
  send("EVT_GET_CHARM_CONFIG", 0);
  EXPECT_EQ(app->propsDataModel->getRecCharmChangeNum(5), -2);

  fail("/charm/config", -3, "会话失效");
  send("EVT_GET_CHARM_CONFIG", 1);
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_EQ(app->propsDataModel->getRecCharmChangeNum(5), -2);
}

TEST_F(ChatControllerTest, AWatcherSeesTheForcedLookWithoutChat) {
  app->gameModel->setAntiCheat(0, GameModel::FreeChat);
  for (const int viewStatus : {0, 1}) {
    app->viewerModel->setMyViewStatus(viewStatus);
    send("NTF_FORCE_LOOK_CHAT_RESULT");
    // Status 0 allows chat under FreeChat; status 1 turns it off in the same dialog.
    EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG"), Value(ValueMap{{"dialogid", 3}, {"chat", viewStatus == 0}}));
  }

  const auto& offers = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
  send("NTF_CHANGEAVATAR_YES");
  ASSERT_EQ(offers.size(), 1);
  EXPECT_EQ(offers[0].position, 4);
  makeMember();
  send("NTF_CHANGEAVATAR_YES");
  EXPECT_TRUE(recorder.saw("NTF_AVATAR_CUSTOM"));
  EXPECT_EQ(offers.size(), 1);
  send("NTF_CHANGEAVATAR_NO");
  EXPECT_TRUE(recorder.saw("NTF_AVATAR_TYPE"));
}

}  // namespace
