/*
 * Runs the storage model, and the models that keep records through it, against a real store on
 * disk. A test writes records, restarts the application over the same store and reads them again,
 * so values held only in memory are lost on the way. Further tests damage the stored bytes, search
 * the data folder for secrets and move the clock past the end of timed records.
 */
#include <gmock/gmock.h>

#include "Engine/core/Files.h"
#include "Engine/core/Store.h"
#include "Tests/Classes/models/ModelFixture.h"
#include "app/Application.h"
#include "models/Countdown.h"
#include "models/rewards/ActivityModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/ChatModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/UserModel.h"
#include "records/Privy.h"
#include "records/Stored.h"
#include "util/ReaderWriter.h"
#include "util/TimeUtil.h"
#include "util/platform/KeyStore.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Storage : public ModelFixture {
 protected:
  static constexpr auto Password = "correct-horse-battery";
  static constexpr auto Token = "token-of-the-last-login";

  // ASSERT_TRUE returns from its function on failure, which a constructor does not allow, so the
  // opening is done in a void helper.
  Storage() { openStore(); }

  static LocalStorageModel& storage() { return *app->localStorageModel; }

  void openStore() { ASSERT_TRUE(engine::store().open(dataFolder() + "store.db")); }
  // The store is closed and opened before the application restarts, so the new models read what
  // has reached the disk.
  void restartFromDisk() {
    engine::store().close();
    openStore();
    restartApp();
  }

  // Password and Token each go into several records. A single record that writes them unprotected
  // is enough to fail the search of the data folder.
  static void rememberEverything() {
    storage().setRecordLogin("Alice", Password);
    storage().saveRecordAccountInfo({"Alice", Password, "爱丽丝", 3, "http://a/1.png", "own", Me, 1, 4, 1, 8});
    storage().setLoginVerifyToken({Me, Token, kAppleLogin});
    storage().setWeChatVerifyToken(Token);
    storage().setRecordPrivyInfo({kCardPrivyType, 3, {{7, 71}}, {1, 2, 3, 4, 5, 6}, 2, true, 1, 1});
    storage().saveRecordPrivyInfo(12);
    storage().saveRecordPrivyRule({.rules = {{7, "革命", {{70, "不革命"}, {71, "可革命"}}}}});
    storage().addReportChatInfo({1, 2, 600, 99});
    app->activityModel->saveRecordActivityInfo(42);
  }
};

// Some setters are called twice to show which value wins: a negative room id and a lower policy
// version are both ignored, leaving 9 and 5.
TEST_F(Storage, RecordsSurviveARestart) {
  rememberEverything();
  storage().setRecordRoomId(9);
  storage().setRecordRoomId(-3);
  storage().setPolicyVersion(5);
  storage().setPolicyVersion(4);
  storage().addRecordOnlineGameCount();
  storage().setChatShield(true);
  restartFromDisk();

  EXPECT_EQ(storage().getRecordPassword(), Password);
  // The account was saved as "Alice", so the lookup by name must ignore case.
  const QVACCOUNTINFO account = storage().getAccountInfo("aLICE");
  EXPECT_EQ(std::tie(account.password, account.nick, account.userid, account.viplevel, account.maxviplevel),
            std::make_tuple(Password, "爱丽丝", Me, 4, 8));
  EXPECT_THAT(storage().getLoginVerifyToken(), testing::FieldsAre(Me, Token, kAppleLogin));
  EXPECT_EQ(storage().getWeChatVerifyToken(), Token);
  EXPECT_THAT(storage().getRecordPrivyInfo().cost, testing::FieldsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(storage().getRoundTotal(), 12);
  // The first text is found by joining two records: the privy info chose option 71 for rule 7, and
  // the stored rule words 71 as "可革命".
  EXPECT_THAT(PrivyModel::getLastOptionsDesc(), ElementsAre("可革命", "可逃跑"));
  EXPECT_TRUE(app->activityModel->isCheckActivityId(42));
  EXPECT_EQ(storage().getRecordRoomId(), 9);
  EXPECT_EQ(storage().getPolicyVersion(), 5);
  EXPECT_EQ(storage().getRecordOnlineGameCount(), 1);

  // The stored shield does not apply right after a start; resetShield brings it into effect.
  EXPECT_FALSE(storage().getChatShield());
  storage().resetShield();
  EXPECT_TRUE(storage().getChatShield());
}

// Each record must read as empty by itself, without stopping the others from loading.
TEST_F(Storage, DamagedRecordsReadAsNone) {
  const auto damage = [](const char* key, bool secret) {
    const std::string stored = util::ReaderWriter::LoadStringFromXML(key, "");
    ASSERT_FALSE(stored.empty()) << key;
    // A protected record is opened, extended and protected again. The damage then sits inside the
    // content, and the reader gets past unprotect before it meets it.
    const std::string bytes = (secret ? util::unprotect(stored) : stored) + "\x0a\x7f";
    util::ReaderWriter::SaveStringToXML(key, secret ? util::protect(bytes) : bytes);
  };
  rememberEverything();
  for (const char* key : {"RecordPrivyInfo", "RecordPrivyRule", "ReportChatInfo", "RecordActivityId"})
    damage(key, false);
  for (const char* key : {"RecordAccountInfo", "LoginVerifyToken"}) damage(key, true);
  // The password is spoilt in its stored form, without unprotecting it first, so the other failure
  // is covered too. The login then counts as absent, not as one with a wrong password.
  damage("Password", false);
  restartFromDisk();

  EXPECT_FALSE(storage().hasRecordLogin());
  EXPECT_FALSE(storage().hasRecordAccount());
  EXPECT_EQ(storage().getLoginVerifyToken().token, "");
  EXPECT_FALSE(storage().isHaveLastPrivy());
  EXPECT_EQ(storage().getRecordPrivyInfo().playtype, 0);
  EXPECT_THAT(storage().getRecordPrivyRule(), IsEmpty());
  EXPECT_THAT(storage().getReportChatInfo(), IsEmpty());
  EXPECT_FALSE(app->activityModel->isCheckActivityId(42));
}

// Reads every file below the data folder as one string and searches it for the secrets, both plain
// and in Base64.
TEST_F(Storage, NoSecretReachesTheDataFolder) {
  rememberEverything();
  std::string everything;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
    if (entry.is_regular_file()) everything += engine::files::read(entry.path()).value();
  }

  // Base64 spells a text in one of three ways, by where it starts.
  const auto appears = [&](const std::string& text) {
    // Base64 turns three bytes into four characters, so the spelling depends on the offset modulo
    // 3. Skipping 0, 1 or 2 bytes and keeping whole groups gives a part without padding: of the 21
    // bytes of Password, 21, 18 and 18 are encoded.
    for (int skipped = 0; skipped < 3; ++skipped) {
      const std::string groups = text.substr(skipped, (text.size() - skipped) / 3 * 3);
      if (everything.find(util::ReaderWriter::Encode(groups)) != std::string::npos) return true;
    }
    return everything.find(text) != std::string::npos;
  };
  EXPECT_TRUE(appears("不革命")) << "the search must find what is not protected";
  EXPECT_FALSE(appears(Password));
  EXPECT_FALSE(appears(Token));
}

// Saving an account again moves it to the end. After 1, 2, 3 the second 2 gives 1, 3, 2; then 4
// makes one too many and the oldest, 1, is dropped, leaving 3, 2, 4.
TEST_F(Storage, KeepsTheThreeLatestAccounts) {
  for (uint64_t id : {1, 2, 3, 2, 4})
    storage().saveRecordAccountInfo({.name = "user" + std::to_string(id), .userid = id});
  EXPECT_THAT(each(storage().getRecordAccountInfo(), &QVACCOUNTINFO::userid), ElementsAre(3, 2, 4));

  storage().setRecordLogin("user2", Password);
  // Removing another account keeps the login; removing account 2, whose name is the recorded one,
  // forgets it.
  storage().removeRecordAccountInfo(3);
  EXPECT_TRUE(storage().hasRecordLogin());
  storage().removeRecordAccountInfo(2);
  EXPECT_FALSE(storage().hasRecordLogin());
}

TEST_F(Storage, AReportKeepsThoseOfEarlierRunsAndRunsOut) {
  constexpr int64_t MyId = Me;
  app->chatModel->report({MyId, 7, 60, StartSeconds});
  restartFromDisk();
  // ModelFixture names the player only in its constructor, so after a restart it has to be done
  // again.
  app->userModel->setMyUserId(Me);
  app->chatModel->report({MyId, 8, 5, StartSeconds});
  app->chatModel->report({MyId, 8, 600, StartSeconds});

  // The report on 7 lasts 60 seconds: it holds at 59 and has ended at exactly 60. It is then gone
  // from the storage as well, where only the 600 seconds of user 8 remain.
  passSeconds(59);
  EXPECT_TRUE(app->chatModel->isReported(7));
  passSeconds(1);
  EXPECT_FALSE(app->chatModel->isReported(7));
  EXPECT_THAT(storage().getReportChatInfo(), ElementsAre(testing::FieldsAre(MyId, 8, 600, StartSeconds)));
}

// A notice that was never recorded is due at once. After it is stored with today's date, six days
// are too few and the seventh is enough.
TEST_F(Storage, ANoticeIsDueAgainAfterSevenDays) {
  EXPECT_TRUE(storage().isAfterOneWeek("ChatTickTime"));
  storage().setAfterOneWeek("ChatTickTime", util::TimeUtil::GetYYYYMMDDStr());
  passSeconds(6 * SecondsPerDay);
  EXPECT_FALSE(storage().isAfterOneWeek("ChatTickTime"));
  passSeconds(SecondsPerDay);
  EXPECT_TRUE(storage().isAfterOneWeek("ChatTickTime"));
}

}  // namespace
