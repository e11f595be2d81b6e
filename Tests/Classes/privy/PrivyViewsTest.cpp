// The private tables' own views: the creation dialog's choices, the keypad, the link that a share carries, and the
// lobby's seats.
#include <gtest/gtest.h>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "models/table/PrivyModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserValueGroup.h"
#include "models/user/ViewerModel.h"
#include "privy/PrivyCreateDialog.h"
#include "privy/PrivyRoomNum.h"
#include "privy/PrivySharePanel.h"
#include "privy/Seat.h"
#include "records/Privy.h"
#include "records/Shop.h"
#include "table/seats/RoleBadge.h"
#include "util/CBase64.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int RuleStored = 4;

class PrivyViews : public ViewFixture {
 protected:
  PrivyViews() {
    app->userModel->setMyUserId(100777);
    app->userModel->updateMyQdou(50000);
  }

  // What the server offers: three play types, three bases each, three watcher counts, the runs of practice.
  static void offer(int kind) {
    QVPRIVYCONF config{.privytype = kind, .watchlist = {0, 2, 4}, .scoringmodellist = {0, 1}};
    if (kind == kMoneyPrivyType) {
      config.costs = {{.btmoney = 100, .minmoney = 20000}, {.btmoney = 300, .minmoney = 30000}};
      config.plays = {{1, true, {300, 500}}, {1, false, {100, 300}}, {7, false, {100}}};
      config.playtypes = {1, 7};
    } else {
      config.costs = {{.game = 4, .card = 0}, {.game = 8, .card = 1}, {.game = 16, .card = 2}};
      config.playtypes = {1};
    }
    app->privyModel->setPrivyConfig(config);
    app->privyModel->setPlayConfig({.privytype = kind,
                                    .playtype = 1,
                                    .rules = {{1, "3必须最后出", {{0, "随时"}, {1, "最后"}}, 1, true},
                                              {2, "回贡", {{1, "最小回4"}, {2, "最小回5"}, {3, "最小回6"}}, 2, true},
                                              {3, "一个选项", {{5, "唯一"}}, 5, true}}});
  }

  // The dialog as the hall opens it, with the configuration of its mode and the rules of its first play type come.
  PrivyCreateDialog* open(int kind) {
    offer(kind);
    PrivyCreateDialog* dialog = show(PrivyCreateDialog::create());
    EventWrapper::dispatchEvent("NTF_CREATEPRIVY_UPDATEVIEW");
    EventWrapper::dispatchEvent("NTF_PRIVY_FINISH", RuleStored);
    wait(0.5f);
    return dialog;
  }
};

TEST_F(PrivyViews, TheBeanModeChoicesGoIntoTheRequest) {
  const auto& created = recorder.collect<QVPRIVYGAME>("EVT_PRIVY_MONEY_CREATE");
  open(kMoneyPrivyType);
  EXPECT_FALSE(sees("7")) << "a play type outside 1 to 6 is not listed";
  EXPECT_TRUE(sees("100"));
  tap("进贡");  // Its bases replace the plain ones.
  EXPECT_FALSE(sees("100"));
  tap("500");
  tap("禁止");
  tap("3必须最后出");  // Unticked: the first option.
  tap("最小回6");
  tap("不可逃跑");
  tap("确认创建");
  ASSERT_EQ(created.size(), 1U);
  const QVPRIVYGAME& game = created.front();
  EXPECT_EQ(game.privytype, kMoneyPrivyType);
  EXPECT_EQ(game.playtype, 1);
  EXPECT_TRUE(game.jg);
  EXPECT_EQ(game.cost.btmoney, 500);
  EXPECT_EQ(game.watchnum, 0);
  EXPECT_EQ(game.escape, 0) << "the no-escape box is ticked";
  // In rule order; a rule of one option keeps its default without a widget.
  EXPECT_EQ(game.options, (std::vector<QVRULEDATA>{{1, 0}, {2, 3}, {3, 5}}));
}

TEST_F(PrivyViews, PracticeNamesTheCardsOfItsGamesAndOffersThemWhenShort) {
  const auto& created = recorder.collect<QVPRIVYGAME>("EVT_PRIVY_CARD_CREATE");
  const auto& offers = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
  open(kCardPrivyType);
  EXPECT_TRUE(sees("确认创建")) << "four games cost no card";
  tap("16局");
  EXPECT_TRUE(sees("2房卡 创建"));
  tap("8局");
  EXPECT_TRUE(sees("1房卡 创建"));
  tap("1房卡 创建");
  EXPECT_TRUE(created.empty());
  ASSERT_EQ(offers.size(), 1U);
  EXPECT_EQ(offers.front().position, 4);
  app->propsDataModel->updatePropInfo(prop::RoomCard, 1);
  tap("队伍计分");
  tap("1房卡 创建");
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created.front().cost.game, 8);
  EXPECT_EQ(created.front().cost.card, 1);
  EXPECT_EQ(created.front().scoringmodel, 1);
  EXPECT_EQ(created.front().watchnum, 4) << "the last watcher count comes first";
  EXPECT_EQ(created.front().escape, 1);
}

TEST_F(PrivyViews, APlayerShortOfBeansLandsInPracticeUnlessHeTapsTheBeanTab) {
  app->userModel->updateMyQdou(1000);
  open(kMoneyPrivyType);
  EXPECT_TRUE(recorder.saw("EVT_PRIVY_CARD_CONFIG"));
  EXPECT_FALSE(sees("底分："));
  offer(kCardPrivyType);
  EventWrapper::dispatchEvent("NTF_CREATEPRIVY_UPDATEVIEW");
  EXPECT_TRUE(sees("局数："));
  recorder.clear();
  tap("游戏豆模式");
  EXPECT_TRUE(recorder.saw("EVT_PRIVY_MONEY_CONFIG"));
  offer(kMoneyPrivyType);
  EventWrapper::dispatchEvent("NTF_CREATEPRIVY_UPDATEVIEW");
  EventWrapper::dispatchEvent("NTF_PRIVY_FINISH", RuleStored);
  wait(0.5f);
  EXPECT_TRUE(sees("底分："));
}

TEST_F(PrivyViews, TheRulesFailingOffersARetry) {
  open(kMoneyPrivyType);
  recorder.clear();
  EventWrapper::dispatchEvent("NTF_PRIVY_FAILED", RuleStored);
  EXPECT_TRUE(sees("获取房间信息失败，"));
  EXPECT_FALSE(sees("确认创建"));
  tap("请重试!");
  EXPECT_EQ(recorder.last("EVT_PRIVY_RULE_CONFIG")["playtype"].asInt(), 1);
  EventWrapper::dispatchEvent("NTF_PRIVY_FINISH", RuleStored);
  EXPECT_TRUE(sees("确认创建"));
}

TEST_F(PrivyViews, TheKeypadTakesSixDigitsAndAsksForThatRoom) {
  const auto& asked = recorder.collect<QVPRIVYROOMQUERY>("EVT_GET_PRIVY_ROOMINFO");
  PrivyRoomNum* keypad = show(PrivyRoomNum::create());
  wait(0.5f);
  keypad->onClick(PrivyRoomNum::Delete);
  EXPECT_TRUE(sees("请输入房号"));
  keypad->onClick(PrivyRoomNum::Confirm);
  EXPECT_TRUE(asked.empty());
  for (int digit : {0, 0, 7, 1, 2, 3, 4}) keypad->onClick(digit);
  EXPECT_EQ(keypad->digits(), (std::vector<unsigned>{0, 0, 7, 1, 2, 3}));
  keypad->onClick(PrivyRoomNum::Delete);
  keypad->onClick(9);
  EXPECT_EQ(keypad->getId(), 7129);
  tap("确定");
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked.front().privyid, 7129);
  EXPECT_EQ(asked.front().jointype, QVPRIVYROOMQUERY::kKeypad);
  EXPECT_TRUE(sees("加入房间")) << "it waits for the room's details";
  EventWrapper::dispatchEvent("EVT_SHOW_PRIVY_ROOMINFO");
  wait(0.1f);
  EXPECT_FALSE(sees("加入房间"));
}

// The link is URL-safe Base64 of an inner link of type 19 that holds the room's number and the sharer.
TEST_F(PrivyViews, AShareLinkCarriesTheRoomAndTheSharerBackAgain) {
  app->privyModel->setPrivyId(654321);
  app->privyModel->setCreaterNick("老张");
  const std::string link = PrivySharePanel::getInnerLinkString();
  EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
  InnerLinkData record;
  ASSERT_TRUE(record.ParseFromString(CBase64::UrlDecode(link)));
  EXPECT_EQ(record.type(), 19);
  PrivyShareConfig table;
  ASSERT_TRUE(table.ParseFromString(record.extra()));
  EXPECT_EQ(table.roomid(), 654321);
  EXPECT_EQ(table.from_user_id(), 100777);
  EXPECT_EQ(table.roomname(), "老张的房间");
}

// Someone sits at a lobby's seat and is shown.
void sitAt(int seat, uint64_t id, const std::string& nick) {
  EventWrapper::dispatchEvent("SHOW_SEAT", RoleVO::create(seat, id));
  QVDISPLAYEDINFO shown;
  shown.id = id;
  shown.nick = nick;
  EventWrapper::dispatchEvent("SHOW_USER", UserVO::create(shown));
}

// The ring over a seated member's head sits in a holder of the seat's circle, which must outlive every player who
// leaves the seat, or the next one's ring goes nowhere.
TEST_F(PrivyViews, ASeatLeftAndTakenAgainKeepsItsRingReadyForTheNewcomer) {
  Seat* seat = show(Seat::create(RoleVO::create(2, 0)));
  seat->setPosition({640, 360});
  RoleCircle* circle = nullptr;
  for (engine::Node* child : seat->children()) {
    if (auto* found = dynamic_cast<RoleCircle*>(child)) circle = found;
  }
  ASSERT_NE(circle, nullptr);
  const auto sit = [](uint64_t id, const std::string& nick) { sitAt(2, id, nick); };
  const auto ringHolderReady = [circle] {
    const std::vector<engine::Node*> held = circle->children();
    return held.size() == 1 && held.front()->isRunning();
  };
  sit(4242, "老李");
  sit(4242, "老李");  // Shown again, as a new show record does.
  EXPECT_TRUE(sees("老李"));
  EXPECT_TRUE(ringHolderReady());
  EventWrapper::dispatchEvent("SHOW_USER_LEAVE", 4242);
  EXPECT_FALSE(sees("老李"));
  EXPECT_TRUE(ringHolderReady()) << "the player who left took the ring's holder with him";
  sit(5151, "老王");
  EXPECT_TRUE(sees("老王"));
  EXPECT_TRUE(ringHolderReady());
}

// Once the seats turn, the player's own seat stands on the bar at the foot, where the table shows his name whole; the
// others keep the lobby's cut.
TEST_F(PrivyViews, ThePlayersOwnNameStandsWholeOnceTheSeatsTurn) {
  for (int seat : {2, 3}) show(Seat::create(RoleVO::create(seat, 0)))->setPosition({640, 360});
  app->userModel->addTableUser(100777, 2, UserValueGroup::Player);
  sitAt(2, 100777, "游客100777");
  sitAt(3, 100778, "游客100778");
  EXPECT_TRUE(sees("游客10077...")) << "both are cut in the lobby";
  EXPECT_FALSE(sees("游客100777"));
  EventWrapper::dispatchEvent("SHOW_SEAT_MOVE");
  wait(0.6f);
  EXPECT_TRUE(sees("游客100777"));
  EXPECT_FALSE(sees("游客100778")) << "the seat beside him keeps the cut";
}

// Where nobody sits and the player cannot sit, the seat carries the table's mark of an empty seat rather than a bare
// head: for a spectator, and for a player who is ready.
TEST_F(PrivyViews, AnEmptySeatThatCannotBeTakenIsMarkedEmpty) {
  struct Case {
    const char* name;
    bool watching;
    bool sitDownAllowed;
    const char* shown;
    const char* hidden;
  };
  for (const Case& c : {Case{"player", false, true, "坐下", "空座"}, Case{"ready", false, false, "空座", "坐下"},
                        Case{"spectator", true, true, "空座", "坐下"}}) {
    SCOPED_TRACE(c.name);
    app->viewerModel->setMyViewStatus(c.watching ? ViewerModel::Watching : ViewerModel::NotWatching);
    Seat* seat = show(Seat::create(RoleVO::create(4, 0)));
    seat->setPosition({640, 360});
    EventWrapper::dispatchEvent("EVT_PRIVY_ENABLE_SITDOWN", c.sitDownAllowed);
    step();
    EXPECT_TRUE(shows(c.shown));
    EXPECT_FALSE(sees(c.hidden));
    sitAt(4, 4242, "老李");
    step();
    EXPECT_FALSE(sees("空座")) << "a seat taken is no longer empty";
    EventWrapper::dispatchEvent("SHOW_USER_LEAVE", 4242);
    step();
    EXPECT_TRUE(shows(c.shown)) << "nor once it is left";
    seat->removeFromParent();
  }
  app->viewerModel->reset();
}

}  // namespace
