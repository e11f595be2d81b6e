// The online table's own views: its buttons between hands, the chat's rules, the room's texts and the dialogs of
// leaving, with the controllers listening as in the game.
#include <set>

#include "Engine/scene/Inspection.h"
#include "Tests/support/ControllerFixture.h"
#include "config/PlayTypes.h"
#include "config/TableTexts.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/TokenVO.h"
#include "game/rules/values/UserVO.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"
#include "records/Dialog.h"
#include "records/GameDialog.h"
#include "records/Horn.h"
#include "records/Privy.h"
#include "records/Tribute.h"
#include "table/online/GameOnline.h"
#include "ui/dialogs/BaseDialog.h"

namespace {

const PKROOM Plain{.roomid = 7, .roomtype = 1, .playtype = 1, .cost = 50, .base_point = 100};
const PKROOM Free{.roomid = 6, .roomtype = 1, .playtype = 1, .base_point = 100};
const PKROOM AutoMatch{.roomid = 8, .roomtype = 1, .playtype = 3, .matchtype = 2, .base_point = 300};
const PKROOM Privy{.roomid = 9, .roomtype = 99, .playtype = 1};

class GameOnlineTest : public ControllerFixture {
 protected:
  GameOnline* open(const PKROOM& room) {
    app->roomModel->setCurrentRoom(room);
    GameOnline* table = show(GameOnline::create(false));
    step();
    recorder.clear();
    return table;
  }

  // Asks to leave while ready; says whether the table then asks back.
  bool askToLeave() {
    dispatch("SHOW_READY_EXIT");
    step();
    return sees(Question);
  }

  // Takes away the dialog that shows a text, as another view might.
  void closeDialogOf(const std::string& text) {
    Node* dialog = find(text);
    while (dialog && !dynamic_cast<BaseDialog*>(dialog)) dialog = dialog->parent();
    ASSERT_NE(dialog, nullptr) << text;
    dialog->removeFromParent();
  }

  static constexpr const char* Question = "再等一会儿游戏就开始了，确定退出吗？";
};

TEST_F(GameOnlineTest, TheRoomDecidesTheButtonsBetweenHands) {
  const std::tuple<PKROOM, bool, const char*> rooms[] = {
      {Plain, true, "button/btn_ready.png"},
      {AutoMatch, false, "button/btn_start_auto.png"},
      {Privy, false, "button/btn_ready.png"},
  };
  for (const auto& [room, changes, ready] : rooms) {
    GameOnline* table = open(room);
    EXPECT_FALSE(shows(ready));
    dispatch("SHOW_CHANGE_AND_READY");
    step();
    EXPECT_TRUE(shows(ready)) << room.roomid;
    EXPECT_EQ(find("button/btn_change_table.png") != nullptr, changes) << room.roomid;
    table->removeFromParent();
  }
}

TEST_F(GameOnlineTest, TheReadyButtonAsksAndHidesTheButtons) {
  open(Plain);
  dispatch("SHOW_CHANGE_AND_READY");
  step();
  tap("button/btn_ready.png");
  EXPECT_TRUE(recorder.saw("EVT_GAME_READY"));
  EXPECT_FALSE(shows("button/btn_ready.png"));
}

TEST_F(GameOnlineTest, TheChatRulesComeFirstOnceAWeek) {
  GameOnline* table = open(Plain);
  dispatch("NTF_INIT_CHAT");
  step();
  tap("button/btn_chat_normal.png");
  EXPECT_TRUE(shows("聊天提示"));
  EXPECT_FALSE(recorder.saw("SHOW_GAME_DIALOG"));
  tap("我知道了");
  EXPECT_TRUE(recorder.saw("NTF_FORCE_LOOK_CHAT_RESULT"));
  // The chat controller opens the chat once the rules have been read.
  EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG")["dialogid"], GameDialog::Chat);

  // The chat panel now covers the button; the next press is the button's own.
  recorder.clear();
  table->onMenuCall(GameOnline::Chat);
  step();
  EXPECT_FALSE(shows("聊天提示"));
  EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG")["dialogid"], GameDialog::Chat);
}

TEST_F(GameOnlineTest, TheRoomFeeIsToldAtTheStartOfAHandOnlyWhenThereIsOne) {
  open(Free);
  dispatch("SHOW_START", ValueMap{{"match", 0}});
  step();
  EXPECT_FALSE(find("在本场次游戏，每局开始后收取"));

  open(Plain);
  dispatch("SHOW_START", ValueMap{{"match", 0}});
  step();
  EXPECT_TRUE(shows("在本场次游戏，每局开始后收取50豆房间费"));
  wait(5.5f);
  EXPECT_FALSE(find("在本场次游戏，每局开始后收取50豆房间费"));
}

TEST_F(GameOnlineTest, TheMatchingLabelGoesOnceTheTableIsJoined) {
  open(Plain);
  EXPECT_TRUE(shows("正在努力配桌..."));
  app->gameModel->setJoined(true);
  dispatch("NTF_UPDATE_JOIN_GAME_STATE");
  step();
  EXPECT_FALSE(find("正在努力配桌..."));
}

TEST_F(GameOnlineTest, RoomTipsTurnUntilTheyAreStopped) {
  open(Plain);
  dispatch("SHOW_ROOM_TIP", true);
  step();
  EXPECT_TRUE(shows("bg/bg_room_tip.png"));
  const auto shownTip = [this] {
    for (int tip = 0; tip < config::getRoomTipNum(); ++tip) {
      if (find(config::getRoomTip(tip))) return tip;
    }
    return -1;
  };
  std::set<int> tips{shownTip()};
  for (int turn = 0; turn < 4; ++turn) {
    wait(5.2f);
    EXPECT_TRUE(shows("bg/bg_room_tip.png"));
    tips.insert(shownTip());
  }
  EXPECT_FALSE(tips.contains(-1));
  EXPECT_GT(tips.size(), 1u);
  dispatch("SHOW_ROOM_TIP", false);
  step();
  EXPECT_FALSE(find("bg/bg_room_tip.png"));
  wait(6);
  EXPECT_FALSE(find("bg/bg_room_tip.png"));
}

TEST_F(GameOnlineTest, ASecondRequestToLeaveClosesTheFirstDialog) {
  open(Plain);
  EXPECT_TRUE(askToLeave());
  EXPECT_FALSE(askToLeave());
  EXPECT_TRUE(askToLeave());
}

// Something else may empty the dialogs, holder and all: the next request must still be seen.
TEST_F(GameOnlineTest, ALeavingDialogIsShownAfterItsHolderWasTakenAway) {
  open(Plain);
  EXPECT_TRUE(askToLeave());
  Node* dialog = find(Question);
  while (dialog && !dynamic_cast<BaseDialog*>(dialog)) dialog = dialog->parent();
  ASSERT_NE(dialog, nullptr);
  dialog->parent()->removeFromParent();
  EXPECT_TRUE(askToLeave());
}

TEST_F(GameOnlineTest, AnErrorDialogLeadsBackToTheHall) {
  open(Plain);
  dispatch("NTF_START_FAILED", ValueMap{{"code", 2}, {"message", "豆不够啦，去商城买点豆再来虐他们吧！"}});
  step();
  EXPECT_TRUE(shows("豆不够啦，去商城买点豆再来虐他们吧！"));
  tap("确定");
  EXPECT_TRUE(recorder.saw("EVT_EXIT_WITH_ERR"));
}

TEST_F(GameOnlineTest, TheBackKeyAsksToLeaveByTheTablesKind) {
  open(Plain);
  press(engine::Key::Back);
  EXPECT_EQ(recorder.last("EVT_MENUOPT_CLICK"), 0);
  open(Privy);
  press(engine::Key::Back);
  EXPECT_EQ(recorder.last("EVT_MENUOPT_CLICK"), 1);
}

// A failed request at a private table is told in a short tip, in the dialog that leaves the table, or not at all.
TEST_F(GameOnlineTest, APrivateTablesFailuresAreToldByTheirKindAndCode) {
  open(Privy);
  struct Case {
    QVPRIVYERROR error;
    const char* shown;  // Null for nothing.
    bool leaves;
  };
  const Case cases[] = {
      {{QVPRIVYERROR::kTableConfig, 0, "配置还没有准备好"}, "配置还没有准备好", false},
      {{QVPRIVYERROR::kSitDown, 1}, nullptr, false},
      {{QVPRIVYERROR::kSitDown, 7}, "哎呀！慢了一步，被人抢座了！", false},
      {{QVPRIVYERROR::kSitDown, 9}, "坐下失败请重试！", false},
      {{QVPRIVYERROR::kStandUp, 3}, "游戏已经开始不允许站起！", false},
      {{QVPRIVYERROR::kChangeSeat, 7}, nullptr, false},
      {{QVPRIVYERROR::kChangeSeat, 8}, "哎呀！慢了一步，被人抢座了！", false},
      {{QVPRIVYERROR::kCreate, 0, "建桌失败"}, nullptr, false},
      {{QVPRIVYERROR::kJoin, 0, "房间已解散"}, "房间已解散", true},
      {{QVPRIVYERROR::kEnter, 0}, "进入房间失败请稍后再试！", true},
      {{QVPRIVYERROR::kEnter, 17}, "进入房间失败请重试！", true},
      {{QVPRIVYERROR::kEnter, 12}, "来晚了，该房已爆满！", true},
  };
  for (const Case& known : cases) {
    dispatch("SHOW_PRIVY_ERROR", &known.error);
    wait(0.3f);
    const std::string label = std::to_string(known.error.kind) + "/" + std::to_string(known.error.code);
    if (!known.shown) {
      EXPECT_EQ(find("加入失败"), nullptr) << label;
      continue;
    }
    EXPECT_TRUE(shows(known.shown)) << label;
    EXPECT_EQ(sees("加入失败"), known.leaves) << label;
    if (known.leaves) closeDialogOf("加入失败");
    wait(1.5f);
    EXPECT_FALSE(sees(known.shown)) << label;
  }
  const QVPRIVYERROR join{QVPRIVYERROR::kJoin, 0, "房间已解散"};
  dispatch("SHOW_PRIVY_ERROR", &join);
  step();
  tap("确定");
  EXPECT_TRUE(recorder.saw("EVT_EXIT_GAME"));
}

TEST_F(GameOnlineTest, AWatchErrorOfUnknownCodeStillSaysSomething) {
  open(Privy);
  for (const auto& [code, text] : {std::pair{-3, "亲，观战人数已经满了！"}, {0, "发生未知错误，请稍候再试!"}}) {
    dispatch("NTF_SHOW_WATCH_ERROR", code);
    step();
    EXPECT_TRUE(shows(text));
    closeDialogOf(text);
  }
}

TEST_F(GameOnlineTest, AWatcherIsAskedBeforeTheBackKeyLeaves) {
  open(Privy);
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  press(engine::Key::Back);
  EXPECT_FALSE(recorder.saw("EVT_MENUOPT_CLICK"));
  EXPECT_TRUE(shows("您确认结束观战离开房间吗？"));
  tap("留下来");
  EXPECT_FALSE(sees("退出观战"));
  EXPECT_FALSE(recorder.saw("NTF_WATCH_GAME_BACK"));
  app->viewerModel->reset();

  dispatch("NTF_SHOW_WATCH_GAME_VIEW", GameOnline::MayWatch);
  step();
  EXPECT_TRUE(shows("游戏开始啦，您是否愿意留下来观战？"));
  tap("观战");
  EXPECT_TRUE(recorder.saw("EVT_PRIVY_WATCHGAME"));
  EXPECT_FALSE(sees("可观战"));
}

TEST_F(GameOnlineTest, TheLeaveByRankButtonComesWithTheRankAndGoesWithTheNextHand) {
  open(Plain);
  dispatch("SHOW_LEAVEMENU_BYRANK");
  step();
  tap("button/btn_prepay_leave.png");
  EXPECT_TRUE(recorder.saw("EVT_PREPAY_LEAVE_CFG"));
  dispatch("HIDE_LEAVEMENU_BYRANK");
  EXPECT_FALSE(sees("button/btn_prepay_leave.png"));
  dispatch("SHOW_LEAVEMENU_BYRANK");
  dispatch("SHOW_START");
  EXPECT_FALSE(sees("button/btn_prepay_leave.png"));
}

TEST_F(GameOnlineTest, TheFeaturesDialogsOpenAtTheTable) {
  open(Plain);
  const QVCOMMONDIALOG notice{.title = "提 示", .content = "本桌即将解散", .greenButton = {"知道了"}};
  dispatch("NTF_SHOW_COMMON_DIALOG", &notice);
  step();
  EXPECT_TRUE(shows("本桌即将解散"));
  const std::vector<QVPROPNUM> none;
  dispatch("NTF_GET_REWARD", &none);
  step();
  EXPECT_FALSE(sees("点击任意区域关闭"));
  QVSHOPITEMINFO pack;
  pack.name = "喇叭礼包";
  pack.proplist = {{1010, 5}};
  dispatch("NTF_SHOW_PROP_DETAIL_DIALOG", &pack);
  wait(0.5f);
  EXPECT_TRUE(shows("喇叭礼包"));
}

// Coins that run short during a purchase at the table offer the coin pack; any other failure only says why.
TEST_F(GameOnlineTest, APurchaseShortOfCoinsOffersCoins) {
  open(Plain);
  app->shopModel->setShopConfig({1, "", {{.type = ShopModel::PropItem, .id = "prop_horn", .name = "喇叭"}}});
  app->shopModel->setBuyPosition(5);
  dispatch("NTF_SHOP_BUY_INFO_FAILED", ValueMap{{"code", 1451}, {"message", "余额不足"}});
  step();
  EXPECT_TRUE(shows("您的沐禾币不够啦，补充后再来购买吧！"));
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  wait(0.5f);
  EXPECT_TRUE(shows("1000沐禾币"));  // The table opens the purchase of the pack.
  recorder.clear();
  app->shopModel->setBuyPosition(1);
  dispatch("NTF_SHOP_BUY_INFO_FAILED", ValueMap{{"code", 1451}, {"message", "余额不足"}});
  step();
  EXPECT_TRUE(shows("余额不足"));
  EXPECT_FALSE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
}

// A private table says what its hands are played for under the theme; a duel has its own theme.
TEST_F(GameOnlineTest, TheRoomsTextFollowsThePrivateTablesKind) {
  const std::tuple<int, const char*, bool> kinds[] = {
      {kMoneyPrivyType, "底分: 0", false}, {kCardPrivyType, "不计分和豆", false}, {kDuelPrivyType, nullptr, true}};
  for (const auto& [kind, text, duel] : kinds) {
    app->privyModel->setPlayConfig({.privytype = kind, .playtype = 1});
    GameOnline* table = open(Privy);
    if (text) EXPECT_TRUE(shows(text)) << kind;
    EXPECT_EQ(sees("theme/txt_theme_duel.png"), duel) << kind;
    table->removeFromParent();
  }
  app->privyModel->setPlayConfig({});
}

// A table of the rooms is joined before its scene comes in, and the join announces no chat: the button is there anyway.
// A private table's own share panel: between hands, while a seat is free.
TEST_F(GameOnlineTest, APrivateTablesSharePanelOffersItsFreeSeatsBetweenHands) {
  constexpr const char* Share = "icon/shop/1013.png";  // The horn; the share button is off here.
  open(Privy);
  dispatch("SHOW_START");
  dispatch("SHOW_SEAT_CHANGE");
  step();
  EXPECT_FALSE(sees(Share)) << "during a hand";
  dispatch("SHOW_GAME_OVER");
  step();
  EXPECT_TRUE(sees(Share));
  for (int seat = 0; seat < SeatCount; ++seat) app->gameTableModel->updateUserSeated(Me + seat, seat);
  dispatch("SHOW_SEAT_CHANGE");
  step();
  EXPECT_FALSE(sees(Share)) << "no seat is free";
  app->gameTableModel->reset();
}

TEST_F(GameOnlineTest, TheChatButtonIsThereOnceTheTableIsJoined) {
  open(Plain);
  EXPECT_FALSE(shows("button/btn_chat_normal.png"));
  app->gameModel->setJoined(true);
  open(Plain);
  EXPECT_TRUE(shows("button/btn_chat_normal.png"));
  app->gameModel->setJoined(false);
}

// The ready clock counts above the room's stakes and the plate that names the play, and the record's button keeps off
// the chat's.
TEST_F(GameOnlineTest, TheReadyClockAndTheRecordButtonKeepOffTheTablesOwnThings) {
  app->gameModel->setJoined(true);
  open(Plain);
  dispatch("SHOW_READY_CLOCK", ValueMap{{"delay", 10}});
  const QVTRIBUTELIST line{QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "对家要头"}}};
  dispatch("SHOW_TRIBUTE_RECORD", &line);
  step();
  const Node* clock = find("bg/bg_clock.png");
  const Node* record = find("button/btn_tribute.png");
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(clock->worldBounds().intersects(find("底分: 100")->worldBounds()));
  const Node* play = find(config::getThemeBgFile(Plain.roomtype, Plain.playtype));
  ASSERT_NE(play, nullptr);
  EXPECT_FALSE(clock->worldBounds().intersects(play->worldBounds()));
  EXPECT_FALSE(record->worldBounds().intersects(find("button/btn_chat_normal.png")->worldBounds()));
  app->gameModel->setJoined(false);
}

// Taken over, my pass stands where a play would, over the table's logo, clear of the plate that names the play and of
// the stakes under it, where the warning about the take-over does not reach.
TEST_F(GameOnlineTest, TakenOverMyPassKeepsOffThePlateOfThePlay) {
  app->gameModel->setJoined(true);
  open(Plain);
  dispatch("SHOW_START");
  dispatch("SHOW_TAKE_OVER");
  dispatch("SHOW_CARD_PASSED", 0);
  step();
  const Node* pass = find("txt/txt_pass.png");
  const Node* play = find(config::getThemeBgFile(Plain.roomtype, Plain.playtype));
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(play, nullptr);
  EXPECT_FALSE(pass->worldBounds().intersects(play->worldBounds()));
  EXPECT_FALSE(pass->worldBounds().intersects(find("底分: 100")->worldBounds()));
  app->gameModel->setJoined(false);
}

// In a window of 4:3 the upper seats' readiness marks stand under the ends of the horn strip's place, and the ready
// clock stood on its words: a horn in the ready countdown keeps clear of both.
class NarrowGameOnline : public ControllerFixture {
 protected:
  NarrowGameOnline() : ControllerFixture({1024, 768}) {}
};

TEST_F(NarrowGameOnline, AHornInTheReadyCountdownKeepsOffTheReadyMarksAndTheClock) {
  app->gameModel->setJoined(true);
  app->roomModel->setCurrentRoom(Plain);
  show(GameOnline::create(false));
  step();
  for (const int seat : {2, 4}) {
    const uint64_t id = 200 + static_cast<uint64_t>(seat);
    dispatch("SHOW_ROLE", RoleVO::create(seat, id));
    QVDISPLAYEDINFO info;
    info.id = id;
    info.face = 1;
    dispatch("SHOW_USER", UserVO::create(info));
    dispatch("SHOW_READY", static_cast<int>(id));
  }
  dispatch("SHOW_READY_CLOCK", ValueMap{{"delay", 10}});
  QVHORNINFO horn;
  horn.type = QVHORNINFO::kPlayer;
  QVHORNCOMMONINFO sender;
  sender.nick = "小明";
  horn.users = {sender};
  horn.content = "这桌缺一个，快来";
  dispatch("NTF_NEW_HORN", &horn);
  wait(1.5f);
  const Node* strip = find("bg/bg_black_gradient.png");
  ASSERT_NE(strip, nullptr);
  const auto marks = engine::inspection::find("status/sta_ready.png");
  EXPECT_EQ(marks.size(), 2U);
  for (const auto& mark : marks) {
    const Rect common = strip->worldBounds().intersection(mark.box);
    EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3);
  }
  EXPECT_FALSE(strip->worldBounds().intersects(find("bg/bg_clock.png")->worldBounds()));
  app->gameModel->setJoined(false);
}

TEST_F(GameOnlineTest, AnAwardDropsInAtTheTable) {
  open(Plain);
  dispatch("EVT_SHOW_AWARD_ACTION", std::string("恭喜获得1000豆"));
  wait(1);
  EXPECT_TRUE(shows("恭喜获得1000豆"));
}

}  // namespace

namespace {

TEST_F(GameOnlineTest, AnAutoMatchSearchCountsDownOnceToTheNoMatchDialog) {
  app->roomModel->setCurrentRoom(AutoMatch);
  show(GameOnline::create(true));
  step();
  tap("button/btn_start_auto.png");
  EXPECT_TRUE(recorder.saw("EVT_AUTO_START"));
  dispatch("SHOW_AUTO_MATCH_ANIM");
  step();
  EXPECT_TRUE(shows("正在速配玩伴（20）"));
  wait(19.5f);
  EXPECT_TRUE(shows("正在速配玩伴（1）"));
  EXPECT_FALSE(recorder.saw("SHOW_NON_MATCH_DIALOG"));
  wait(5);
  EXPECT_EQ(recorder.count("SHOW_NON_MATCH_DIALOG"), 1);
}

TEST_F(GameOnlineTest, AFailedAutoMatchBringsTheStartButtonBackAndStopsTheSearch) {
  app->roomModel->setCurrentRoom(AutoMatch);
  show(GameOnline::create(true));
  step();
  dispatch("HIDE_AUTO_MATCH_MENU");
  dispatch("SHOW_AUTO_MATCH_ANIM");
  step();
  EXPECT_FALSE(shows("button/btn_start_auto.png"));
  dispatch("NTF_START_FAILED", ValueMap{{"code", -1}, {"message", "x"}});
  wait(3);
  EXPECT_TRUE(sees("button/btn_start_auto.png"));
  EXPECT_TRUE(sees("正在速配玩伴（20）"));
  EXPECT_FALSE(recorder.saw("SHOW_NON_MATCH_DIALOG"));
}

// Hidden, the cover of an auto-match room takes no touch from the table beneath it.
TEST_F(GameOnlineTest, AHiddenAutoMatchCoverLetsTheTableBeTouched) {
  app->roomModel->setCurrentRoom(AutoMatch);
  show(GameOnline::create(false));
  step();
  dispatch("SHOW_TOKEN", TokenVO::create(0, TokenType::Declare, {}, 10, 0));
  step();
  tap("button/btn_declare_no.png");
  EXPECT_TRUE(recorder.saw("SELECT_DECLARE"));
}

}  // namespace
