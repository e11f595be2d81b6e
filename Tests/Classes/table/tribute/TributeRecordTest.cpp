/*
 * Feeds tribute lines to the record layer through table events and checks what the panel writes,
 * when it writes it and how it lays it out. A line has a kind and a list of items, each with a
 * card or none and a text. Lines may arrive while the panel is open or closed, or be prepared
 * ahead, and the game result clears them. Tests read the outcome from the panel's line count and
 * from the text nodes, which hold one character each.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "records/Tribute.h"
#include "table/BackgroundLayer.h"
#include "table/tribute/TributePanel.h"

namespace {

class TributeRecords : public TableFixture {
 protected:
  explicit TributeRecords(engine::Size size = {1280, 720}) : TableFixture(size) {}

  // The event carries a pointer to the list. Most callers pass a temporary, which is gone once
  // this call's statement ends, so the pointer must not be used after that.
  static void record(const QVTRIBUTELIST& list) { send("SHOW_TRIBUTE_RECORD", &list); }

  // The start event goes out before the button is tapped, and the wait gives the panel time to
  // open.
  TributeLayer* openRecord() {
    TributeLayer* layer = show(TributeLayer::create());
    send("SHOW_START");
    tap("button/btn_tribute.png");
    wait(0.2f);
    return layer;
  }
};

TEST_F(TributeRecords, AHeadingIsBracketedAndACardShowsAfterItsText) {
  TributeLayer* layer = openRecord();
  record({QVTRIBUTELIST::Heading, {{QVTRIBUTECONTENT::NoCard, "进贡"}, {QVTRIBUTECONTENT::NoCard, "下家"}}});
  EXPECT_FALSE(sees("card/bg_card_tribute.png"));
  record({QVTRIBUTELIST::OurGain, {{53, "对家贡"}}});
  EXPECT_TRUE(shows("【"));
  EXPECT_TRUE(shows("】"));
  EXPECT_TRUE(shows("card/bg_card_tribute.png"));
  EXPECT_EQ(layer->panel()->lineCount(), 2);
  // Kind 7 is not a line the panel writes, so the record is dropped and the count stays at two.
  record({7, {{QVTRIBUTECONTENT::NoCard, "不是一行"}}});
  EXPECT_EQ(layer->panel()->lineCount(), 2);
}

TEST_F(TributeRecords, ALongLineWrapsAndTheThirteenthRowScrolls) {
  TributeLayer* layer = openRecord();
  const std::string longText = "对家向我进贡一张大王，我还了一张小三";
  record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, longText}}});
  // The count is of rows after wrapping, not of records: this text of 18 characters takes two. Ten
  // short lines bring it to 12, which still fits, and the next one makes the panel scroll.
  EXPECT_EQ(layer->panel()->lineCount(), 2);
  for (int i = 0; i < 10; ++i) record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "上家买3"}}});
  EXPECT_EQ(layer->panel()->lineCount(), 12);
  EXPECT_FALSE(layer->panel()->scrolls());
  record({QVTRIBUTELIST::OurLoss, {{QVTRIBUTECONTENT::NoCard, "我方烧牌"}}});
  EXPECT_TRUE(layer->panel()->scrolls());
}

TEST_F(TributeRecords, ATapOutsideClosesItAndTheResultClearsIt) {
  TributeLayer* layer = openRecord();
  record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "对家要头"}}});
  EXPECT_TRUE(layer->panel()->isOpen());
  tap(engine::Vec2{100, 600});
  wait(0.2f);
  EXPECT_FALSE(layer->panel()->isOpen());

  // The result both hides the layer and empties the panel. The next record brings the layer back
  // by itself and counts as line one, so nothing of the old round is left.
  send("SHOW_GAME_RESULT");
  EXPECT_FALSE(layer->isVisible());
  EXPECT_EQ(layer->panel()->lineCount(), 0);
  record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "新的一局"}}});
  EXPECT_TRUE(layer->isVisible());
  EXPECT_EQ(layer->panel()->lineCount(), 1);
}

TEST_F(TributeRecords, LinesThatComeWhileClosedAreWrittenOneAFrameAndAllWhenItOpens) {
  TributeLayer* layer = show(TributeLayer::create());
  send("SHOW_START");
  // Counts the label nodes under the layer. With one label to a character, this shows how much has
  // really been written, while lineCount tells only of rows.
  const auto texts = [layer] {
    int count = 0;
    layer->walk([&](engine::Node& node) { count += dynamic_cast<engine::Label*>(&node) != nullptr; });
    return count;
  };
  const int before = texts();
  for (const char* line : {"上家买3", "下家买4", "对家送3"})
    record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, line}}});
  // Recording on a closed panel creates no labels at once. One frame writes the first line of four
  // characters, and opening writes what still waits, 12 labels for the three lines.
  EXPECT_EQ(texts(), before);
  step();
  EXPECT_EQ(texts(), before + 4);
  tap("button/btn_tribute.png");
  EXPECT_EQ(texts(), before + 12);
  wait(0.2f);
  EXPECT_TRUE(layer->panel()->isOpen());
  EXPECT_EQ(layer->panel()->lineCount(), 3);
  // The newest line is the lowest.
  EXPECT_LT(find("对")->worldBounds().origin.y, find("下")->worldBounds().origin.y);

  tap(engine::Vec2{100, 600});
  wait(0.2f);
  // This line is still waiting when the result comes. Five frames later the labels are back at the
  // starting number, so clearing must drop waiting lines as well as written ones.
  record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "下家要头"}}});
  send("SHOW_GAME_RESULT");
  step(5);
  EXPECT_EQ(texts(), before);
}

// Lines made ahead are taken only by a line of the same words in the same colour; the others are made as they come.
TEST_F(TributeRecords, ALineMadeAheadIsTakenOnlyByTheSameLine) {
  TributeLayer* layer = openRecord();
  const QVTRIBUTELIST bought{QVTRIBUTELIST::OurGain, {{53, "我用"}, {1, "向下家买"}}};
  // The event passes a pointer to this vector, which lives to the end of the test, and its first
  // entry is recorded again below.
  const std::vector<QVTRIBUTELIST> ahead{{QVTRIBUTELIST::Heading, {{QVTRIBUTECONTENT::NoCard, "买3买4"}}}, bought};
  send("PREPARE_TRIBUTE_RECORD", &ahead);
  EXPECT_FALSE(sees("【")) << "made off the screen";

  record(ahead[0]);
  // The items equal those of the prepared line but the kind differs, and with it the colour. The
  // prepared line must be left for the matching record that follows.
  record({QVTRIBUTELIST::OurLoss, bought.items});
  EXPECT_TRUE(shows("【"));
  const auto* spent = dynamic_cast<const engine::Label*>(find("用"));
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->textColor(), engine::Color(255, 110, 100)) << "a loss is not written in the gain's colour";
  record(bought);
  EXPECT_EQ(layer->panel()->lineCount(), 3);
  // The loss holds the same character in another colour, so text and colour are both compared. A
  // single green one means that the gain was written once, not once ahead and once more on
  // arrival.
  int written = 0;
  layer->walk([&](engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    written += label && label->text() == "用" && label->textColor() == engine::Color(0, 255, 0);
  });
  EXPECT_EQ(written, 1);
}

class TributeShots : public TributeRecords, public testing::WithParamInterface<engine::Size> {
 protected:
  TributeShots() : TributeRecords(GetParam()) {}
};

// The record's lines stand inside its panel in the order told, the heading first, each one row with its cards in it.
TEST_P(TributeShots, LinesStandInOrderInsideThePanelWithTheirCards) {
  show(BackgroundLayer::create());
  openRecord();
  record({QVTRIBUTELIST::Heading, {{QVTRIBUTECONTENT::NoCard, "第1局"}, {QVTRIBUTECONTENT::NoCard, " 开始"}}});
  record({QVTRIBUTELIST::OurGain, {{QVTRIBUTECONTENT::NoCard, "上家向我进贡"}, {53, ""}}});
  record({QVTRIBUTELIST::OurLoss,
          {{QVTRIBUTECONTENT::NoCard, "我向对家进贡"}, {12, ""}, {QVTRIBUTECONTENT::NoCard, "，还"}, {3, ""}}});
  record({QVTRIBUTELIST::Other, {{QVTRIBUTECONTENT::NoCard, "下联买了一张"}, {1, ""}}});
  shot(str_format("tribute_record_%dx%d", int(GetParam().width), int(GetParam().height)));
  EXPECT_TRUE(readable({"bg/bg_tribute_panel.png", "【", "】"}));
  const engine::Rect panel = find("bg/bg_tribute_panel.png")->worldBounds();
  // A character that only its own line holds.
  std::vector<float> rows;
  for (const char* text : {"【", "上", "，", "联"}) rows.push_back(find(text)->worldBounds().center().y);
  // Heights grow upwards, so rows told from top to bottom must have falling centres.
  EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater<>())) << "top down in the order told";
  for (const auto& sight : engine::inspection::sights()) {
    const bool text = !sight.description.text.empty();
    // Whatever shows text is checked along with the card pictures; other pictures are passed over.
    if (!text && sight.description.picture != "card/bg_card_tribute.png") continue;
    EXPECT_TRUE(inside(sight.box, panel)) << sight.description.text << sight.description.picture;
    // Each centre must lie within 3 units of one of the four rows. A line that wrapped would put
    // characters on a fifth height and fail here.
    EXPECT_TRUE(std::ranges::any_of(rows, [&sight](float row) { return std::abs(sight.box.center().y - row) < 3; }))
        << sight.description.text << sight.description.picture << " at " << sight.box.center().y;
  }
  // The four lines name the cards 53, 12, 3 and 1, one picture for each.
  EXPECT_EQ(engine::inspection::find("card/bg_card_tribute.png").size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TributeShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
