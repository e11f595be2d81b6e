// Private tables: the web requests against a scripted web server, and the game connection against a fake game server.
#include <string>
#include <vector>

#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ControllerFixture.h"
#include "Tests/support/FakeGameServer.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "records/MenuOption.h"
#include "records/Privy.h"
#include "table/online/GameOnline.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr const char* MoneyCreate = "/privy/createtable";
constexpr const char* CardCreate = "/privy/card/createtable";
// The refusal tests pick the payload with `c.path == DuelCreate`, which compares addresses and not
// text, so their case tables have to name these constants instead of spelling the path out again.
constexpr const char* DuelCreate = "/privy/duel/createtable";
constexpr const char* Join = "/privy/jointable";
constexpr const char* Watch = "/privy/watchtable";
constexpr const char* RoomInfo = "/privy/roominfo";

// What creating or joining table 654321 gives: room 9, table 33 of the game server.
constexpr const char* Table = R"("matchinfo": {"roomid": 9, "tableid": 33}, "privyid": 654321,
    "roominfo": {"roomtype": 99, "playtype": 1, "totalgames": 8}, "privycontent": "房号654321", "watchnum": 2,
    "scoringmodel": 1, "escape": 1, "money": 4200, "proplist": [{"propid": 1019, "changenum": -1, "propnum": 4}])";

// Logs the player in to a fake game server before each test. A test then scripts the web replies
// with succeed and fail, fires an event, and looks at three places: the models, the events in the
// recorder, and the frames that reached the game server. The answers of the game server are not
// scripted; the tests fire them as RLT_ events with a result code.
class PrivyControllerTest : public ControllerFixture {
 protected:
  PrivyControllerTest() {
    fail("/package", 1);  // A prop not held yet has the package read again, which would hide what a reply wrote.
    app->userModel->updateUserInfo({.id = Me, .nick = "我"});
    logInGame(game);
    // Logging in fires events of its own; without this they would mix with those that a test
    // counts or lists.
    recorder.clear();
  }
  // The body runs before the member `game` and the fixture base are destroyed, so the online model
  // is reset while the server and the application still exist.
  ~PrivyControllerTest() override { app->onlineModel->reset(); }

  static PrivyModel& privy() { return *app->privyModel; }

  // The frames that reached the game server since the last look.
  std::vector<Frame> frames() {
    // A tenth of a second lets a message that was just sent arrive. Taking the frames empties the
    // server's list, so a second call sees only what came after the first.
    game.runFor(0.1f);
    std::vector<Frame> sent;
    for (Frame& frame : game.takeFrames()) {
      // REQHold is left out so that the exact frame counts in the tests don't depend on whether
      // one happened to be sent in that time.
      if (frame.header.msgId != messageId<REQHold>) sent.push_back(std::move(frame));
    }
    return sent;
  }
  // Takes the waiting frames through frames() and expects exactly one, of the type named. No
  // frame, two frames or another message id fail the test and give back an empty message; since
  // the function returns a value, it uses ADD_FAILURE, which doesn't stop the test, and not
  // ASSERT. The frames are used up, so a test can call it again after the next event.
  template <class Message>
  Message only() {
    const std::vector<Frame> sent = frames();
    Message message;
    if (sent.size() != 1 || sent[0].header.msgId != messageId<Message>) {
      ADD_FAILURE() << "Sent " << sent.size() << " frames, the first " << (sent.empty() ? 0 : sent[0].header.msgId);
      return message;
    }
    message.ParseFromString(sent[0].body);
    return message;
  }

  // Null when nothing has been collected, so a test can stop with ASSERT_NE before it calls
  // errors.back(), which is undefined on an empty vector.
  const QVPRIVYERROR* lastError(const std::vector<QVPRIVYERROR>& errors) const {
    return errors.empty() ? nullptr : &errors.back();
  }

  // Looks only at the direct children of the scene. After an entry the test has to run step()
  // first, as the table is not looked for in the same step as the answer.
  bool atOnlineTable() const {
    for (Node* child : scene()->children()) {
      if (dynamic_cast<GameOnline*>(child)) return true;
    }
    return false;
  }

  // Constructed after the base, whose connectProxy it takes, and before the constructor's body,
  // which logs in through it. The callback lets the server advance the application with step()
  // while it runs.
  FakeGameServer game{*app->connectProxy, [this] { step(); }};
};

// Configurations

TEST_F(PrivyControllerTest, AConfigurationIsStoredOrItsRefusalShownAsTheErrorOfItsKind) {
  struct Case {
    const char* event;
    engine::Payload payload;
    const char* path;
    const char* finished;
    // What the finished event carries: 3 for both table configurations, 4 for the rules, 0 for the
    // duel.
    int value;
    // The kind of the SHOW_PRIVY_ERROR that a refusal fires. A refused duel configuration counts
    // as kJoin and not as kTableConfig.
    int kind;
  };
  const Case cases[] = {
      {"EVT_PRIVY_MONEY_CONFIG", {}, "/privy/cfg", "NTF_PRIVY_FINISH", 3, QVPRIVYERROR::kTableConfig},
      {"EVT_PRIVY_CARD_CONFIG", {}, "/privy/card/cfg", "NTF_PRIVY_FINISH", 3, QVPRIVYERROR::kTableConfig},
      {"EVT_PRIVY_RULE_CONFIG", ValueMap{{"privytype", 1}, {"playtype", 2}}, "/privy/rule/cfg", "NTF_PRIVY_FINISH", 4,
       QVPRIVYERROR::kRuleConfig},
      {"EVT_PRIVY_DUEL", 0, "/privy/duel/cfg", "NTF_DUEL_FINISH", 0, QVPRIVYERROR::kJoin},
  };
  // A reference to a list that keeps growing and that recorder.clear() leaves alone, so it is
  // taken once, before the loop.
  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_ERROR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    recorder.clear();
    // One reply serves all four cases; it holds the watchlist, rulelist and cost that are looked
    // up after the loop.
    succeed(c.path, R"("playlist": [1, 2], "watchlist": [0, 3], "rulelist": [{"ruleid": 5}], "cost": 700)");
    // dispatch leaves the web request open, which is the only moment when the waiting state can be
    // seen; settleHttp then brings the reply. send does both in one call.
    dispatch(c.event, c.payload);
    EXPECT_TRUE(isWaiting());
    settleHttp();
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(recorder.last(c.finished).asInt(), c.value);

    fail(c.path, 9, "暂未开放");
    send(c.event, c.payload);
    ASSERT_NE(lastError(errors), nullptr);
    EXPECT_EQ(errors.back().kind, c.kind);
    EXPECT_EQ(errors.back().code, 9);
    EXPECT_EQ(errors.back().message, "暂未开放");
    // The refusal goes out as the event alone. The controller doesn't show the text as a message
    // too, or the player would get it twice.
    EXPECT_FALSE(shows("暂未开放"));
  }
  EXPECT_EQ(sent("/privy/rule/cfg", "playtype"), "2");
  EXPECT_EQ(privy().getWatchs(), (std::vector{0, 3}));
  EXPECT_EQ(privy().getRules().size(), 1u);
  EXPECT_EQ(privy().getDuelConfig().cost, 700);
}

TEST_F(PrivyControllerTest, ARuleConfigurationThatFailsInAnyWaySaysSoLast) {
  // The positive code 9 is a refusal and fires SHOW_PRIVY_ERROR as well; the negative code -10
  // doesn't. Both end with NTF_PRIVY_FAILED and the value 4, the same value that the finished
  // event of the rules carries.
  for (const int code : {9, -10}) {
    SCOPED_TRACE(code);
    recorder.clear();
    fail("/privy/rule/cfg", code);
    send("EVT_PRIVY_RULE_CONFIG", ValueMap{{"privytype", 1}, {"playtype", 2}});
    EXPECT_EQ(recorder.last("NTF_PRIVY_FAILED").asInt(), 4);
    EXPECT_EQ(recorder.saw("SHOW_PRIVY_ERROR"), code > 0);
    // The order counts: a listener that hears NTF_PRIVY_FAILED can rely on the error having been
    // fired before it.
    EXPECT_EQ(recorder.names().back(), "NTF_PRIVY_FAILED");
  }
}

// The duel event takes 0 for the configuration and 1 for the table. Another number or no payload
// must send nothing, and a rule configuration without its map of types must send nothing either.
TEST_F(PrivyControllerTest, ADuelAsksOnlyForItsConfigurationOrItsTable) {
  send("EVT_PRIVY_DUEL", 2);
  send("EVT_PRIVY_DUEL");
  send("EVT_PRIVY_RULE_CONFIG");
  for (const char* path : {"/privy/duel/cfg", DuelCreate, "/privy/rule/cfg"}) EXPECT_EQ(requestCount(path), 0) << path;
}

// Creating and entering

TEST_F(PrivyControllerTest, ACreatedTableIsStoredRememberedAndEntered) {
  succeed(MoneyCreate, Table);
  // The event carries a pointer to these settings, so they have to stay alive until it has been
  // handled.
  const QVPRIVYGAME settings{.privytype = kMoneyPrivyType, .playtype = 1, .watchnum = 2};
  send("EVT_PRIVY_MONEY_CREATE", &settings);
  EXPECT_EQ(app->remoteModel->getMatchInfo().tableid, 33);
  EXPECT_EQ(app->roomModel->getCurrentRoomInfo().roomid, 9);
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 4200u);
  EXPECT_EQ(privy().getPrivyId(), 654321);
  EXPECT_EQ(privy().getWatchNum(), 2);
  EXPECT_EQ(privy().getScoreMode(), 1);
  // The reply for a created table has no nick, so the owner's nick is the player's own, set in the
  // fixture's constructor.
  EXPECT_EQ(privy().getCreaterNick(), "我");
  // The amount is taken from propnum, 4. The changenum of -1 is not applied on top of it, which
  // would give 3.
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1019), 4);
  EXPECT_EQ(app->localStorageModel->getRecordPrivyInfo().playtype, 1);

  // The web reply leads straight on to a request to the game server, with the tableid 33 of the
  // matchinfo and not the six digits of the privyid.
  const REQPrivyJoinGame entering = only<REQPrivyJoinGame>();
  EXPECT_EQ(entering.table_id(), 33);
  EXPECT_EQ(entering.user_id(), Me);
  // The wait spans both servers: it goes on after the web reply and ends when the game server
  // answers.
  EXPECT_TRUE(isWaiting());

  send("RLT_PRIVY_JOIN_GAME", 0);
  EXPECT_FALSE(isWaiting());
  EXPECT_TRUE(recorder.saw("NTF_SYNC_JOIN_SUCCESS"));
  // The online table is in the scene only after the application has run on.
  step();
  EXPECT_TRUE(atOnlineTable());
}

TEST_F(PrivyControllerTest, ACardOrDuelTableIsEnteredTooButOnlyTheCardTableIsRemembered) {
  // Starts at 100 because the reply says 4200: if the money of the reply were stored for a card
  // table, the check below would find 4200 in place of 100.
  app->userModel->updateMyQdou(100);
  succeed(CardCreate, Table);
  const QVPRIVYGAME settings{.privytype = kCardPrivyType, .playtype = 3};
  send("EVT_PRIVY_CARD_CREATE", &settings);
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 100u);  // A card table costs room cards, not beans.
  EXPECT_EQ(app->localStorageModel->getRecordPrivyInfo().playtype, 3);
  EXPECT_EQ(only<REQPrivyJoinGame>().table_id(), 33);

  succeed(DuelCreate, Table);
  send("EVT_PRIVY_DUEL", 1);
  // The same reply as for the card table, but a duel does take over its money.
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 4200u);
  EXPECT_EQ(only<REQPrivyJoinGame>().table_id(), 33);
}

// The meaning of a code depends on what is created. 1164 starts a match with EVT_START for money
// and card tables. 1165 reports a shortage of beans for money tables and duels, but is a plain
// error for card tables, which aren't paid in beans. Code 9 is shown as an error, with kCreate or
// kCreateDuel as its kind.
TEST_F(PrivyControllerTest, RefusedCreationsStartAMatchReportTheShortageOrShowTheError) {
  struct Case {
    const char* event;
    const char* path;
    int code;
    // The minimum as the server writes it, a number in text. For 1165 on a money table "5000" is
    // reported as 20000, while "80000" stays 80000; the "30000" of a duel stays too.
    const char* minmoney;
    const char* outcome;
    int value;  // The kind of the error, or the least beans of the shortage.
  };
  const Case cases[] = {
      {"EVT_PRIVY_MONEY_CREATE", MoneyCreate, 1164, "", "EVT_START", 0},
      {"EVT_PRIVY_MONEY_CREATE", MoneyCreate, 1165, "5000", "NTF_MONEY_NOT_ENOUGH", 20000},
      {"EVT_PRIVY_MONEY_CREATE", MoneyCreate, 1165, "80000", "NTF_MONEY_NOT_ENOUGH", 80000},
      {"EVT_PRIVY_MONEY_CREATE", MoneyCreate, 9, "", "SHOW_PRIVY_ERROR", QVPRIVYERROR::kCreate},
      {"EVT_PRIVY_CARD_CREATE", CardCreate, 1164, "", "EVT_START", 0},
      {"EVT_PRIVY_CARD_CREATE", CardCreate, 1165, "80000", "SHOW_PRIVY_ERROR", QVPRIVYERROR::kCreate},
      {"EVT_PRIVY_DUEL", DuelCreate, 1165, "30000", "NTF_MONEY_NOT_ENOUGH", 30000},
      {"EVT_PRIVY_DUEL", DuelCreate, 9, "", "SHOW_PRIVY_ERROR", QVPRIVYERROR::kCreateDuel},
  };
  // These settings go with the card event too, although their privytype is that of a money table:
  // the event decides which path is asked, not the settings.
  const QVPRIVYGAME settings{.privytype = kMoneyPrivyType, .playtype = 1};
  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_ERROR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.event);
    recorder.clear();
    fail(c.path, c.code, "不能创建", str_format(R"("erroptions": {"minmoney": "%s", "money": "3000"})", c.minmoney));
    // The duel event takes the number 1, the other two a pointer to the settings.
    send(c.event, c.path == DuelCreate ? engine::Payload(1) : engine::Payload(&settings));
    ASSERT_TRUE(recorder.saw(c.outcome));
    const std::string outcome = c.outcome;
    if (outcome == "NTF_MONEY_NOT_ENOUGH") {
      const engine::Value shortage = recorder.last(outcome);
      EXPECT_EQ(shortage["minmoney"].asInt(), c.value);
      EXPECT_EQ(shortage["mymoney"].asInt(), 3000);
      EXPECT_FALSE(shortage["haswatchgame"].asBool());
    } else if (outcome == "SHOW_PRIVY_ERROR") {
      EXPECT_EQ(errors.back().kind, c.value);
      EXPECT_EQ(errors.back().message, "不能创建");
    } else {
      EXPECT_EQ(recorder.last(outcome).asInt(), 0);
    }
    // Other frames would be allowed; what must not follow a refusal is a request to enter a table.
    for (const Frame& frame : frames()) EXPECT_NE(frame.header.msgId, messageId<REQPrivyJoinGame>);
    EXPECT_FALSE(isWaiting());
  }
}

// Joining and watching

TEST_F(PrivyControllerTest, JoiningByNumberStoresTheTableWithItsOwnersNickAndEntersIt) {
  // The reply texts are the members of a JSON object without its braces, so a further member can
  // be appended after a comma. This nick makes the owner someone other than the player.
  succeed(Join, std::string(Table) + R"(, "nick": "房主")");
  send("EVT_PRIVY_JOINTABLE", ValueMap{{"privyid", 654321}, {"password", ""}});
  EXPECT_EQ(sent(Join, "privyid"), "654321");
  EXPECT_EQ(privy().getCreaterNick(), "房主");
  EXPECT_EQ(privy().getPrivyContentCopy().empty(), false);
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 4200u);
  EXPECT_EQ(only<REQPrivyJoinGame>().table_id(), 33);
}

// 1182 starts a match. 1183 asks for the details of the table if the model says that watchers are
// allowed there, and is an error if not. 1184 reports the shortage, and offers watching only when
// the refusal's own watchnum is above zero. So the number of watchers comes from the model for
// 1183 and from the reply for 1184.
TEST_F(PrivyControllerTest, ARefusedJoinStartsAMatchOffersToWatchOrReportsTheShortage) {
  struct Case {
    int code;
    int watchers;          // Allowed at the table.
    const char* watchnum;  // Of the refusal's options; null for none.
    const char* outcome;
  };
  const Case cases[] = {
      {1182, 0, nullptr, "EVT_START"},        {1183, 3, nullptr, "EVT_GET_PRIVY_ROOMINFO"},
      {1183, 0, nullptr, "SHOW_PRIVY_ERROR"}, {1184, 0, nullptr, "NTF_MONEY_NOT_ENOUGH"},
      {1184, 0, "0", "NTF_MONEY_NOT_ENOUGH"}, {1184, 0, "3", "NTF_MONEY_NOT_ENOUGH"},
      {9, 0, nullptr, "SHOW_PRIVY_ERROR"},
  };
  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_ERROR");
  const auto& queries = recorder.collect<QVPRIVYROOMQUERY>("EVT_GET_PRIVY_ROOMINFO");
  // The 1183 case goes on to ask for the table's details. Refusing them ends the chain there,
  // before it can reach a dialog or another join.
  fail(RoomInfo, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watchnum ? c.watchnum : "none");
    SCOPED_TRACE(c.code);
    recorder.clear();
    // Set again in every round, as the query for the details is checked against this number and
    // the rounds before may have changed the model.
    privy().setPrivyId(654321);
    privy().setWatchNum(c.watchers);
    const std::string options = c.watchnum ? str_format(R"(, "watchnum": "%s")", c.watchnum) : std::string();
    fail(Join, c.code, "满了", R"("erroptions": {"minmoney": "5000", "money": "300")" + options + "}");
    send("EVT_PRIVY_JOINTABLE", ValueMap{{"privyid", 654321}, {"password", ""}});
    EXPECT_TRUE(recorder.saw(c.outcome));
    if (c.code == 1184) {
      const engine::Value shortage = recorder.last("NTF_MONEY_NOT_ENOUGH");
      // Passed on as sent: a shortage on joining is not raised to 20000 as it is on creating a
      // money table.
      EXPECT_EQ(shortage["minmoney"].asInt(), 5000);
      EXPECT_EQ(shortage["mymoney"].asInt(), 300);
      EXPECT_FALSE(shortage["toshop"].asBool());
      // True for "3" alone; both a missing watchnum and "0" give false.
      EXPECT_EQ(shortage["haswatchgame"].asBool(), c.watchnum != nullptr && c.watchnum == std::string("3"));
    }
    // In this table only 1183 without watchers gets here; the kind for code 9 is left open.
    if (c.outcome == std::string("SHOW_PRIVY_ERROR") && c.code != 9) EXPECT_EQ(errors.back().kind, QVPRIVYERROR::kJoin);
  }
  // One query in seven rounds, from the 1183 case with three watchers. The list has kept it
  // through the recorder.clear() of the later rounds.
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0].privyid, 654321);
  EXPECT_EQ(sent(RoomInfo, "privyid"), "654321");
}

TEST_F(PrivyControllerTest, WatchingTakesTheTableNumberFromTheTableIdAndEntersAsAWatcher) {
  // Unlike the reply to a join, this one has roomid and tableid at the top level and no privyid,
  // so the tableid 777 serves as the table's number as well.
  succeed(Watch, R"("roomid": 9, "tableid": 777, "roominfo": {"roomtype": 99}, "nick": "房主", "watchnum": 4)");
  send("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", 777}, {"password", ""}});
  EXPECT_EQ(privy().getPrivyId(), 777);
  EXPECT_EQ(privy().getCreaterNick(), "房主");
  EXPECT_EQ(app->remoteModel->getMatchInfo().roomid, 9);
  EXPECT_EQ(only<REQViewerJoinTable>().table_id(), 777);

  send("RLT_PRIVY_JOIN_VIEWER_GAME", 0);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_WATCH_TIP"));
  EXPECT_TRUE(recorder.saw("NTF_SYNC_JOIN_SUCCESS"));

  // Watching has an error event of its own; a listener for SHOW_PRIVY_ERROR would not hear of this
  // refusal.
  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_WATCH_ERROR");
  fail(Watch, 9, "不可观战");
  send("EVT_PRIVY_WATCHGAME", ValueMap{{"privyid", 777}, {"password", ""}});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, QVPRIVYERROR::kJoin);
  EXPECT_EQ(errors[0].message, "不可观战");
  // only() above took the first request to watch, so a frame here would mean that the refused
  // attempt went to the game server all the same.
  EXPECT_TRUE(frames().empty());
}

TEST_F(PrivyControllerTest, TheTablesDetailsOpenTheJoinDialogButAWatcherJoinsAtOnce) {
  succeed(RoomInfo, R"("status": 1, "watchnum": 3, "nick": "房主", "roominfo": {"playtype": 1, "totalgames": 8})");
  for (const bool watching : {false, true}) {
    SCOPED_TRACE(watching);
    recorder.clear();
    // This flag alone decides what the same reply leads to: false opens the dialog with the
    // details, true joins without asking.
    privy().setInWatch(watching);
    // Collected anew in each round, which gives a list that starts empty; hence the expected size
    // is 1 both times.
    const auto& joins = recorder.collect<QVPRIVYROOMQUERY>("EVT_GET_PRIVY_ROOMINFO");
    const QVPRIVYROOMQUERY query{.privyid = 654321, .jointype = QVPRIVYROOMQUERY::kShare, .fromuserid = 20002};
    // Only the watcher's round gets as far as joining. The refusal stops it there, so that no
    // table is entered between the rounds.
    fail(Join, 9);
    send("EVT_GET_PRIVY_ROOMINFO", &query);
    // The one entry is the event sent above; a second would mean that the refused join had asked
    // for the details again.
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(privy().getJoinType(), QVPRIVYROOMQUERY::kShare);
    EXPECT_EQ(privy().getFromUserId(), 20002u);
    EXPECT_EQ(privy().getCurrentRoomInfo().totalgames, 8);
    EXPECT_TRUE(privy().isGamingStatus());
    EXPECT_EQ(recorder.saw("EVT_SHOW_PRIVY_ROOMINFO"), !watching);
    EXPECT_EQ(recorder.saw("EVT_PRIVY_JOINTABLE"), watching);
    if (watching) {
      EXPECT_EQ(recorder.last("EVT_PRIVY_JOINTABLE")["privyid"].asInt(), 654321);
      EXPECT_EQ(recorder.last("EVT_PRIVY_JOINTABLE")["password"].asString(), "");
    }
  }

  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_ERROR");
  fail(RoomInfo, 9, "房间不存在");
  const QVPRIVYROOMQUERY query{.privyid = 1};
  send("EVT_GET_PRIVY_ROOMINFO", &query);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].kind, QVPRIVYERROR::kRoomInfo);
}

// Seats and the game server's answers

TEST_F(PrivyControllerTest, ChoosingASeatSitsDownOrChangesSeatButNotWhileReady) {
  app->onlineModel->createGameChannel();
  // dispatch is enough, since sitting down goes to the game server and has no web reply to wait
  // for; its answer is fired by hand below.
  dispatch("EVT_PRIVY_SIT_DOWN", 4);
  EXPECT_EQ(only<REQPrivySitDown>().seat_id(), 4);
  EXPECT_TRUE(isWaiting());
  send("RLT_PRIVY_SIT_DOWN", 0);
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(recorder.last("EVT_MENUOPT_ENABLE").asInt(), kMenuStandUp);

  // The answer is only a result code, so the test seats the player itself. With a seat in the
  // model, the same event asks for an exchange to seat 1 instead of sitting down.
  app->gameTableModel->updateUserSeated(Me, 4);
  dispatch("EVT_PRIVY_SIT_DOWN", 1);
  EXPECT_EQ(only<REQPrivyExchangeSeat>().to_seat_id(), 1);
  send("RLT_PRIVY_EXCHANGE_SEAT", 0);
  EXPECT_FALSE(isWaiting());

  // A ready player's choice is dropped before anything is sent. The wait must not start either, as
  // no answer would come to end it.
  app->remoteModel->setOnlineState(RemoteModel::Ready);
  dispatch("EVT_PRIVY_SIT_DOWN", 2);
  EXPECT_TRUE(frames().empty());
  EXPECT_FALSE(isWaiting());

  // The player is still ready here: that state blocks a change of seat but not standing up.
  dispatch("EVT_PRIVY_STAND_UP");
  EXPECT_EQ(frames().size(), 1u);
  EXPECT_TRUE(isWaiting());
  recorder.clear();
  send("RLT_PRIVY_STAND_UP", 0);
  EXPECT_FALSE(isWaiting());
  // The whole list in its order, beginning with the answer itself, so an added, lost or moved
  // event fails the test.
  EXPECT_EQ(recorder.names(), (std::vector<std::string>{"RLT_PRIVY_STAND_UP", "CLEAR_DECK", "HIDE_CHANGE_AND_READY",
                                                        "SHOW_PRIVY", "SHOW_ROOM_TIP"}));
}

// Every refusal of the game server is shown by the view and reported to the table's controllers.
TEST_F(PrivyControllerTest, ARefusedSeatOrEntryIsShownAndReported) {
  struct Case {
    const char* event;
    int result;
    int kind;  // Of "SHOW_PRIVY_ERROR", or 0 for "NTF_SHOW_WATCH_ERROR".
    // Goes with the request and not with its result: entering as a player and as a watcher share
    // 65827.
    int msgid;
    // Depends on the result too: a refused sit-down gives true for 2 and 6, but false for 3.
    bool show;
    // True in the cases of entering, where there is no table to stay at; false for the seat
    // requests.
    bool destory;
  };
  const Case cases[] = {
      {"RLT_PRIVY_JOIN_GAME", 1, QVPRIVYERROR::kEnter, 65827, true, true},
      {"RLT_PRIVY_JOIN_GAME", 12, QVPRIVYERROR::kEnter, 65827, false, true},
      {"RLT_PRIVY_JOIN_VIEWER_GAME", 12, 0, 65827, false, true},
      {"RLT_PRIVY_SIT_DOWN", 2, QVPRIVYERROR::kSitDown, 65828, true, false},
      {"RLT_PRIVY_SIT_DOWN", 3, QVPRIVYERROR::kSitDown, 65828, false, false},
      {"RLT_PRIVY_SIT_DOWN", 6, QVPRIVYERROR::kSitDown, 65828, true, false},
      {"RLT_PRIVY_STAND_UP", 1, QVPRIVYERROR::kStandUp, 65829, true, false},
      {"RLT_PRIVY_STAND_UP", 4, QVPRIVYERROR::kStandUp, 65829, false, false},
      {"RLT_PRIVY_EXCHANGE_SEAT", 5, QVPRIVYERROR::kChangeSeat, 65830, true, false},
      {"RLT_PRIVY_EXCHANGE_SEAT", 4, QVPRIVYERROR::kChangeSeat, 65830, false, false},
  };
  const auto& errors = recorder.collect<QVPRIVYERROR>("SHOW_PRIVY_ERROR");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    SCOPED_TRACE(c.event);
    recorder.clear();
    // Cleared by hand, so that the result 12 of one round can't leave the flag set for the next.
    privy().setEnterFull(false);
    const size_t shown = errors.size();
    // The view reads the flag as it shows the error; leaving the table clears it soon after.
    bool fullWhenShown = false;
    const auto listener = engine::events().listen(c.kind ? "SHOW_PRIVY_ERROR" : "NTF_SHOW_WATCH_ERROR",
                                                  [&](engine::Event*) { fullWhenShown = privy().isEnterFull(); });
    send(c.event, c.result);
    // The listener holds a reference to fullWhenShown, which ends with this round, so it has to go
    // before the next event could reach it.
    engine::events().remove(listener);
    if (c.kind == 0) {
      EXPECT_EQ(recorder.last("NTF_SHOW_WATCH_ERROR").asInt(), c.result);
      EXPECT_EQ(errors.size(), shown);
    } else {
      ASSERT_EQ(errors.size(), shown + 1);
      EXPECT_EQ(errors.back().kind, c.kind);
      EXPECT_EQ(errors.back().code, c.result);
    }
    const engine::Value report = recorder.last("EVT_PRIVY_ERROR");
    EXPECT_EQ(report["msgid"].asInt(), c.msgid);
    EXPECT_EQ(report["resultid"].asInt(), c.result);
    EXPECT_EQ(report["show"].asBool(), c.show);
    EXPECT_EQ(report["destory"].asBool(), c.destory);
    // Proves the order for result 12: the flag is set before the error is fired, so the view can
    // already read it.
    EXPECT_EQ(fullWhenShown, c.result == 12);
    // Only a refused stand-up fires this, although sitting down and changing seats can be refused
    // too.
    EXPECT_EQ(recorder.saw("EVT_MENUOPT_DISABLE"), c.event == std::string("RLT_PRIVY_STAND_UP"));
    EXPECT_FALSE(recorder.saw("NTF_SYNC_JOIN_SUCCESS"));
  }
}

TEST_F(PrivyControllerTest, AWatcherWhoEntersDuringAHandStaysInTheSceneAndGetsThePrivateView) {
  // Both results count as an entry here: 7 fires the success event just as 0 does, and no error is
  // expected.
  for (const int result : {0, 7}) {
    SCOPED_TRACE(result);
    recorder.clear();
    // Together with the watch flag this is what keeps the scene: with neither set, as in the test
    // of a created table, result 0 brings up the online table.
    app->gameModel->setInGame(true);
    privy().setInWatch(true);
    send("RLT_PRIVY_JOIN_GAME", result);
    EXPECT_TRUE(recorder.saw("NTF_SYNC_JOIN_SUCCESS"));
    EXPECT_FALSE(privy().isInWatch());
    EXPECT_EQ(recorder.last("NTF_MENUOPT_DISABLE").asInt(), kMenuStandUp);
    EXPECT_TRUE(recorder.saw("SHOW_PRIVY"));
    // Gives a change of scene the time to happen, so that the check below can't pass merely by
    // looking too early.
    step();
    EXPECT_FALSE(atOnlineTable());
  }
}

}  // namespace
