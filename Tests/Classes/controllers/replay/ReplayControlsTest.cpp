// What the player touches around a replay: the dialog for another player's number, which answers under its field, and
// the playback bar, some of whose buttons stand close together.
#include <string>
#include <vector>

#include "Engine/scene/Inspection.h"
#include "Tests/support/ControllerFixture.h"
#include "replay/VideoOptionLayer.h"
#include "replay/VideoOtherDialog.h"

namespace {

using engine::Rect;

bool overlap(const Rect& a, const Rect& b) {
  const Rect shared = a.intersection(b);
  return shared.size.width > 1 && shared.size.height > 1;
}

// The box of the one thing that shows the target.
Rect boxOf(const std::string& target) {
  const std::vector<engine::inspection::Sight> found = engine::inspection::find(target);
  return found.empty() ? Rect() : found.front().node->worldBounds();
}

class ReplayLookupTest : public ControllerFixture {};

TEST_F(ReplayLookupTest, TheAnswerToANumberStandsInTheDialogClearOfItsButtonAndGoesWithTheNumber) {
  show(VideoOtherDialog::create());
  wait(1);
  const Rect dialog = boxOf("bg/dg_bg.png");
  const Rect field = boxOf("login/bg_edit.png");
  // The button's whole picture, not only its caption.
  const Rect button = engine::inspection::find("立即查看").front().node->parent()->worldBounds();
  tap("立即查看");
  EXPECT_TRUE(shows("请输入录像编号"));
  EXPECT_EQ(requestCount("/get/playinfo/v2"), 0);

  tap("login/bg_edit.png");
  type("9_9_9");
  std::string endless;
  for (int n = 0; n < 30; ++n) endless += "这个录像暂时不能查看，";
  for (const std::string& reason : {std::string("没有找到这个录像"), endless}) {
    SCOPED_TRACE(reason.substr(0, 24));
    fail("/get/playinfo/v2", 1, reason);
    tap("立即查看");
    settleHttp();
    step(2);
    EXPECT_FALSE(sees("请输入录像编号"));
    ASSERT_TRUE(shows(reason.substr(0, 30)));
    const Rect answer = boxOf(reason.substr(0, 30));
    EXPECT_TRUE(inside(answer, dialog)) << dump();
    EXPECT_FALSE(overlap(answer, button)) << dump();
    EXPECT_FALSE(overlap(answer, field)) << dump();
  }
  // What was said of one number says nothing of the next, at once.
  tap("login/bg_edit.png");
  type("1");
  EXPECT_FALSE(sees("这个录像暂时不能查看"));

  // A number found whose file does not come is answered at the same place.
  succeed("/get/playinfo/v2", R"("playinfo": {"playbackid": "9_9_91", "url": ")" + server.url("/playback/9_9_91.dat") +
                                  R"("})");
  tap("立即查看");
  settleHttp();
  step(2);
  ASSERT_TRUE(shows("下载失败，请稍后再试！"));
  const Rect failed = boxOf("下载失败，请稍后再试！");
  EXPECT_TRUE(inside(failed, dialog) && !overlap(failed, button)) << dump();
}

class ReplayBarTest : public ViewFixture {};

// Each pair stands closer than two touch margins: a tap between them reaches the nearer alone, never the other, and
// never the one drawn later because it is drawn later.
TEST_F(ReplayBarTest, ATapBetweenTwoCloseButtonsReachesTheNearerAlone) {
  struct Pair {
    const char* left;
    const char* right;
    const char* leftSends;
    const char* rightSends;
  };
  const Pair pairs[] = {
      {"button/btn_close_card.png", "button/btn_video_result.png", "SHOW_TEST_DECK_VISIBLE", "EVT_PROCESS_RESULT"},
      {"button/btn_video_set.png", "button/btn_video_leave.png", "SHOW_GAME_DIALOG", "EVT_PROCESS_END"},
  };
  show(VideoOptionLayer::create());
  step(2);
  for (const Pair& pair : pairs) {
    const Rect left = boxOf(pair.left);
    const Rect right = boxOf(pair.right);
    ASSERT_GT(right.left(), left.right()) << pair.left << " and " << pair.right << " stand apart";
    const float room = right.left() - left.right();
    for (const float share : {0.2F, 0.4F, 0.6F, 0.8F}) {
      SCOPED_TRACE(testing::Message() << pair.left << " | " << pair.right << " at " << share);
      recorder.clear();
      tap(engine::Vec2{left.right() + share * room, left.center().y});
      EXPECT_EQ(recorder.saw(pair.leftSends), share < 0.5F);
      EXPECT_EQ(recorder.saw(pair.rightSends), share > 0.5F);
    }
  }
}

}  // namespace
