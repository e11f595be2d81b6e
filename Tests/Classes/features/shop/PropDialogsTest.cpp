/*
 * Opens the prop dialogs in a running view, taps their buttons by caption and checks which events
 * reach the recorder. The fixture signs a player in, and a test sets that player's figures or a
 * model's flag before the tap, because the outcome depends on them. The recorder lives as long as
 * the test, so a test that opens several dialogs in a row clears it between them or compares
 * counts.
 */
#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/shop/props/PropDialogs.h"
#include "models/games/DozezModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"
#include "records/Task.h"
#include "ui/dialogs/questions/ComContentDialog.h"

namespace {

class PropDialogsTest : public ViewFixture {
 protected:
  PropDialogsTest() { app->userModel->setMyUserId(Me); }

  // Shows the dialog and lets half a second pass before the caller looks for captions or taps. The
  // template hands back the dialog's own type rather than a base class.
  template <class Dialog>
  Dialog* open(Dialog* dialog) {
    show(dialog);
    wait(0.5F);
    return dialog;
  }

  // Files the figures under the signed-in player's id; under another id the dialogs would not find
  // them for this player. Mind the order of the three integers: escapes, games, score, as in the
  // table of the bought clears below.
  void setFigures(int escape, int games, int score) {
    QVGAMEINFO game;
    game.id = Me;
    game.escape = escape;
    game.game = games;
    game.score = score;
    app->userModel->updateGameInfo(game);
  }

  static constexpr uint64_t Me = 7;
  EventRecorder recorder;
};

// What each prop's confirm button sends; props of no such use send nothing but still close.
TEST_F(PropDialogsTest, TheConfirmButtonSendsThePropsRequestAndCloses) {
  struct Case {
    int prop;
    const char* button;
    // The full list in the order of sending: a missing, extra or swapped event fails the
    // comparison.
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{prop::SignInCard, "确认", {"EVT_RESIGN"}},
        Case{prop::NegativeScoreEraser, "确认", {"EVT_USE_SCORECLEAR_PROP"}},
        Case{prop::EscapeEraser, "确认", {"EVT_USE_ESCAPECLEAR_PROP"}},
        Case{prop::DoubleScoreCard, "前往彩果乐", {"EVT_DOZEZ_CONFIG"}},
        Case{prop::Amulet, "前往彩果乐", {"EVT_DOZEZ_CONFIG"}}, Case{prop::Knife, "确认", {"EVT_DOZEZ_CONFIG"}},
        Case{prop::RecordEraser, "确认", {"NTF_TIP_TO_SHOW_GOOD_COMMON"}},
        Case{prop::RoomCard, "确认", {"NTF_SHOW_LEVEL"}},
        Case{prop::ExchangeTicket, "确认", {"EVT_TASK", "NTF_USERCENYER_REMOVE"}}, Case{prop::Horn, "确认", {}}}) {
    open(UsePropDialog::create("您的逃跑次数： 3", "确认使用吗？", c.prop));
    EXPECT_TRUE(shows("道具提示")) << c.prop;
    EXPECT_TRUE(shows("您的逃跑次数： 3")) << c.prop;
    // Cleared after the opening, so that events sent while the dialog came up do not count as the
    // button's.
    recorder.clear();
    tap(c.button);
    std::vector<std::string> sent;
    for (const std::string& name : recorder.names()) {
      // The recorder may hold names of other kinds too; the two prefixes pick out what is
      // compared.
      if (name.starts_with("EVT_") || name.starts_with("NTF_")) sent.push_back(name);
    }
    EXPECT_EQ(sent, c.events) << c.prop;
    EXPECT_FALSE(sees("道具提示")) << c.prop;
    // The name alone does not show the payload: the request for the board's configuration must
    // carry 1.
    if (recorder.saw("EVT_DOZEZ_CONFIG")) EXPECT_EQ(recorder.last("EVT_DOZEZ_CONFIG").asInt(), 1);
  }
}

TEST_F(PropDialogsTest, PayloadsOfTheRoomCardAndTheTicket) {
  // Asked for before the dialog opens and held by reference, so the task sent by the tap can be
  // read from the same list afterwards.
  const auto& tasks = recorder.collect<QVTASKDATA>("EVT_TASK");
  open(UsePropDialog::create("", "去做任务吗？", prop::ExchangeTicket));
  tap("确认");
  ASSERT_EQ(tasks.size(), 1U);
  EXPECT_EQ(tasks[0].kind, QVTASKDATA::kGameTasks);
  EXPECT_TRUE(tasks[0].value.asBool());

  open(UsePropDialog::create("", "去开桌吗？", prop::RoomCard));
  tap("确认");
  EXPECT_EQ(recorder.last("NTF_SHOW_LEVEL").asInt(), 99);
}

// With the board merely hidden, the button that otherwise asks for the configuration has to bring
// the board back without a new request. The flag is set before the tap and put back at the end.
TEST_F(PropDialogsTest, AHiddenDozezBoardIsShownAgainInsteadOfFetched) {
  app->dozezModel->setHidden(true);
  open(UsePropDialog::create("", "去试试运气吧。", prop::DoubleScoreCard));
  tap("前往彩果乐");
  EXPECT_TRUE(recorder.saw("NTF_OPEN_DOZEZ_LAYER"));
  EXPECT_FALSE(recorder.saw("EVT_DOZEZ_CONFIG"));
  app->dozezModel->setHidden(false);
}

// Only the second question's "确认清除" clears the record; cancelling the first sends nothing.
TEST_F(PropDialogsTest, TheRecordClearAsksTwice) {
  open(UsePropDialog::create("", "确认清零吗？", prop::RecordEraser));
  tap("取消");
  EXPECT_FALSE(sees("道具提示"));
  EXPECT_FALSE(recorder.saw("NTF_TIP_TO_SHOW_GOOD_COMMON"));

  const auto& questions = recorder.collect<COMMONCONTENT>("NTF_TIP_TO_SHOW_GOOD_COMMON");
  open(UsePropDialog::create("", "确认清零吗？", prop::RecordEraser));
  tap("确认");
  // The cancelled round sent no question, so the one counted here comes from the confirmed round.
  // Checking the size first also keeps questions[0] below from reading an empty list.
  ASSERT_EQ(questions.size(), 1U);
  EXPECT_FALSE(recorder.saw("EVT_USE_RECORDCLEAR_PROP"));
  // The test builds the second question itself from the content the event carried, so the tap on
  // its button also proves that this content leads to the clearing request.
  ComContentDialog* second = ComContentDialog::create(questions[0]);
  second->setContent();
  open(second);
  EXPECT_TRUE(shows("请再次确认，使用战绩清零擦后您的游戏胜"));
  tap("确认清除");
  EXPECT_TRUE(recorder.saw("EVT_USE_RECORDCLEAR_PROP"));
}

TEST_F(PropDialogsTest, OnlyAPauseKindPausesTheTimers) {
  for (const int kind : {1, 0, 2}) {
    // The recorder is not cleared between rounds, so the difference counts: kind 1 raises the
    // total from 0 to 1, while kinds 0 and 2 leave it at 1 although their dialogs close as well.
    const int before = recorder.count("EVT_PAUSE_PROP_TIME");
    open(StopPropTimeDialog::create(prop::Amulet, "护身符剩余：2天", "暂停后计时停止。", "每月可暂停一次", kind));
    EXPECT_TRUE(shows("每月可暂停一次"));
    tap("确认暂停");
    EXPECT_FALSE(sees("确认暂停"));
    EXPECT_EQ(recorder.count("EVT_PAUSE_PROP_TIME") - before, kind == 1 ? 1 : 0) << kind;
  }
  EXPECT_EQ(recorder.last("EVT_PAUSE_PROP_TIME").asInt(), prop::Amulet);
  open(StopPropTimeDialog::create(prop::Amulet, "", "", "", 1));
  tap("取消");
  // Still the one request from the loop: cancelling adds none, even for the kind that pauses.
  EXPECT_EQ(recorder.count("EVT_PAUSE_PROP_TIME"), 1);
}

// A clear bought with nothing to clear is refused on the spot; otherwise its configuration is asked for.
TEST_F(PropDialogsTest, UsingABoughtClearChecksTheFiguresFirst) {
  struct Case {
    int prop;
    int escape, games, score;
    const char* refusal;  // Null when the configuration is asked for.
  };
  // Each clear looks at its own figure and ignores the others: the escape clear is refused at 0
  // escapes although the score is -3, and the record clear is accepted with 4 games and no
  // escapes. A score of 0 counts as not negative, so the score clear is refused there and goes on
  // at -1.
  for (const Case& c : {Case{prop::EscapeEraser, 0, 5, -3, "你的逃跑次数为0 ，无法使用该道具。"},
                        Case{prop::EscapeEraser, 2, 5, 10, nullptr},
                        Case{prop::RecordEraser, 1, 0, -3, "你当前没有游戏记录，无法使用该道具。"},
                        Case{prop::RecordEraser, 0, 4, 10, nullptr},
                        Case{prop::NegativeScoreEraser, 1, 4, 0, "你的积分为正分，无法使用该道具。"},
                        Case{prop::NegativeScoreEraser, 0, 0, -1, nullptr}, Case{prop::Horn, 3, 3, -3, nullptr}}) {
    setFigures(c.escape, c.games, c.score);
    recorder.clear();
    open(TipToUseDialog::create({"提示", "您购买了一个道具", "要现在使用吗？", c.prop}));
    EXPECT_TRUE(shows("要现在使用吗？"));
    tap("立即使用");
    EXPECT_FALSE(sees("立即使用")) << c.prop;
    // The horn has no refusal and asks for nothing either, so a null refusal alone does not mean a
    // request.
    const bool asks = !c.refusal && c.prop != prop::Horn;
    EXPECT_EQ(recorder.count("EVT_GET_PROP_CONFIG"), asks ? 1 : 0) << c.prop;
    if (asks) EXPECT_EQ(recorder.last("EVT_GET_PROP_CONFIG").asInt(), c.prop);
    if (c.refusal) EXPECT_TRUE(shows(c.refusal)) << c.prop;
    wait(3.5F);
  }
}

}  // namespace
