/*
 * Checks how rich text breaks into lines, with widths given in multiples of one measured character
 * so that the expected breaks follow from counting.
 */
#include "Engine/widget/RichText.h"

#include "Engine/scene/Placing.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

using RichTexts = StageFixture;

TEST_F(RichTexts, MeasureAsOneLineThenWrapTextsButNotNodes) {
  const float character = Label::measure("字", 20);
  const float line = Label::lineHeightOf(20);
  Node* badge = group({3 * character, 10});
  auto* rich = show(make<RichText>());
  rich->addText("一二三四五六七", colors::Red, 20);
  rich->addNode(badge);
  rich->addText("八", colors::White, 20);
  EXPECT_NEAR(rich->width(), 11 * character, 1);
  EXPECT_EQ(rich->height(), line);

  // Four characters fit in 4.5: 一二三四, then 五六七, as the badge of three no longer fits beside them,
  // then the badge with 八.
  place(rich).at(400, 400)->wrap({4.5 * character, 200}, 5);
  EXPECT_EQ(rich->lineCount(), 3);
  ASSERT_TRUE(sees("五六七"));
  EXPECT_EQ(find("五六七")->position(), Vec2(0, 200 - 2 * (line + 5)));
  EXPECT_EQ(badge->position(), Vec2(0, 200 - 3 * (line + 5)));

  // Too narrow for anything, so the eight characters and the badge take a line each.
  rich->wrap({1, 0});
  EXPECT_EQ(rich->lineCount(), 9);
}

TEST_F(RichTexts, ClosingPunctuationNeverBeginsALine) {
  const float character = Label::measure("字", 20);
  RichText* rich = show(make<RichText>());
  rich->addText("一二三四，五六", colors::White, 20);
  // 四 would fit on the first line, but moves down so that the comma does not begin the second.
  place(rich).at(400, 400)->wrap({4.5f * character, 0});
  ASSERT_EQ(rich->lineCount(), 2);
  EXPECT_TRUE(sees("一二三"));
  EXPECT_TRUE(sees("四，五六"));
}

}  // namespace
