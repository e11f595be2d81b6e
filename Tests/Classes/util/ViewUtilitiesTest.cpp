/*
 * Covers the small view helpers: window scaling, the modal layer, toasts, the opening effect, rich
 * text and background music. The scaling test needs no stage and feeds window sizes straight to
 * win::initialize. The others build nodes on the fixture's stage, let time pass with wait and then
 * look at positions, opacity or what is shown.
 */
#include "Engine/audio/Audio.h"
#include "Engine/widget/RichText.h"
#include "Tests/support/ViewFixture.h"
#include "util/EffectUtil.h"
#include "util/ModalLayer.h"
#include "util/MusicUtil.h"
#include "util/NodeUtil.h"
#include "util/PromptText.h"
#include "util/RichTextUtil.h"
#include "util/WindowUtil.h"

using namespace engine;
using util::MusicUtil;
using ViewUtilities = ViewFixture;

TEST(WindowUtil, FollowsTheWindowsShape) {
  struct Case {
    Size window;
    float fit, fitV2, extra, margin;
  };
  // The expected fit agrees with the smaller of width/1024 and height/768, and fitV2 with the
  // smaller of width/1280 and height/720: 1280x800 gives 800/768 and 1. At 2400x1080 a margin of
  // 120 on both sides leaves 2160, twice the height.
  const Case cases[] = {{{1024, 768}, 1, 0.8f, 1, 0},
                        {{1280, 800}, 800.f / 768, 1, 1, 0},
                        {{1920, 1080}, 1.40625f, 1.5f, 1.2f, 0},
                        {{2400, 1080}, 1.40625f, 1.5f, 1.2f, 120}};
  for (const auto& [window, fit, fitV2, extra, margin] : cases) {
    win::initialize(window);
    EXPECT_FLOAT_EQ(win::scaleFit, fit);
    EXPECT_FLOAT_EQ(win::scaleFitV2, fitV2);
    EXPECT_FLOAT_EQ(win::scaleExtra, extra);
    EXPECT_FLOAT_EQ(win::adaptX, margin);
    EXPECT_FLOAT_EQ(win::sizeAdapt.width, window.width - 2 * margin);
  }
}

TEST_F(ViewUtilities, AModalLayerKeepsTouchesFromWhatIsBeneath) {
  int touches = 0;
  // The handler returns true and so claims the touch; the count tells whether it was reached.
  show(group())->listenToTouches({.began = [&](const Touch&) { return ++touches > 0; }});
  auto* modal = show(create<util::ModalLayer>());
  tap(Vec2{5, 5});
  EXPECT_EQ(touches, 0);
  modal->removeFromParent();
  tap(Vec2{5, 5});
  EXPECT_EQ(touches, 1);
}

TEST_F(ViewUtilities, ANewToastReplacesTheLastAndStaysItsFullTime) {
  PromptText(scene(), 300, "好", 3);
  wait(3.3f);
  // The new toast must not inherit the old one's end: it is still opaque after 2.9 seconds and
  // gone after 3.6.
  PromptText(scene(), 300, "生成订单失败，请稍后再试。", 3);
  wait(2.9f);
  shot("toast");
  EXPECT_EQ(scene()->childCount(), 1);
  const Node* text = find("生成订单失败");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->opacity(), 255);
  EXPECT_FLOAT_EQ(text->parent()->width(), text->width() + 50);
  EXPECT_NEAR(text->worldBounds().center().x, 640, 0.1);
  wait(0.7f);
  EXPECT_FALSE(shows("生成订单失败"));

  PromptText(scene(), 300, "好", 3);
  EXPECT_TRUE(shows("好"));
  PromptTextClear(scene());
  EXPECT_FALSE(shows("好"));
}

TEST_F(ViewUtilities, TheOpeningEffectEndsWhereTheNodeStood) {
  Node* node = add(scene(), group()).at(100, 200).hidden();
  int done = 0;
  EffectUtil::doFadeInAndMoveAction(node, 0.3f, 147, 40, [&] { ++done; });
  // The node is moved down by 40 at once, from 200 to 160, and then rises back to where it stood.
  EXPECT_EQ(node->y(), 160);
  wait(1);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->position(), Vec2(100, 200));
  EXPECT_EQ(node->opacity(), 147);
  EXPECT_EQ(done, 1);
}

TEST_F(ViewUtilities, RichTextWrapsOnceItReachesTheWidth) {
  auto* text = make<RichText>();
  text->addText("无兄弟不够级", colors::White, 30);
  const Size line = text->size();
  EXPECT_EQ(RichTextUtil::setDimention(text, line.width + 1, 4), line);
  // Two lines at 0.6 of the width; the extra 12 is three times the spacing of 4.
  EXPECT_EQ(RichTextUtil::setDimention(text, line.width * 0.6f, 4), Size(line.width * 0.6f, 12 + 2 * line.height));
  EXPECT_EQ(text->lineCount(), 2);
}

TEST_F(ViewUtilities, MusicAskedForWhileOffStartsWhenSwitchedOn) {
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::PlayBackgroundMusic("music/sfx_click.mp3", true);
  // Resuming does not get round the switch, but the request is remembered for when it is turned
  // on.
  MusicUtil::ResumeBackgroundMusic();
  EXPECT_FALSE(audio::isMusicPlaying());
  MusicUtil::set_is_background_music_on(true);
  EXPECT_TRUE(audio::isMusicPlaying());

  // Stopping forgets the request, so switching off and on again stays silent.
  MusicUtil::StopBackgroundMusic();
  MusicUtil::set_is_background_music_on(false);
  MusicUtil::set_is_background_music_on(true);
  EXPECT_FALSE(audio::isMusicPlaying());
}
