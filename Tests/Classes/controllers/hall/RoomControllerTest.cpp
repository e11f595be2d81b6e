/*
 * Drives room entry, quick entry, free beans and the offer after a win through events, with server
 * replies prepared by succeed and fail. Outcomes are read in three places: the recorded events,
 * the models that the replies fill, and the requests the server received. Replies must be set
 * before the event is sent, since the event is what causes the request.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"

namespace {

using RoomControllerTest = ControllerFixture;

constexpr const char* Enter = "/enterroom";
constexpr const char* QuickEnter = "/quickenterroom/v2";

TEST_F(RoomControllerTest, EntersOnceHoweverOftenAskedAndRemembersTheRoom) {
  succeed(Enter, R"("money": 900, "roominfo": {"roomid": 12, "playtype": 3})");
  dispatch("EVT_COMMON_ENTER", 12);
  // Room 13 is asked for while the entry to room 12 is under way, so it adds no request and room
  // 12 stays the current one.
  send("EVT_COMMON_ENTER", 13);

  EXPECT_EQ(requestCount(Enter), 1);
  EXPECT_EQ(recorder.count("NTF_ENTER_BEGIN"), 1);
  EXPECT_TRUE(recorder.saw("NTF_ENTER_FINISH"));
  EXPECT_TRUE(recorder.saw("EVT_AUTO_START"));
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 900);
  EXPECT_EQ(app->roomModel->getCurrentRoomId(), 12);
  EXPECT_EQ(app->localStorageModel->getRecordPlayType(), 3);
}

TEST_F(RoomControllerTest, QuickEntryNamesTheLastRoomOnlyForItsPlayType) {
  fail(QuickEnter, 1);
  // Returns the form of the newest request, so each expectation below judges the request it has
  // just caused.
  const auto formFor = [this](engine::Payload playType) {
    send("EVT_QUICK_ENTER", playType);
    return server.requests(QuickEnter).back().form();
  };
  EXPECT_EQ(formFor({}), "");
  app->localStorageModel->setRecordPlayType(3);
  app->localStorageModel->setRecordRoomId(12);
  EXPECT_EQ(formFor({}), "playtype=3");
  // With no play type given, the recorded 3 is sent without a room. Room 12 is added when 3 is
  // asked for outright, and left out for 5, which does not match the record.
  EXPECT_EQ(formFor(3), "playtype=3&roomid=12");
  EXPECT_EQ(formFor(5), "playtype=5");
}

TEST_F(RoomControllerTest, RefusalsGoToTheViews) {
  fail(Enter, 1136);
  send("EVT_COMMON_ENTER", 12);
  EXPECT_TRUE(recorder.saw("EVT_START"));
  EXPECT_FALSE(recorder.saw("NTF_ENTER_FAILED"));

  fail(Enter, 1132, "豆不够", R"("erroptions": {"minmoney": "5000", "money": "1200"})");
  send("EVT_COMMON_ENTER", 12);
  // The limits arrive as strings under erroptions and reach the view as integers, with "money"
  // renamed to "mymoney".
  EXPECT_EQ(recorder.last("NTF_ENTER_FAILED"),
            Value(ValueMap{{"code", 1132}, {"message", "豆不够"}, {"minmoney", 5000}, {"mymoney", 1200}}));
}

TEST_F(RoomControllerTest, FreeBeansAreAddedOnce) {
  app->userModel->updateMyQdou(100);
  succeed("/freecharge", R"("presentmoney": 2000)");
  dispatch("EVT_CHECK_FREE");
  send("EVT_CHECK_FREE");
  // 100 + 2000 = 2100: a second credit would give 4100.
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 2100);
  EXPECT_EQ(recorder.count("NTF_FREE_CHARGE"), 1);
}

TEST_F(RoomControllerTest, TheOfferComesFromTheServerOrFromACappedWin) {
  app->gameModel->setWinLessResult(300, 1000, 1);
  send("EVT_CHECK_WINLESS");
  EXPECT_FALSE(recorder.saw("SHOW_LESS_WIN_DIALOG"));

  app->gameModel->setWinLessResult(300, 1000, 2);
  send("EVT_CHECK_WINLESS");
  // The model's figures give 1000 - 300 = 700. Below, the server's lessnum of 50 takes precedence
  // although those figures are still set.
  EXPECT_EQ(recorder.last("SHOW_LESS_WIN_DIALOG")["lessmoney"], 700);

  succeed("/purchase/winless/check", R"("popup": 1, "lessnum": 50)");
  send("EVT_CHECK_WINLESS");
  EXPECT_EQ(recorder.last("SHOW_LESS_WIN_DIALOG")["lessmoney"], 50);
  EXPECT_EQ(recorder.last("SHOW_LESS_WIN_DIALOG")["extratype"], 1);
}

}  // namespace
