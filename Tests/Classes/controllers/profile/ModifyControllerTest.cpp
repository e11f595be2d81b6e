/*
 * Changes the player's nick, gender and avatar through events and checks the user model, the
 * account remembered on the device and the events that report the outcome. The web replies are
 * scripted before an event is fired: send waits for the reply, while dispatch leaves the request
 * open, so that a second event can meet it. An uploaded picture is different, as its result
 * arrives in the event itself. Negative codes are reported through EVT_COMMON_ERROR, not by the
 * failure event of the change.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "records/User.h"

namespace {

constexpr const char* Nick = "/modify/nick";
constexpr const char* Face = "/modify/avatar/internal";

class ModifyControllerTest : public ControllerFixture {
 protected:
  ModifyControllerTest() {
    // Any test that expects the remembered account to change needs this: with login type 0 the
    // player is a guest, whose new nick is not saved.
    app->remoteModel->setLoginType(1);
    QVACCOUNTINFO account;
    account.name = "me1";
    account.nick = "旧名";
    account.userid = Me;
    app->localStorageModel->saveRecordAccountInfo(account);
  }

  // Reads the storage again on each call, so it shows what was really saved and not what the user
  // model holds.
  static QVACCOUNTINFO remembered() { return app->localStorageModel->getAccountInfo(Me); }
};

TEST_F(ModifyControllerTest, ANickIsCheckedBeforeItIsSent) {
  struct Case {
    const char* nick;
    const char* fault;  // Empty when it is sent.
  };
  // A Chinese character counts as two against a limit of ten: five make 10 and pass, six make 12
  // and fail. Ten letters pass and eleven fail.
  const Case cases[] = {
      {"张三李四王", ""},
      {"张三李四王五", "昵称不能超过5个汉字或10个字符"},
      {"abcdefghij", ""},
      {"abcdefghijk", "昵称不能超过5个汉字或10个字符"},
      {" abc", "昵称不能包含空格或特殊字符"},
      {"", "昵称不能为空"},
  };
  // A nick that passes the check is refused by the server, so every round starts with the old nick
  // still in place.
  fail(Nick, 2, "不行");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nick);
    // The count runs on through all rounds, so it is compared with its value before the event and
    // not with zero.
    const int earlier = requestCount(Nick);
    recorder.clear();
    send("EVT_MODIFY_NICK", c.nick);
    if (*c.fault) {
      EXPECT_EQ(recorder.last("NTF_MODIFY_USERINFO_VALIDATE_FALIED"),
                Value(ValueMap{{"code", 1110}, {"message", c.fault}}));
      EXPECT_EQ(requestCount(Nick), earlier);
    } else {
      EXPECT_EQ(sent(Nick, "nick"), c.nick);
      EXPECT_TRUE(recorder.saw("NTF_MODIFY_USERINFO_FAILED"));
    }
  }
}

TEST_F(ModifyControllerTest, AnAcceptedNickIsRememberedUnlessThePlayerIsAGuest) {
  app->userModel->setUserInfoCost(100);
  succeed(Nick, R"("nick": "新名", "cost": 200, "balance": 900, "time": 30)");
  // The first request is still open when the second nick comes, so the second is dropped, not
  // queued: one request, and the nick of the first.
  dispatch("EVT_MODIFY_NICK", "新名");
  send("EVT_MODIFY_NICK", "别名");
  EXPECT_EQ(requestCount(Nick), 1);
  // The cost sent is the 100 known before the change; the 200 of the reply is stored for the next
  // one.
  EXPECT_EQ(sent(Nick, "cost"), "100");
  EXPECT_TRUE(recorder.saw("NTF_MODIFY_USERINFO_FINISH"));
  EXPECT_EQ(app->userModel->getMyUserInfo().nick, "新名");
  EXPECT_EQ(app->userModel->getMyUserInfo().coin, 900);
  EXPECT_EQ(app->userModel->getUserInfoCost(), 200);
  EXPECT_EQ(remembered().nick, "新名");

  // A guest's nick changes in the user model only; the account remembered earlier keeps its own.
  app->remoteModel->setLoginType(0);
  succeed(Nick, R"("nick": "游客名")");
  send("EVT_MODIFY_NICK", "游客名");
  EXPECT_EQ(app->userModel->getMyUserInfo().nick, "游客名");
  EXPECT_EQ(remembered().nick, "新名");

  fail(Nick, 5, "昵称已被占用");
  send("EVT_MODIFY_NICK", "重名");
  EXPECT_TRUE(shows("昵称已被占用"));
  EXPECT_TRUE(recorder.saw("NTF_MODIFY_USERINFO_FAILED"));
}

// In contrast to nicks and avatars, a second gender change goes out while the first is open, and
// each reports its own finish.
TEST_F(ModifyControllerTest, GenderChangesAreNotHeldBack) {
  succeed("/modify/gender", R"("gender": 2)");
  dispatch("EVT_MODIFY_GENDER", 2);
  send("EVT_MODIFY_GENDER", 2);
  EXPECT_EQ(requestCount("/modify/gender"), 2);
  EXPECT_EQ(app->userModel->getMyUserInfo().gender, 2);
  EXPECT_EQ(recorder.count("NTF_MODIFY_USERINFO_FINISH"), 2);
}

TEST_F(ModifyControllerTest, ABuiltInAvatarIsAskedForOnce) {
  succeed(Face, R"("avatarurl": "https://faces/3.png", "avatar": "face3")");
  dispatch("EVT_MODIFY_FACE", 3);
  send("EVT_MODIFY_FACE", 4);
  EXPECT_EQ(requestCount(Face), 1);
  EXPECT_TRUE(recorder.saw("NTF_MODIFY_FACE_FINISH"));
  EXPECT_EQ(app->userModel->getMyUserInfo().avatarurl, "https://faces/3.png");
  EXPECT_EQ(remembered().avatar, "face3");

  fail(Face, 7, "暂不可用");
  send("EVT_MODIFY_FACE", 5);
  // The failure names the avatar asked for, 5, besides the code and the message.
  EXPECT_EQ(recorder.last("NTF_MODIFY_FACE_FAILED"),
            Value(ValueMap{{"code", 7}, {"message", "暂不可用"}, {"face", 5}}));

  recorder.clear();
  fail(Face, -3, "会话失效");
  send("EVT_MODIFY_FACE", 5);
  EXPECT_FALSE(recorder.saw("NTF_MODIFY_FACE_FAILED"));
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
}

TEST_F(ModifyControllerTest, AnUploadedPictureIsTakenOnlyWhenItSucceeded) {
  // Without a payload there is no result to read; the only event recorded is the one sent.
  send("EVT_AVATAR_RESULT");
  EXPECT_EQ(recorder.names(), std::vector<std::string>{"EVT_AVATAR_RESULT"});

  QVIMGUPLOAD upload{-10, "网络错误", "", {}, "", ""};
  send("EVT_AVATAR_RESULT", &upload);
  EXPECT_TRUE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_FALSE(recorder.saw("NTF_AVATAR_FAILED"));

  upload = {3, "图片太大", "", {}, "", ""};
  send("EVT_AVATAR_RESULT", &upload);
  EXPECT_EQ(recorder.last("NTF_AVATAR_FAILED"), "图片太大");

  const auto& finished = recorder.collect<QVIMGUPLOAD>("NTF_AVATAR_FINISH");
  upload = {0, "", "", {}, "https://up/me.png", "me"};
  send("EVT_AVATAR_RESULT", &upload);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished[0].avatarurl, "https://up/me.png");
  EXPECT_EQ(app->userModel->getMyUserInfo().avatarurl, "https://up/me.png");
  EXPECT_EQ(remembered().avatarurl, "https://up/me.png");
}

}  // namespace
