/*
 * Checks applying for the mobile fee game, joining it and changing tables there. An application
 * passes several gates before a request goes out: first the beans, then the opening hours, each
 * answered by a numbered confirmation. The event's value tells how far the player has confirmed,
 * and 3 sends the request. The opening hours are built around the engine's clock, so the tests do
 * not depend on a fixed time of day.
 */
#include <ctime>

#include "Engine/core/Clock.h"
#include "Tests/support/ControllerFixture.h"
#include "models/session/RemoteModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/RoomModel.h"
#include "records/MobileFee.h"

namespace {

class MobileFeeControllerTest : public ControllerFixture {
 protected:
  MobileFeeControllerTest() { app->remoteModel->setOnline(true); }

  // The default balance is far above the cost and the minimum together, so a test of the hours is
  // not stopped by the beans.
  static void offer(const std::string& hours, int beans = 100000) {
    QVMOBILEFEEINFO info;
    info.applycost = 2000;
    info.minmoney = 5000;
    info.time = hours;
    app->mobileFeeModel->setMobileFeeInfo(info);
    app->userModel->updateMyQdou(beans);
  }

  // The confirmation that an application leads to.
  Value confirmation() {
    // Cleared first, so that an event without a confirmation gives an empty Value and not the
    // previous answer.
    recorder.clear();
    send("EVT_APPLY_MOBILEFEE");
    return recorder.last("NTF_APPLY_MOBILEFEE");
  }

  // "HH:MM" of a minute of the day, counted from the present one.
  static std::string at(int minutesFromNow) {
    // Does not wrap at midnight: the sum must stay between 0 and 1439 to be a valid time.
    const int minute = now() + minutesFromNow;
    return str_format("%02d:%02d", minute / 60, minute % 60);
  }

  // Minutes since local midnight, by the engine's clock.
  static int now() {
    const std::time_t seconds = engine::clock::nowSeconds();
    std::tm reading{};
    localtime_r(&seconds, &reading);
    return reading.tm_hour * 60 + reading.tm_min;
  }
};

TEST_F(MobileFeeControllerTest, TheBeansDecideFirst) {
  offer("");
  // One bean short of the cost of 2000: no confirmation comes, but the notice of too little money,
  // which names the minimum of 5000.
  app->userModel->updateMyQdou(1999);
  EXPECT_EQ(confirmation(), Value());
  EXPECT_EQ(recorder.last("NTF_MONEY_NOT_ENOUGH"),
            Value(ValueMap{{"minmoney", 5000}, {"mymoney", 1999}, {"toshop", false}, {"haswatchgame", false}}));
  // Cost and minimum make 7000. From 2000 up to and including 7000 the answer is 0, as paying
  // would leave no more than the minimum; 7001 gets past this gate to the opening hours.
  for (const int beans : {2000, 7000}) {
    app->userModel->updateMyQdou(beans);
    EXPECT_EQ(confirmation(), 0);
  }
  app->userModel->updateMyQdou(7001);
  EXPECT_EQ(confirmation(), 2);  // No opening hours at all.
}

TEST_F(MobileFeeControllerTest, TheOpeningHoursDecideNext) {
  // The cases reach from 30 minutes back to 200 ahead. At the limits that gives 00:10 for minute
  // 40 and 23:50 for minute 1230, so no time crosses midnight.
  if (now() < 40 || now() > 24 * 60 - 210) GTEST_SKIP() << "The windows of this test lie within one day.";
  struct Case {
    std::string hours;
    int confirmation;
  };
  const Case cases[] = {
      {at(-30) + "-" + at(50), 1},                                 // The day closes soon.
      {at(-30) + "-" + at(120), 3},                                // Open.
      {at(-30) + "-" + at(-1) + "," + at(70) + "-" + at(120), 2},  // Between windows.
      {at(-30) + "-" + at(0), 4},                                  // Closed for the day; the end is excluded.
      {at(-30) + "-" + at(30) + " ", 3},                           // No closing time at the end: only the windows.
      {at(70) + "-" + at(120) + "," + at(200), 2},                 // The two numbers left over form no window.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    offer(c.hours);
    EXPECT_EQ(confirmation(), c.confirmation);
  }
  // The same window gave 1 above. With step 1 or 2 that warning counts as confirmed, and the
  // application moves on to confirmation 3.
  offer(at(-30) + "-" + at(50));
  for (const auto& [step, confirmation] : std::vector<std::pair<int, int>>{{0, 1}, {1, 3}, {2, 3}}) {
    recorder.clear();
    send("EVT_APPLY_MOBILEFEE", step);
    EXPECT_EQ(recorder.last("NTF_APPLY_MOBILEFEE"), confirmation);
  }
}

TEST_F(MobileFeeControllerTest, AnApplicationPaysTheFee) {
  offer("", 10000);
  // The server sends these amounts as strings; the event carries them as numbers, with "money"
  // renamed to "mymoney". The message travels in the event and is not shown as a toast.
  fail("/mobilefee/apply", 1252, "豆不够", R"("erroptions": {"minmoney": "5000", "money": "1200"})");
  send("EVT_APPLY_MOBILEFEE", 3);
  EXPECT_EQ(recorder.last("NTF_APPLY_MOBILEFEE_FAILED"),
            Value(ValueMap{{"code", 1252}, {"message", "豆不够"}, {"minmoney", 5000}, {"mymoney", 1200}}));
  EXPECT_FALSE(sees("豆不够"));

  succeed("/mobilefee/apply", R"("applycost": 2000)");
  send("EVT_APPLY_MOBILEFEE", 3);
  EXPECT_TRUE(recorder.saw("NTF_APPLY_MOBILEFEE_FINISH"));
  EXPECT_TRUE(app->mobileFeeModel->getMobileFeeInfo().isapply);
  // The cost is taken from the balance: 10000 less 2000.
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 8000);
}

TEST_F(MobileFeeControllerTest, JoiningSeatsThePlayerOrExplainsWhyNot) {
  succeed("/mobilefee/join/v2", R"("roominfo": {"roomid": 31, "matchtype": 1})");
  send("EVT_JOIN_MOBILEFEE");
  EXPECT_EQ(app->roomModel->getCurrentRoomId(), 31);
  EXPECT_TRUE(recorder.saw("NTF_JOIN_MOBILEFEE_FINISH"));
  EXPECT_TRUE(recorder.saw("EVT_AUTO_START"));

  recorder.clear();
  // Outdated information is not reported as a failure to join; it starts reading the information
  // again.
  fail("/mobilefee/join/v2", 1285, "信息已过期");
  send("EVT_JOIN_MOBILEFEE");
  EXPECT_TRUE(recorder.saw("NTF_MOBILEFEE_INFO_BEGIN"));
  EXPECT_FALSE(recorder.saw("NTF_JOIN_MOBILEFEE_FAILED"));

  // This reply leaves out the player's money, which the event then gives as 0.
  fail("/mobilefee/join/v2", 1281, "豆不够", R"("erroptions": {"minmoney": "9000"})");
  send("EVT_JOIN_MOBILEFEE");
  EXPECT_EQ(recorder.last("NTF_JOIN_MOBILEFEE_FAILED")["minmoney"], 9000);
  EXPECT_EQ(recorder.last("NTF_JOIN_MOBILEFEE_FAILED")["mymoney"], 0);

  fail("/mobilefee/changetable", 7, "换桌太频繁");
  send("EVT_MOBILEFEE_CHANGE");
  EXPECT_EQ(recorder.last("SHOW_GAME_ERROR"), "换桌太频繁");
}

TEST_F(MobileFeeControllerTest, NothingWorksOffline) {
  app->remoteModel->setOnline(false);
  for (const char* event : {"EVT_MOBILEFEE_INFO", "EVT_APPLY_MOBILEFEE", "EVT_JOIN_MOBILEFEE", "EVT_MOBILEFEE_CHANGE",
                            "EVT_GAME_TO_MOBILEFEE"}) {
    recorder.clear();
    send(event);
    // Compares the complete list of events, so apart from the event itself nothing but the
    // feedback dialog may appear.
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{event, "NTF_SHOW_FEEDBACK_DIALOG"}));
  }
  EXPECT_TRUE(server.paths().empty());
}

}  // namespace
