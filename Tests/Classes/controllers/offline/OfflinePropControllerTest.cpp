#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Engine/core/Store.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/TemporaryFolder.h"
#include "models/offline/OfflineModel.h"
#include "util/ReaderWriter.h"

using namespace offlineprop;

namespace {

constexpr const char* Buy = "/offline/buy";

class OfflinePropControllerTest : public ControllerFixture {
 protected:
  OfflinePropControllerTest() {
    model().resetSelectedProps();
    model().loadData();
    app->userModel->updateMyCoin(1000);
  }

  static OfflineModel& model() { return *OfflineModel::getInstance(); }
  int stock(int id) const { return model().getProp(id).count; }
};

TEST_F(OfflinePropControllerTest, APurchaseAddsItsPackAndTakesItsPrice) {
  const int before = stock(GoodCards);
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  EXPECT_EQ(sent(Buy, "productid"), "offline_goodluck10");
  EXPECT_TRUE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  EXPECT_EQ(stock(GoodCards), before + 10);
  EXPECT_EQ(app->userModel->getMyUserInfo().coin, 800u);
  EXPECT_FALSE(isWaiting());
}

TEST_F(OfflinePropControllerTest, RefusalsLeaveTheStockAsItWas) {
  const int before = stock(CardCounter);
  const std::string product = model().getProp(CardCounter).product_id;

  fail(Buy, 1970);
  send("EVT_OFFLINE_BUY", product);
  step(20);  // The dialog fades in.
  EXPECT_TRUE(shows("沐禾币不足"));

  fail(Buy, -100);
  send("EVT_OFFLINE_BUY", product);
  EXPECT_FALSE(recorder.saw("EVT_FROZEN_ERROR"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_TRUE(shows(
      "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录，如有疑问请联系客服。请返回大厅可以切换账号。"));

  fail(Buy, 7, "稍后再试");
  send("EVT_OFFLINE_BUY", product);
  EXPECT_TRUE(shows("稍后再试"));

  EXPECT_EQ(stock(CardCounter), before);
  EXPECT_FALSE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  // A refused purchase is not sent again.
  dispatch("EVT_OFFLINE_BUY_AGAIN");
  EXPECT_EQ(requestCount(Buy), 3);
}

TEST_F(OfflinePropControllerTest, APurchaseWhoseAnswerWasLostGoesAgainWithItsOrderAfterTheLogin) {
  const int before = stock(GoodCards);
  fail(Buy, -1);
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  const std::string order = sent(Buy, "orderid");
  EXPECT_FALSE(order.empty());
  EXPECT_EQ(stock(GoodCards), before);

  // The same order goes once more, silently, and counts once.
  succeed(Buy);
  send("EVT_OFFLINE_BUY_AGAIN");
  ASSERT_EQ(requestCount(Buy), 2);
  EXPECT_EQ(sent(Buy, "orderid"), order);
  EXPECT_EQ(sent(Buy, "productid"), "offline_goodluck10");
  EXPECT_EQ(stock(GoodCards), before + 10);
  EXPECT_TRUE(recorder.saw("NTF_OFFLINE_PROP_UPDATE"));
  send("EVT_OFFLINE_BUY_AGAIN");
  EXPECT_EQ(requestCount(Buy), 2);

  // A new purchase has an order of its own.
  send("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  EXPECT_NE(sent(Buy, "orderid"), order);
}

// The stored form of a value as another connection reads it from the file, or "" when it is not there yet.
std::string readFromFile(const std::string& path, std::string_view key) {
  const std::string storedKey = util::ReaderWriter::Encode(key);
  sqlite3* reader = nullptr;
  sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(reader, "SELECT value FROM entries WHERE key = ?", -1, &statement, nullptr);
  sqlite3_bind_blob(statement, 1, storedKey.data(), static_cast<int>(storedKey.size()), SQLITE_STATIC);
  std::string value;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    value.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(reader);
  return util::ReaderWriter::Decode(value);
}

// A game killed while the answer comes finds the order in the file at its next start, though the store writes behind
// and its writer is still busy as the player buys.
TEST_F(OfflinePropControllerTest, APurchaseGoesOnlyWhenItsOrderIsInTheFile) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "store.db";
  ASSERT_TRUE(engine::store().open(path, engine::Store::Writes::Behind));
  util::ReaderWriter::SaveMadeStringToXML("KEY_SLOW", [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return std::string("made");
  });

  server.hold(Buy);
  dispatch("EVT_OFFLINE_BUY", model().getProp(GoodCards).product_id);
  ASSERT_TRUE(finishHttpRequestsUntil([this] { return requestCount(Buy) == 1; }));
  EXPECT_THAT(readFromFile(path, "KEY_OFFLINE_PENDING_BUY"), testing::HasSubstr(" " + sent(Buy, "orderid")));

  const int before = stock(GoodCards);
  server.release(Buy);
  settleHttp();
  EXPECT_EQ(stock(GoodCards), before + 10);
  engine::store().close();
}

// Runs statements on the file through a connection of its own.
void executeOnFile(const std::string& path, const std::string& statements) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(connection, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(connection);
  sqlite3_close(connection);
}

// The answer forgets the order in the same write that stores the pack: when the disk refuses the pack, as a kill
// before its write would lose it, the file still holds the order to send again, and the next write stores both. So
// for a purchase answered at once and for one sent again after its answer was lost.
TEST_F(OfflinePropControllerTest, APurchasesPackIsStoredInTheWriteThatForgetsItsOrder) {
  TemporaryFolder folder;
  const std::string path = folder.path() + "store.db";
  ASSERT_TRUE(engine::store().open(path));
  const int before = stock(GoodCards);
  const std::string product = model().getProp(GoodCards).product_id;
  const auto answerWhileThePackIsRefused = [&](const std::function<void()>& answer) {
    executeOnFile(path, "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN CAST(NEW.key AS TEXT) = '" +
                            util::ReaderWriter::Encode("KEY_OFFLINE_PROP") +
                            "' BEGIN SELECT RAISE(ABORT, 'full'); END");
    answer();
    EXPECT_THAT(readFromFile(path, "KEY_OFFLINE_PENDING_BUY"), testing::HasSubstr(" " + sent(Buy, "orderid")));
    executeOnFile(path, "DROP TRIGGER refuse");
    EXPECT_TRUE(engine::store().flush());
    EXPECT_EQ(readFromFile(path, "KEY_OFFLINE_PENDING_BUY"), "");
  };

  answerWhileThePackIsRefused([&] { send("EVT_OFFLINE_BUY", product); });
  fail(Buy, -1);
  send("EVT_OFFLINE_BUY", product);
  succeed(Buy);
  answerWhileThePackIsRefused([&] { send("EVT_OFFLINE_BUY_AGAIN"); });
  EXPECT_EQ(requestCount(Buy), 3);
  EXPECT_EQ(stock(GoodCards), before + 20);
  engine::store().close();
}

TEST_F(OfflinePropControllerTest, UsingAPropThatIsUsedUpOffersItsPurchase) {
  model().delProp(DeckSwitch, stock(DeckSwitch));
  send("EVT_OFFLINE_PROP_USE", DeckSwitch);
  EXPECT_TRUE(shows("购买道具"));
  EXPECT_TRUE(shows("换好牌×10"));
}

}  // namespace
