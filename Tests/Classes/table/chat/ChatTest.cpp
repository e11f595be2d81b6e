/*
 * Checks the chat from both ends: bubbles and faces beside the seats, and the window in which
 * lines are chosen, typed and recorded. The fixture seats a full table, with the local player at
 * seat 2, so a speaker's id can be traced to a seat. Events go in through send(), and what the
 * layers send out is read from the recorder. A message that is accepted closes the chat panel with
 * CHAT_CLOSE, so the tests read that event as the sign that something was sent and its absence as
 * a refusal.
 */
#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/QuickChat.h"
#include "game/GameConfig.h"
#include "game/rules/values/RoleVO.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Unset.h"
#include "table/BackgroundLayer.h"
#include "table/chat/ChatAllLayer.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatRecPanel.h"
#include "table/chat/ChatShowLayer.h"
#include "table/chat/SeatChat.h"

namespace {

constexpr uint64_t Me = 8002;  // 8000 + MySeat, as the others are 8000 + their seats.
constexpr uint64_t Other = 8004;
constexpr int MySeat = 2;

class Chat : public TableFixture {
 protected:
  // My id is set before anyone is seated. Chatting is set free here, and tests about restrictions
  // change the mode before they make their window.
  explicit Chat(engine::Size size = {1280, 720}) : TableFixture(size) {
    app->userModel->setMyUserId(Me);
    for (int seat = 0; seat < SeatCount; ++seat) {
      const uint64_t user = seat == MySeat ? Me : 8000 + seat;
      app->userModel->addTableUser(user, seat, 0);
      app->gameTableModel->updateUserSeated(user, seat);
    }
    app->gameModel->setAntiCheat(0, GameModel::FreeChat);
  }

  // Passes a pointer to a temporary that is gone once this call returns, so a receiver has to read
  // the chat while the event is being sent.
  static void customChat(const CHATITEM& chat) { send("SHOW_CUSTOM_CHAT", &chat); }
  static void presetChat(uint64_t user, int id) {
    send("SHOW_PRESET_CHAT", ValueMap{{"userid", static_cast<int>(user)}, {"msgid", id}});
  }
};

TEST_F(Chat, TheRecordKeepsItsLastTwentyLines) {
  ChatRecPanel* record = show(ChatRecPanel::create());
  record->displayChatInfo("第一句", Other, Unset);
  const float oneLine = record->totalHeight();
  EXPECT_EQ(record->lineCount(), 1);
  for (int i = 2; i <= 25; ++i) record->displayChatInfo(str_format("第%d句", i), Other, Unset);
  EXPECT_EQ(record->lineCount(), ChatRecPanel::MostLines);
  EXPECT_FLOAT_EQ(record->totalHeight(), oneLine * ChatRecPanel::MostLines);
  EXPECT_FALSE(sees("8004 说:第5句"));
  EXPECT_TRUE(shows("8004 说:第25句"));
}

TEST_F(Chat, ALongLineMakesItsBubbleTaller) {
  ChatRecPanel* record = show(ChatRecPanel::create());
  record->displayChatInfo("好", Me, Unset);
  const float oneLine = record->totalHeight();
  record->displayChatInfo("这一句话很长很长，长到要折成三行才放得下，所以它的气泡也要跟着变高两行才对啊朋友们", Me,
                          Unset);
  // The difference is the height of the second line alone. It has to exceed a one-line bubble by
  // more than 40, the room for the extra rows.
  EXPECT_GT(record->totalHeight() - oneLine, oneLine + 40);
}

TEST_F(Chat, TappingMyLineSaysItAgainAndOthersLinesDoNothing) {
  ChatRecPanel* record = show(ChatRecPanel::create());
  record->setPosition({640, 200});
  // The last argument is the phrase's id. A line with an id is repeated by that id, and one with
  // Unset by its text.
  record->displayChatInfo("打得好", Me, 7);
  record->displayChatInfo("加油", Me, Unset);
  record->displayChatInfo("谢谢", Other, Unset);
  // My own lines stand without a name in front, while others' lines begin with the speaker. This
  // tap comes first so that the recorder is still empty.
  tap("8004 说:谢谢");
  EXPECT_TRUE(recorder.names().empty());
  tap("打得好");
  EXPECT_EQ(recorder.last("EVT_COPY_CHAT_MSGID").asInt(), 7);
  tap("加油");
  EXPECT_EQ(recorder.last("EVT_COPY_CHAT_TEXT").asString(), "加油");
}

TEST_F(Chat, PhrasesAndTextsGoToTheSpeakersSeatBubble) {
  show(ChatShowLayer::create());
  presetChat(Other, 0);
  customChat({Me, "大家好", Unset});
  wait(0.5f);
  EXPECT_TRUE(shows(config::getChatText(0)));
  EXPECT_TRUE(shows("大家好"));
}

TEST_F(Chat, ASpeakerWhoseIdOutgrowsAnIntIsFoundByItsLowBits) {
  // The low 32 bits are 5000000005 - 4294967296 = 705032709, which is what arrives as the userid
  // and must be matched to the full id.
  constexpr uint64_t BigId = 5'000'000'005;
  app->userModel->addTableUser(BigId, 5, 0);
  app->gameTableModel->updateUserSeated(BigId, 5);
  show(ChatShowLayer::create());
  // The channel sends the low 32 bits of the id.
  send("SHOW_PRESET_CHAT", ValueMap{{"userid", static_cast<int>(static_cast<uint32_t>(BigId))}, {"msgid", 2}});
  wait(0.5f);
  EXPECT_TRUE(shows(config::getChatText(2)));
}

TEST_F(Chat, ChatsThatNoSeatCanShowAreIgnored) {
  show(ChatShowLayer::create());
  presetChat(9999, 0);      // Not at the table.
  presetChat(Other, 25);    // The reserved phrase.
  presetChat(Other, 3021);  // Between the faces.
  customChat({9999, "谁在说话", Unset});
  // Gives a bubble or face time to appear, so that the empty dump means the chats were ignored and
  // not merely late.
  wait(0.5f);
  EXPECT_EQ(dump(), "");
}

TEST_F(Chat, AFacePlaysTwoSecondsAndASecondOneRestartsIt) {
  show(ChatShowLayer::create());
  presetChat(Other, 3009);
  wait(1.5f);
  // The first face would end at 2 seconds. Restarted at 1.5 it lasts to 3.5, so it is still seen
  // at 2.5 and gone at 3.6.
  presetChat(Other, 3009);
  wait(1);
  // Any of the five frames will do, since the one on show depends on the moment.
  EXPECT_TRUE(sees("exps/3009/10001.png") || sees("exps/3009/10002.png") || sees("exps/3009/10003.png") ||
              sees("exps/3009/10004.png") || sees("exps/3009/10005.png"));
  wait(1.1f);
  EXPECT_EQ(dump(), "");
}

TEST_F(Chat, TheLobbySeatsSpeakOnlyForWhoSitsThere) {
  show(SeatChatLayer::create());
  RefPtr<RoleVO> seated = RoleVO::create(4, Other);
  send("SHOW_SEAT", seated.get());
  // Nobody with this id has been seated, so the lobby must stay empty although seat 4 is taken.
  send("SHOW_SEAT_CHAT", ValueMap{{"userid", int64_t{9999}}, {"msgid", 1}});
  wait(0.5f);
  EXPECT_EQ(dump(), "");
  send("SHOW_SEAT_CHAT", ValueMap{{"userid", int64_t{Other}}, {"msgid", 1}});
  wait(0.5f);
  EXPECT_TRUE(shows(config::getChatText(1)));
  send("SHOW_USER_LEAVE", int64_t{Other});
  send("SHOW_SEAT_CHAT", ValueMap{{"userid", int64_t{Other}}, {"msgid", 3009}});
  wait(0.5f);
  EXPECT_FALSE(sees("exps/3009/10001.png"));
}

TEST_F(Chat, TheLobbySeatsMoveToTheTableWhenItStarts) {
  SeatChatLayer* layer = show(SeatChatLayer::create());
  send("SHOW_SEAT", RoleVO::create(4, Other));
  // The seats travel to their new places, so the position is read only after the move has had 0.6
  // seconds.
  send("SHOW_SEAT_MOVE");
  wait(0.6f);
  // My real seat is 2, so seat 4 sits two seats on.
  EXPECT_EQ(layer->children()[4]->position(), game::GameConfig::posRoles[2]);
}

// The chat window's tests run on a fixture that also starts the connection.
class ChatPanel : public Chat {
 protected:
  ChatPanel() { startConnection(); }
};

TEST_F(ChatPanel, APhraseClosesThePanelWhenTheTapEnds) {
  show(ChatAllLayer::create(true, true));
  tap(config::getChatText(0));
  EXPECT_TRUE(recorder.saw("CHAT_CLOSE"));
  EXPECT_FALSE(sees("常用语"));
}

TEST_F(ChatPanel, TheHornButtonFlipsBetweenChatAndHornsWhereChattingIsAllowed) {
  // The table's horn page lives for the whole run, and keeps what was typed in it last.
  screens::setHornPresetText("");
  ChatAllLayer* window = show(ChatAllLayer::create(false, true));
  EXPECT_TRUE(window->isChatInFront());
  send("HORN_CLICKED");
  // Were this click counted, the window would turn back and the chat would be in front again.
  send("HORN_CLICKED");  // During the flip: nothing more.
  wait(0.6f);
  EXPECT_FALSE(window->isChatInFront());
  EXPECT_TRUE(shows("请输入全服广播信息…"));
  // The horn page in front takes the typing.
  tap("请输入全服广播信息…");
  type("大家好");
  EXPECT_TRUE(shows("大家好"));
  send("HORN_CLICKED");
  wait(0.6f);
  EXPECT_TRUE(window->isChatInFront());
  EXPECT_FALSE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  send("HORN_CLOSE");
  EXPECT_EQ(window->parent(), nullptr);
}

TEST_F(ChatPanel, AskedForHornsTheWindowOpensOnTheHornPageAndItsHornTurnsToTheChat) {
  // The second argument asks for the page to open on: true for the chat, false for the horns.
  ChatAllLayer* window = show(ChatAllLayer::create(false, false));
  step();
  EXPECT_FALSE(window->isChatInFront());
  EXPECT_FALSE(sees("常用语"));
  send("HORN_CLICKED");
  wait(0.6f);
  EXPECT_TRUE(window->isChatInFront());
  EXPECT_TRUE(shows("常用语"));
}

// Where chatting is not allowed the horn page stays in front, and its horn button offers horns to buy.
TEST_F(ChatPanel, WithoutChattingTheHornPageStaysInFront) {
  app->gameModel->setAntiCheat(0, GameModel::NoChat);
  // The chat is asked for, but the mode set above overrules the request.
  ChatAllLayer* window = show(ChatAllLayer::create(false, true));
  step();
  EXPECT_FALSE(window->isChatInFront());
  send("HORN_CLICKED");
  wait(0.6f);
  EXPECT_FALSE(window->isChatInFront());
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  app->gameModel->resetAntiCheat();
}

TEST_F(ChatPanel, ChattingAgainWithinTenSecondsIsRefused) {
  ChatLayer* panel = show(ChatLayer::create(true));
  panel->sendChatMsg("", 3001, ChatLayer::kMsgTypeExp);
  EXPECT_EQ(recorder.count("CHAT_CLOSE"), 1);
  wait(3);
  // A different face is used, so the refusal comes from the pace and not from repeating a message.
  // The count staying at 1 shows that nothing was sent.
  panel->sendChatMsg("", 3002, ChatLayer::kMsgTypeExp);
  EXPECT_EQ(recorder.count("CHAT_CLOSE"), 1);
  EXPECT_TRUE(shows("聊天过于频繁请10秒后再试（成为会员聊天无限制）"));
  // A member face is not paced; a player who is no member is told what it takes.
  panel->sendChatMsg("", 4001, ChatLayer::kMsgTypeVipExp);
  wait(0.6f);
  EXPECT_TRUE(shows("成为会员，可免费使用"));
  EXPECT_EQ(recorder.count("CHAT_CLOSE"), 1);
}

TEST_F(ChatPanel, TheRecordTabShowsWhatWasSaid) {
  // Said before the panel exists, so the record has to fetch it from the model; the later line
  // arrives as an event while the tab is open.
  app->chatModel->chat(Other, "早上好", Unset);
  show(ChatLayer::create(false));
  EXPECT_FALSE(sees("8004 说:早上好"));
  tap("聊天记录");
  EXPECT_TRUE(shows("8004 说:早上好"));
  customChat({Me, "你好", Unset});
  EXPECT_TRUE(shows("你好"));
}

TEST_F(ChatPanel, WithTheChatShieldOnTheInputIsCoveredAndTheSettingsAreOneTapAway) {
  app->localStorageModel->setChatShield(true);
  show(ChatLayer::create(true));
  EXPECT_TRUE(shows("你已设置屏蔽世界喇叭/游戏聊天"));
  tap("切换设置>>");
  EXPECT_EQ(recorder.last("EVT_MENUOPT_CLICK").asInt(), 2);
  // With the input covered this tap must not reach a phrase and send it.
  tap("常用语");
  EXPECT_FALSE(recorder.saw("CHAT_CLOSE"));
}

TEST_F(ChatPanel, AnEmptyLineCannotBeSentAndTypedEmojiAreDropped) {
  show(ChatLayer::create(true));
  tap("发送");
  EXPECT_FALSE(recorder.saw("CHAT_CLOSE"));
  tap("请输入聊天信息......");
  type("好牌😀打得好");
  // Tapping elsewhere ends the typing, and by then the text is stored without the emoji.
  tap("常用语");
  EXPECT_EQ(app->chatModel->getMyLastChat(), "好牌打得好");
  tap("发送");
  EXPECT_TRUE(recorder.saw("CHAT_CLOSE"));
}

class ChatShots : public Chat, public testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam() can be used this early because googletest keeps the parameter in a static, set
  // before the fixture is built.
  ChatShots() : Chat(GetParam()) {}
};

// Each line and face said at the table shows by its speaker's head; the chat window's tabs, lines and input stand
// apart inside the window, and its record shows the lines said, the newest lowest.
TEST_P(ChatShots, LinesShowByTheirSpeakersAndTheWindowKeepsThemApart) {
  const std::string size = str_format("%dx%d", int(GetParam().width), int(GetParam().height));
  show(BackgroundLayer::create());
  show(ChatShowLayer::create());
  presetChat(8003, 3);
  presetChat(8005, 3018);
  customChat({Me, "这把稳了", Unset});
  presetChat(8000, 4013);
  wait(1);
  shot("chat_seats_" + size);
  EXPECT_TRUE(readable({"亲娘，还买3，赔大了", "这把稳了"}));
  // By the seats on the screen, mine first: 8003 sits one after me, 8005 three after, 8000 four after.
  const std::pair<const char*, int> said[] = {{"这把稳了", 0}, {"亲娘，还买3，赔大了", 1}};
  for (const auto& [text, seat] : said) EXPECT_EQ(nearestSeat(find(text)->worldBounds().center()), seat) << text;
  const std::pair<const char*, int> faces[] = {{"exps/3018/", 3}, {"exps/4013/", 4}};
  for (const auto& [face, seat] : faces) {
    std::vector<int> seats;
    for (const auto& sight : engine::inspection::sights()) {
      if (sight.description.picture.starts_with(face)) seats.push_back(nearestSeat(sight.box.center()));
    }
    // Comparing the whole list also proves that the face is drawn exactly once, not just that one
    // copy is in the right place.
    EXPECT_EQ(seats, std::vector<int>{seat}) << face;
  }
  app->chatModel->chat(8003, config::getChatText(3), 3);
  app->chatModel->chat(Me, "这把稳了", Unset);
  ChatAllLayer* window = show(ChatAllLayer::create(true, true));
  wait(0.5f);
  shot("chat_panel_" + size);
  // The horn's page lies behind the chat's, which covers its texts.
  EXPECT_TRUE(
      readable({"表情", "会员表情", "常用语", "聊天记录", "请输入聊天信息......", "发送", config::getChatText(3)},
               window->chatLayer()));
  tap("聊天记录");
  // The faces and the record have separate tabs, so choosing the member faces leaves the record
  // open for the check below.
  tap("会员表情");
  wait(0.5f);
  shot("chat_record_" + size);
  EXPECT_TRUE(readable({"8003 说:亲娘，还买3，赔大了", "这把稳了"}, window->chatLayer()));
  // y grows upwards, so the older line must reach higher than the newer one.
  EXPECT_GT(find("8003 说:亲娘，还买3，赔大了")->worldBounds().bottom(), find("这把稳了")->worldBounds().top());
  window->removeFromParent();
}

// A TEST_P runs only for the sizes listed here: a 4:3 window, a 16:9 one and a very wide one.
INSTANTIATE_TEST_SUITE_P(Sizes, ChatShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
