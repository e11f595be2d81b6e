// The rules of a private table, as its "玩法" option opens them.
#include <gtest/gtest.h>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "hall/guide/PrivyInstruction.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "records/GameDialog.h"
#include "records/Privy.h"
#include "table/popups/MutexLayer.h"

namespace {

class PrivyRules : public ViewFixture {
 protected:
  // The size is a parameter so that the suite run on several screens can pass its own through.
  explicit PrivyRules(engine::Size size = {1280, 720}) : ViewFixture(size) {}

  // A table of a kind whose `count` rules are each chosen, escape allowed: count + 1 options in all.
  static void table(int kind, int count) {
    QVPLAYCONF play{.privytype = kind, .playtype = 1};
    std::vector<QVRULEDATA> chosen;
    for (int i = 0; i < count; ++i) {
      // Each rule has a single option of value 1, which the pair {i, 1} below chooses. Labels
      // count from 1 while rule ids count from 0, so rule 0 shows as 选项1.
      play.rules.push_back({.ruleid = i, .name = "规则", .options = {{1, str_format("选项%d", i + 1)}}});
      chosen.push_back({i, 1});
    }
    app->privyModel->setPlayConfig(play);
    app->privyModel->setRuleOptions(chosen);
    // This is the one option beyond `count`, shown as 可逃跑.
    app->privyModel->setEscape(true);
    app->privyModel->setCreaterNick("老张");
    app->roomModel->setCurrentRoom({.roomid = 9, .roomtype = 99, .playtype = 1, .base_point = 10, .totalgames = 8});
  }

  float leftOf(const std::string& text) {
    // A text that is not found gives -1, so a missing 选项2 makes the step between columns zero or
    // negative and fails the check on it.
    const Node* node = find(text);
    return node ? node->worldBounds().left() : -1;
  }
};

TEST_F(PrivyRules, TheSpectatorLineFollowsTheHandTheSeatsAndTheAllowance) {
  struct Case {
    bool running, full;
    int spectators;
    const char* text;
  };
  // Open, running and full each come with and without spectators; no case is both running and
  // full. The number of spectators appears in the text while the room is open or running, but not
  // when it is full.
  const Case cases[] = {
      {false, false, 3, "本房间可供3人进入观战"},
      {true, false, 3, "游戏已经开始，允许3人进入观战。"},
      {true, false, 0, "来晚了一步，游戏已经开始且不允许观战！"},
      {false, true, 2, "游戏人数已满，现在进入只能观战。"},
      {false, true, 0, "亲，房间人数已满，不能进入了！"},
      {false, false, 0, "本房间不允许观战游戏"},
  };
  for (const Case& known : cases) {
    EXPECT_EQ(PrivyInstruction::watchText(known.running, known.full, known.spectators), known.text);
  }
}

// Six options stand in three rows of two; seven in three rows of three, from further left.
TEST_F(PrivyRules, SevenOptionsTakeThreeColumns) {
  // Five rules and the escape option make six, in two columns, so 选项3 begins the second row. Six
  // rules make seven, in three columns, and 选项4 begins it.
  for (const auto& [rules, columns] : {std::pair{5, 2}, {6, 3}}) {
    table(kMoneyPrivyType, rules);
    RefPtr<Node> dialog = show(PrivyInstruction::create());
    wait(0.5f);
    EXPECT_TRUE(shows("老张的房间"));
    EXPECT_TRUE(shows("可逃跑"));
    const float first = leftOf("选项1");
    const float step = leftOf("选项2") - first;
    EXPECT_GT(step, 0) << rules;
    // The first option of the second row stands under the first.
    EXPECT_NEAR(leftOf(str_format("选项%d", columns + 1)), first, 1) << rules;
    // table() sets no spectator allowance, so the line refusing spectators is the one looked for.
    EXPECT_LT(leftOf("本房间不允许观战游戏"), first) << rules;
    if (columns == 3) shot("privy_rules");
    // The dialog goes before the next round, whose searches would otherwise meet the same texts
    // twice.
    dialog->removeFromParent();
  }
}

// Opened as the table opens it; the duel's scoring opens over it, and both stay.
TEST_F(PrivyRules, ADuelHasItsTwoLinesAndTheScoringButtonInsteadOfOptions) {
  table(kDuelPrivyType, 2);
  // The dialog comes by event here, not by create(), so the layer has to be showing before the
  // dispatch.
  show(MutexLayer::create());
  engine::events().dispatch("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::PrivyRules}, {"playtype", 1}});
  wait(0.5f);
  EXPECT_TRUE(shows("8局合计积分多的一方胜利"));
  EXPECT_TRUE(shows("胜方玩家分别赢取对家所有游戏豆"));
  // table() did choose two rules, so their absence comes from the duel's kind and not from an
  // empty list.
  EXPECT_FALSE(sees("选项1"));
  tap("计分说明>>");
  EXPECT_TRUE(recorder.saw("NTF_SHOW_DUELDETAILS"));
  wait(0.5f);
  EXPECT_TRUE(shows("生死局说明"));
  EXPECT_TRUE(sees("老张的房间"));
  shot("privy_rules_duel");
}

class PrivyRulesOnEveryScreen : public PrivyRules, public testing::WithParamInterface<engine::Size> {
 protected:
  PrivyRulesOnEveryScreen() : PrivyRules(GetParam()) {}
};

TEST_P(PrivyRulesOnEveryScreen, TheWholeDialogStaysOnScreen) {
  // Eight rules and the escape option make nine, the fullest dialog in these tests.
  table(kCardPrivyType, 8);
  show(PrivyInstruction::create());
  wait(0.5f);
  for (const char* text : {"老张的房间", "选项1", "可逃跑", "button/btn_x.png", "icon/icon_room_card.png"}) {
    const Node* node = find(text);
    // Stops the test at a missing item, as the lines below dereference the node.
    ASSERT_NE(node, nullptr) << text;
    const Rect box = node->worldBounds();
    EXPECT_GE(box.left(), 0) << text;
    EXPECT_GE(box.bottom(), 0) << text;
    EXPECT_LE(box.right(), GetParam().width) << text;
    EXPECT_LE(box.top(), GetParam().height) << text;
  }
  // The width alone names the picture, which works while no two sizes of the suite share one.
  shot(str_format("privy_rules_%.0f", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrivyRulesOnEveryScreen,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
