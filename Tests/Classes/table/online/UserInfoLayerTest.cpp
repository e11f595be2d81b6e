// A player's card at an online table, opened as a tap on a seat's head opens it: through the table's pop-up host.
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/KickUserModel.h"
#include "models/table/ManagerModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/TableEvents.h"
#include "table/online/player/ManagerPanel.h"
#include "table/online/player/UserInfoLayer.h"
#include "table/popups/MutexLayer.h"
#include "web/Developer.h"

namespace {

// Opens a player's card in the pop-up host and checks its figures, its buttons and the ways it
// closes. The fixture fills the user, prop and game models and shows the host; a test then adjusts
// the models, sends an event carrying the player's details, and inspects the card that the host
// now holds. Settings such as the detail level, the room or the viewer's status are made before
// the card opens. Further fixtures make me a moderator, which adds the punishment panel, or repeat
// the placement check in other window sizes.
constexpr uint64_t Me = 100;
// The id is also looked for as text on the card, as "103".
constexpr uint64_t Opponent = 103;

class PlayerCard : public TableFixture {
 protected:
  explicit PlayerCard(engine::Size size = {1280, 720}) : TableFixture(size) {
    app->userModel->setMyUserId(Me);
    app->userModel->addTableUser(Me, 0, 1);
    app->userModel->addTableUser(Opponent, 3, 1);
    // The throw test taps the icon of this prop, 1014.
    app->propsDataModel->updatePropInfo(1014, 3);
    // Tests of a room without details replace this setting before they open a card.
    app->gameModel->setAntiCheat(GameModel::AllDetails, 0);
    host = show(MutexLayer::create());
  }

  // Builds the same figures for either player; the nick follows the id, and that is how tests tell
  // my card from the opponent's.
  static QVDETAILINFO player(uint64_t id, int seat) {
    QVDETAILINFO detail;
    detail.displayed.id = id;
    detail.displayed.nick = id == Me ? "我自己" : "对家老王";
    detail.displayed.score = 1200;
    detail.displayed.winrate = 56;
    detail.displayed.win = 28;
    detail.displayed.escape = 2;
    detail.displayed.money = 35000;
    detail.show = {.userid = id,
                   .familyid = 9,
                   .familyshort = "青岛",
                   .familyname = "青岛够级会",
                   .familylevel = 3,
                   .authority = 1};
    detail.seat = seat;
    return detail;
  }

  // The event carries a pointer to a local, which stays alive through the twenty steps. Returns
  // the host's first child, or null if there is none or it is no card; a test that opens a second
  // card first empties the host or closes the earlier one.
  UserInfoLayer* open(uint64_t id, int seat, const char* event = "SHOW_GAME_USERINFO") {
    QVDETAILINFO detail = player(id, seat);
    send(event, &detail);
    step(20);
    return host->children().empty() ? nullptr : dynamic_cast<UserInfoLayer*>(host->children().front());
  }

  MutexLayer* host = nullptr;
};

TEST_F(PlayerCard, ASeatsHeadShowsHisFiguresFamilyAndActions) {
  UserInfoLayer* card = open(Opponent, 3);
  ASSERT_NE(card, nullptr);
  // The figures come from player(): a win rate of 56 with 28 wins reads 56%(28胜), and authority 1
  // in the family reads 【族长】.
  for (const char* text : {"103", "对家老王", "积分：1200", "胜率：56%(28胜)", "逃跑次数：2", "家族：", "青岛够级会",
                           "【族长】", "举报聊天", "踢　走", "勾选（10连发），连发10次互动表情"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  shot("player_card");
}

TEST_F(PlayerCard, TheDeveloperSwitchAddsTheCreditScore) {
  ASSERT_NE(open(Opponent, 3), nullptr);
  EXPECT_FALSE(sees("信用:良好"));
  host->removeAllChildren();
  developer::setOpenCredit(true);
  // Sent by hand instead of through open(), because player() leaves the credit text unset.
  QVDETAILINFO detail = player(Opponent, 3);
  detail.displayed.creditdesc = "良好";
  send("SHOW_GAME_USERINFO", &detail);
  step(20);
  EXPECT_TRUE(shows("信用:良好"));
}

TEST_F(PlayerCard, AThrowFromTheCardIsAimedAtHim) {
  // Collecting starts before the tap, and the reference shows what arrives later, so the size is
  // read only after the throw.
  const std::vector<CIExpData>& throws = recorder.collect<CIExpData>("USE_INT_EXP");
  ASSERT_NE(open(Opponent, 3), nullptr);
  tap("intexp/icons/1014.png");
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0].to_user_id, Opponent);
  step();
  EXPECT_TRUE(host->children().empty()) << "the throw closes the card";
}

TEST_F(PlayerCard, MyOwnCardHasNoReportKickOrExpressionsAndSwitchesToMyRating) {
  ASSERT_NE(open(Me, 0), nullptr);
  EXPECT_TRUE(shows("我自己"));
  EXPECT_TRUE(shows("button/btn_privy_guide.png"));
  EXPECT_FALSE(shows("举报聊天"));
  EXPECT_FALSE(shows("踢　走"));
  EXPECT_FALSE(sees("勾选（10连发），连发10次互动表情"));
  // The same button turns the card to the rating and, pressed again, back to the figures.
  tap("button/btn_switch.png");
  step();
  EXPECT_TRUE(shows("玩家评级"));
  tap("button/btn_switch.png");
  step();
  EXPECT_TRUE(shows("我自己"));
  tap("button/btn_privy_guide.png");
  EXPECT_TRUE(recorder.saw("NTF_SCORE_DIALOG"));
  step();
  EXPECT_TRUE(host->children().empty());
}

TEST_F(PlayerCard, WithoutDetailsAnotherPlayerShowsHisStarsAndCanBeKickedFromThem) {
  app->gameModel->setAntiCheat(GameModel::RatingOnly, 0);
  ASSERT_NE(open(Opponent, 3), nullptr);
  EXPECT_TRUE(shows("玩家评级"));
  EXPECT_FALSE(shows("对家老王"));
  EXPECT_FALSE(shows("积分：1200 (")) << "no figures in an anti-cheat room";
  shot("player_rating");
  tap("button/btn_kick.png");
  step();
  // Kicking from the stars reaches the same model as kicking from the full card.
  EXPECT_EQ(app->kickUserModel->getKickUserId(), Opponent);
}

TEST_F(PlayerCard, AWatcherSeesNoReportNoKickAndNoExpressions) {
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  ASSERT_NE(open(Opponent, 3), nullptr);
  EXPECT_FALSE(shows("举报聊天"));
  EXPECT_FALSE(sees("勾选（10连发），连发10次互动表情"));
}

TEST_F(PlayerCard, TheRoomCanHideScoreAndWinRate) {
  PKROOM room{.roomid = 7, .roomtype = 1, .playtype = 1};
  // With 2000 set for the score, the opponent's 1200 is replaced by a phrase, and his win rate
  // with it, though only the score is configured.
  room.hidedetail["score"] = 2000;
  app->roomModel->setCurrentRoom(room);
  ASSERT_NE(open(Opponent, 3), nullptr);
  EXPECT_TRUE(shows("积分：努力修炼中"));
  EXPECT_TRUE(shows("胜率：努力修炼中"));
  host->removeAllChildren();
  ASSERT_NE(open(Me, 0), nullptr);
  // My score is the same 1200 under the same room setting. On my own card an opening bracket
  // follows the number, which the opponent's full card is not asked for.
  EXPECT_TRUE(shows("积分：1200 (")) << "my own figures always show";
}

TEST_F(PlayerCard, KickingSendsAndCloses) {
  ASSERT_NE(open(Opponent, 3), nullptr);
  tap("踢　走");
  step();
  EXPECT_EQ(app->kickUserModel->getKickUserId(), Opponent);
  EXPECT_TRUE(host->children().empty());
  EXPECT_TRUE(recorder.saw("NTF_HIDE_PLAYER_SHIELD"));
}

TEST_F(PlayerCard, AMembersFirstPaidKickOnlyExplainsTheCostsAndTheNextKicks) {
  app->memberModel->setMemberInfo({.viplevel = 2, .viptype = 2});
  // Each cost is first kick, last kick and cards per kick. With 3 kicks used the next is the
  // fourth, which falls in 4-9 and costs 2 cards. A last kick of 0 leaves the band open, so {10,
  // 0, 5} reads ≥10 at 5 cards.
  app->propsDataModel->setPropCostConfig(
      {{.propid = 1012, .costs = {{1, 3, 1}, {4, 9, 2}, {10, 0, 5}}, .usednum = 3, .isvalid = true}});
  ASSERT_NE(open(Opponent, 3), nullptr);
  EXPECT_TRUE(shows(" 2张/次"));
  // A member's button is labelled without the wide space that the other tests look for.
  tap("踢走");
  step();
  // Still 0, so the first press has kicked nobody.
  EXPECT_EQ(app->kickUserModel->getKickUserId(), 0u);
  for (const char* text : {"踢人卡消耗数量按当日踢人次数计算", "1-3", "4-9", "≥10", "5"})
    EXPECT_TRUE(shows(text)) << text;
  shot("kick_costs");
  // This touch lies outside the card too, yet it may close only the explanation on top.
  tap(engine::Vec2{5, 5});
  step();
  EXPECT_FALSE(shows("踢人卡消耗数量按当日踢人次数计算"));
  ASSERT_FALSE(host->children().empty()) << "closing the explanation leaves the card";
  tap("踢走");
  step();
  EXPECT_EQ(app->kickUserModel->getKickUserId(), Opponent);
}

TEST_F(PlayerCard, ATouchOutsideOrTheCloseEventClosesIt) {
  ASSERT_NE(open(Opponent, 3), nullptr);
  tap(engine::Vec2{5, 5});
  step();
  EXPECT_TRUE(host->children().empty());
  ASSERT_NE(open(Opponent, 3), nullptr);
  send("NTF_EXP_CLOSE_USER_INFO");
  step();
  EXPECT_TRUE(host->children().empty());
}

TEST_F(PlayerCard, OnlyHisOwnReportAndLeavingChangeTheCard) {
  ASSERT_NE(open(Opponent, 3), nullptr);
  // Each of these two events is wrong in one point: the first names another player as leaving, the
  // second has the right target but a reporter who is not me.
  send("NTF_PREPAY_LEAVE", int64_t{104});
  send("NTF_REPORT_CHAT", ValueMap{{"fromid", Value(uint64_t{101})}, {"toid", Value(Opponent)}});
  step();
  EXPECT_FALSE(shows("对方已提前离开游戏，不能互动"));
  send("NTF_PREPAY_LEAVE", static_cast<int64_t>(Opponent));
  send("NTF_REPORT_CHAT", ValueMap{{"fromid", Value(Me)}, {"toid", Value(Opponent)}});
  step();
  EXPECT_TRUE(shows("对方已提前离开游戏，不能互动"));
  EXPECT_TRUE(sees("button/btn_report_gray.png"));
}

TEST_F(PlayerCard, ASeatOutsideTheTableShowsNoPanel) {
  UserInfoLayer* card = open(Opponent, 7);
  ASSERT_NE(card, nullptr);
  // The layer itself is still created, so code that uses panel() has to reckon with null.
  EXPECT_EQ(card->panel(), nullptr);
  EXPECT_FALSE(shows("对家老王"));
}

TEST_F(PlayerCard, AnOnlookerIsCentred) {
  // An onlooker has no seat to place the card beside, so -1 goes with an event of its own.
  UserInfoLayer* card = open(Opponent, -1, "SHOW_ONLOOKER_USERINFO");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->panel(), nullptr);
  EXPECT_NEAR(card->panel()->position().x, win::center().x, 1);
}

class ModeratorCard : public PlayerCard {
 protected:
  // Runs after PlayerCard's constructor, so my id is already known when the manager flag arrives
  // under it.
  ModeratorCard() {
    QVUSERINFO me;
    me.id = Me;
    me.nick = "我自己";
    me.manager = 1;
    app->userModel->updateUserInfo(me);
  }

  // Searches the whole card and gives null if it has no panel. The card itself must not be null.
  ManagerPanel* panelOf(UserInfoLayer* card) {
    ManagerPanel* found = nullptr;
    card->walk([&](Node& node) {
      if (auto* panel = dynamic_cast<ManagerPanel*>(&node)) found = panel;
    });
    return found;
  }

  // Finds the label by its exact text, then climbs to the nearest menu item around it. A label
  // that is missing or stands in no item also gives false.
  static bool enabled(ManagerPanel* panel, const char* label) {
    const Node* text = nullptr;
    panel->walk([&](Node& node) {
      if (auto* shown = dynamic_cast<Label*>(&node); shown && shown->text() == label) text = shown;
    });
    for (const Node* up = text; up; up = up->parent()) {
      if (auto* item = dynamic_cast<const MenuItem*>(up)) return item->isEnabled();
    }
    return false;
  }
};

TEST_F(ModeratorCard, OnlyAnotherPlayersCardHasThePunishments) {
  EXPECT_EQ(panelOf(open(Me, 0)), nullptr);
  host->removeAllChildren();
  EXPECT_NE(panelOf(open(Opponent, 3)), nullptr);
}

TEST_F(ModeratorCard, APunishmentAlreadyGivenIsDisabledAndAMuteThatArrivesDisablesItsButton) {
  // Marked before the card opens, so the panel starts with the head button disabled and the others
  // usable.
  app->managerModel->setHead(Opponent);
  ManagerPanel* panel = panelOf(open(Opponent, 3));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(enabled(panel, "发言违规"));
  EXPECT_FALSE(enabled(panel, "头像违规"));
  EXPECT_TRUE(enabled(panel, "昵称违规"));
  // Arrives while the card is open: the panel itself has to listen and disable the button without
  // being rebuilt.
  send("NTF_PROHIBIT_CHAT", static_cast<int64_t>(Opponent));
  EXPECT_FALSE(enabled(panel, "发言违规"));
  app->managerModel->reset();
}

TEST_F(ModeratorCard, AFamilyMemberCannotBeMutedFromHisCard) {
  QVDETAILINFO detail = player(Opponent, -1);
  // Built directly, since the fixture's events do not say that a card comes from the family list;
  // that origin is what disables the mute.
  host->addChild(UserInfoLayer::create(detail, -1, false, UserInfoLayer::FamilyList));
  step(20);
  ManagerPanel* panel = panelOf(dynamic_cast<UserInfoLayer*>(host->children().front()));
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(enabled(panel, "发言违规"));
}

TEST_F(ModeratorCard, TheHandleSlidesThePanelOutAndBackToWhereItRests) {
  ManagerPanel* panel = panelOf(open(Opponent, 3));
  ASSERT_NE(panel, nullptr);
  // Taken before any slide, as the reference for both ends of the movement.
  const Vec2 rest = panel->restingPosition();
  panel->onMenuCall(ManagerPanel::Handle);
  panel->onMenuCall(ManagerPanel::Handle);  // Ignored while it slides.
  wait(0.5f);
  EXPECT_TRUE(panel->isExpanded());
  // The slide covers 155 less 15, so the panel rests 140 to the right when it is out.
  EXPECT_FLOAT_EQ(panel->position().x, rest.x + 155 - 15);
  shot("moderator_panel");
  panel->onMenuCall(ManagerPanel::Handle);
  wait(0.5f);
  EXPECT_FALSE(panel->isExpanded());
  EXPECT_EQ(panel->position(), rest);

  panel->onMenuCall(ManagerPanel::Nick);
  const auto& asked = recorder.collect<QVMANAGERPUNISHINFO>("SHOW_MANAGER_PUNISH_CONFIRM_DIALOG");
  panel->onMenuCall(ManagerPanel::Nick);
  ASSERT_EQ(asked.size(), 1u);
  // The request for confirmation names the event of the punishment and carries the player it is
  // meant for.
  EXPECT_EQ(asked[0].punishEvent, "EVT_MANAGER_NICK");
  EXPECT_EQ(asked[0].show.userid, Opponent);
}

class PlayerCardOnWideScreens : public PlayerCard, public testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam() is static in GoogleTest, so it can be used here although the parameter base is
  // constructed after PlayerCard.
  PlayerCardOnWideScreens() : PlayerCard(GetParam()) {}
};

TEST_P(PlayerCardOnWideScreens, EverySeatsCardStaysOnScreen) {
  for (int seat = 0; seat < 6; ++seat) {
    // The opponent moves round the table with the loop; at seat 0 my own card is opened instead.
    app->userModel->addTableUser(Opponent, seat, 1);
    UserInfoLayer* card = open(seat == 0 ? Me : Opponent, seat);
    ASSERT_NE(card, nullptr);
    const Rect box = card->panel()->worldBounds();
    // One unit of tolerance on each side allows for rounding in the world bounds.
    EXPECT_GE(box.left(), -1) << seat;
    EXPECT_GE(box.bottom(), -1) << seat;
    EXPECT_LE(box.right(), GetParam().width + 1) << seat;
    EXPECT_LE(box.top(), GetParam().height + 1) << seat;
    if (seat == 3) shot(str_format("player_card_%.0fx%.0f", GetParam().width, GetParam().height));
    host->removeAllChildren();
    app->userModel->addTableUser(Me, 0, 1);
  }
}

// One 4:3 window and one very wide one, beside the 1280 by 720 of the other tests.
INSTANTIATE_TEST_SUITE_P(Sizes, PlayerCardOnWideScreens,
                         testing::Values(engine::Size{1024, 768}, engine::Size{2340, 1080}));

}  // namespace
