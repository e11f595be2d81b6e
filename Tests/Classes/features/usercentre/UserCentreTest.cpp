/*
 * Checks the rules behind the user centre as plain functions and then the centre, its prop list
 * and the face picker in a running view. The pages read their figures from the user and props
 * models, so a test fills the model first and then opens the page or dispatches the event that
 * makes it refresh. No server answers here: a test plays the answer by dispatching the finished or
 * failed event itself.
 */
#include <cmath>
#include <limits>

#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/account/usercenter/avatar/SetFaceDialog.h"
#include "features/account/usercenter/credit/CreditGauge.h"
#include "features/account/usercenter/info/UserCenterNickButton.h"
#include "features/account/usercenter/props/PropsGrid.h"
#include "features/account/usercenter/props/UserPropLayer.h"
#include "features/account/usercenter/record/RecordDialogs.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"

namespace {

// Seven bounds make six bands. A band includes its upper bound and not its lower: 60 is still in
// band 0, 61 is the first score of band 1.
const std::vector<int> Bounds{0, 60, 80, 100, 120, 140, 200};

TEST(CreditGauge, TheBandAndTheStencilFollowTheScore) {
  struct Case {
    int score;
    std::vector<int> range;
    int band;
    float rotation;
    bool full;
  };
  // Each band spans 45 degrees, starting from -93, whatever its width in points. For 90, band 2
  // starts at -93 + 2 × 45 = -3 and covers 80 to 100, so half of it adds 22.5 and gives 19.5. The
  // last bound, 200, lands on -93 + 6 × 45 = 177. Scores at or below the first bound stay at -93.
  const Case cases[] = {
      {90, Bounds, 2, 19.5F, false},
      {60, Bounds, 0, -48, false},  // The top of the first band.
      {61, Bounds, 1, -48 + 45.0F / 20, false},
      {200, Bounds, 5, 177, false},
      // At or below the first bound.
      {60, {60, 80, 100, 120, 140, 160, 200}, 0, -93, false},
      {20, {60, 80, 100, 120, 140, 160, 200}, 0, -93, false},
      // Above the last.
      {201, Bounds, 5, 0, true},
  };
  for (const Case& c : cases) {
    const std::optional<CreditGauge> gauge = creditGaugeOf(c.score, c.range);
    ASSERT_TRUE(gauge) << c.score;
    EXPECT_EQ(gauge->band, c.band) << c.score;
    EXPECT_EQ(gauge->full, c.full) << c.score;
    // Above the last bound the gauge is simply full, and its rotation is left unchecked.
    if (!c.full) EXPECT_NEAR(gauge->rotation, c.rotation, 0.001) << c.score;
  }
  // A score of 0 has no gauge although it equals the first bound, and neither has an empty range;
  // callers must test the optional before using it.
  EXPECT_FALSE(creditGaugeOf(0, Bounds));
  EXPECT_FALSE(creditGaugeOf(90, {}));
  EXPECT_EQ(creditBands()[5].tip, "您信用极好，信用等级高将享受更多特权，请继续保持哦！");
}

// Despite its name the function returns whole percents: 2 of 3 is 66.7 and gives 67. A total of 0
// gives 0 instead of a division by zero.
TEST(RecordRates, AreWholePercentsRoundedHalfUpIn64Bits) {
  EXPECT_EQ(RecordDialog::correctTo2DecimalPlaces(1, 3), 33);
  EXPECT_EQ(RecordDialog::correctTo2DecimalPlaces(2, 3), 67);
  EXPECT_EQ(RecordDialog::correctTo2DecimalPlaces(1, 200), 1);  // 0.5 goes up.
  EXPECT_EQ(RecordDialog::correctTo2DecimalPlaces(5, 0), 0);
  EXPECT_EQ(RecordDialog::correctTo2DecimalPlaces(300'000, 400'000), 75);
}

TEST(NickButton, FollowsTheWaitAndTheCost) {
  struct Case {
    int wait;
    int cost;
    bool wechat;
    NickButton button;
  };
  // The wechat flag wins over both numbers, and a wait of 0 makes the change free whatever the
  // cost. During a wait the cost decides: above 0 it can be paid, 0 leaves no way, -1 marks a
  // punishment. A negative wait with a price is unchangeable too.
  const Case cases[] = {
      {0, 0, false, NickButton::Free},         {0, 20, false, NickButton::Free},
      {3600, 20, false, NickButton::Paid},     {3600, 0, false, NickButton::Unchangeable},
      {3600, -1, false, NickButton::Punished}, {-1, 20, false, NickButton::Unchangeable},
      {-1, -1, true, NickButton::WeChat},      {3600, 20, true, NickButton::WeChat},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nickButtonOf(c.wait, c.cost, c.wechat), c.button) << c.wait << " " << c.cost << " " << c.wechat;
  }
}

// The argument is the number of room cards held. The card is appended at the end, so the indices
// of the other 17 props do not move when it comes or goes.
TEST(PropsGrid, ShowsTheRoomCardOnlyWhileHeldAndCountsTheHoursOfTimedProps) {
  EXPECT_EQ(shownPropIds(0).size(), 17U);
  const std::vector<int> withCard = shownPropIds(1);
  ASSERT_EQ(withCard.size(), 18U);
  EXPECT_EQ(withCard.back(), prop::RoomCard);

  const auto timed = [](uint32_t seconds) {
    return propCellText({.id = prop::Amulet, .type = prop::Timed, .time_left = seconds});
  };
  // Hours are rounded down: 5400 seconds are an hour and a half and read as 1. Under 3600 a text
  // of its own replaces "0 hours", and 0 seconds differs from both.
  EXPECT_EQ(timed(5400), "1小时");
  EXPECT_EQ(timed(3599), "不足1小时");
  EXPECT_EQ(timed(0), "无计时");
  EXPECT_EQ(propCellText({.id = prop::Horn, .num = 3, .type = prop::Counted}), "×3");

  // A pane 380 wide at a fit of 1: five cells of 154 and the margin need 1162.
  EXPECT_EQ(propColumns(1161, 1, 380), 4);
  EXPECT_EQ(propColumns(1162, 1, 380), 5);
}

class UserCentreTest : public ViewFixture {
 protected:
  static constexpr uint64_t Me = 100001;

  UserCentreTest() {
    app->userModel->setMyUserId(Me);
    app->userModel->updateUserInfo({.id = Me, .nick = "小明"});
  }
  // The number of games is fixed at 4; a test varies the score and the escapes.
  void figures(int score, int escapes) {
    app->userModel->updateGameInfo({.id = Me, .score = score, .game = 4, .escape = escapes});
  }
  UserCenterLayer* open(int tab) { return show(UserCenterLayer::create(tab)); }
};

TEST_F(UserCentreTest, TheScoreFillsItsTrackAndNegativeScoresOfferTheClear) {
  figures(5, 0);  // 5 of the 10 that the first level needs.
  open(UserCenterLayer::InfoTab);
  wait(0.5F);
  const Node* fill = find("bg/fg_progress.png");
  ASSERT_TRUE(fill);
  // 5 of 10 points fill half of the track, so its full width is 300.
  EXPECT_FLOAT_EQ(fill->width(), 150);
  EXPECT_FALSE(sees(config::getPropIconFile(prop::NegativeScoreEraser)));
  EXPECT_FALSE(sees(config::getPropIconFile(prop::EscapeEraser)));

  // The first centre has to go, or the searches below would find its pictures instead of those of
  // the second.
  scene()->removeAllChildren();
  figures(-5, 2);
  open(UserCenterLayer::InfoTab);
  wait(0.5F);
  EXPECT_FALSE(sees("bg/fg_progress.png"));
  EXPECT_TRUE(sees(config::getPropIconFile(prop::NegativeScoreEraser)));
  EXPECT_TRUE(sees(config::getPropIconFile(prop::EscapeEraser)));
  EXPECT_TRUE(shows("2次"));
}

TEST_F(UserCentreTest, CopyPutsTheBareNumberOnTheClipboard) {
  open(UserCenterLayer::InfoTab);
  wait(0.5F);
  EXPECT_TRUE(shows("沐禾号：100001"));
  tap("复制");
  // Stops the test here if nothing was called, since back() on an empty list is undefined.
  ASSERT_FALSE(android.calls().empty());
  EXPECT_EQ(android.calls().back().method, "copyText");
  EXPECT_EQ(android.calls().back().arguments.at(0).asString(), "100001");
  EXPECT_TRUE(shows("沐禾号复制成功"));
}

TEST_F(UserCentreTest, OpensOnItsTabKeepsThePagesAndSlidesOutOnceForTwoBackKeys) {
  UserCenterLayer* centre = open(UserCenterLayer::PropTab);
  wait(0.5F);
  // No controller answers here; a failed request only lifts the overlay.
  EventWrapper::dispatchEvent("NTF_GET_INT_EXP_INFO_FAILED");
  EXPECT_EQ(centre->currentTab(), UserCenterLayer::PropTab);
  // The info page exists before its tab was ever opened but hangs in no parent; switching attaches
  // this same node rather than building a new one.
  const Node* info = centre->page(UserCenterLayer::InfoTab);
  ASSERT_TRUE(info);
  EXPECT_FALSE(info->parent());
  tap("我的信息");
  EXPECT_EQ(centre->currentTab(), UserCenterLayer::InfoTab);
  EXPECT_EQ(centre->page(UserCenterLayer::InfoTab), info);
  // The tab that is shown does not react.
  tap("我的信息");
  EXPECT_EQ(centre->currentTab(), UserCenterLayer::InfoTab);

  // The reference keeps the layer alive after it leaves the scene, so that its parent can still be
  // read at the end.
  RefPtr<UserCenterLayer> held = centre;
  press(engine::Key::Back);
  press(engine::Key::Back);
  // The slide is still under way after 0.2 seconds and over by 0.4. The second key, pressed during
  // it, must neither cut it short nor break it.
  wait(0.2F);
  EXPECT_TRUE(centre->parent());
  wait(0.2F);
  EXPECT_FALSE(centre->parent());
}

TEST_F(UserCentreTest, UsingUpTheSelectedRoomCardKeepsTheSelectionInTheGrid) {
  app->propsDataModel->setIntExpInfo({{.id = prop::RoomCard, .num = 1, .type = prop::Counted}});
  UserPropLayer* props = show(UserPropLayer::create());
  EventWrapper::dispatchEvent("NTF_GET_INT_EXP_INFO_FINISH");
  ASSERT_EQ(props->cells().size(), 18U);
  // Index 17 is the last of the 18 cells, the room card. When the card is used up that index no
  // longer exists, and the selection must move back to 16 rather than point past the end.
  props->propItemClick(17);
  EXPECT_TRUE(shows("房 卡"));
  app->propsDataModel->setIntExpInfo({});
  EventWrapper::dispatchEvent("NTF_GET_INT_EXP_INFO_FINISH");
  ASSERT_EQ(props->cells().size(), 17U);
  EXPECT_EQ(props->selected(), 16);
  EXPECT_TRUE(props->cells()[16]->isSelected());
}

// The pane shows the kick card's description each time as its first answer comes, wrapped inside the reel; the
// wrap of the time before must not pass for a short text.
TEST_F(UserCentreTest, ALongDescriptionWrapsInsideThePaneEachTimeItShows) {
  show(UserPropLayer::create());
  // The second round matters: it lays out a text that already carries the wrap of the first.
  for (int answer = 0; answer < 2; ++answer) {
    EventWrapper::dispatchEvent("NTF_GET_INT_EXP_INFO_FINISH");
    step();
    const Node* text = find("游戏开始前，可以将玩家请出房间");
    const Node* reel = find("bg/bg_green_reel.png");
    ASSERT_TRUE(text && reel) << answer;
    EXPECT_TRUE(inside(text->worldBounds(), reel->worldBounds())) << answer;
    // More than one and a half times the height of a single line means at least two lines.
    EXPECT_GT(text->height(), 1.5F * label("正", 26)->height()) << answer;
  }
}

// Left while its request is out, as when the centre slides away, the list takes the waiting overlay with it.
TEST_F(UserCentreTest, ThePropsLeftWhileTheyWaitTakeTheOverlayAlong) {
  UserPropLayer* props = show(UserPropLayer::create());
  // The list has sent its request and no answer has come, so the waiting overlay is up.
  step();
  EXPECT_TRUE(sees("bg/bg_loading.png"));
  props->removeFromParent();
  EventWrapper::dispatchEvent("NTF_GET_INT_EXP_INFO_FINISH");
  step();
  EXPECT_FALSE(sees("bg/bg_loading.png"));
}

class FacePickerLook : public ViewFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  // The parameter is the window size; the test framework sets it before the fixture is built, so
  // it can be read here already.
  FacePickerLook() : ViewFixture(GetParam()) {}
};

// The member tab's badge and the picker's close button at its top right lie inside the window.
TEST_P(FacePickerLook, ItsBadgeAndCloseButtonLieInTheWindow) {
  show(SetFaceDialog::create(SetFaceDialog::Common));
  step();
  const engine::Rect window{{0, 0}, GetParam()};
  int seen = 0;
  scene()->walk([&](Node& node) {
    const std::string picture = node.describe().picture;
    if (!node.isShown() || (picture != "icon/icon_face_VIP.png" && picture != "button/btn_x.png")) {
      return;
    }
    ++seen;
    const engine::Rect box = node.worldBounds();
    // Half a unit of slack on each side absorbs rounding in the scaled positions.
    EXPECT_TRUE(box.left() >= -0.5f && box.bottom() >= -0.5f && box.right() <= window.right() + 0.5f &&
                box.top() <= window.top() + 0.5f)
        << picture << " runs off the window at " << box.left() << "," << box.bottom() << " to " << box.right() << ","
        << box.top();
  });
  // Without this count the test would pass even if neither picture were found, as the checks above
  // run just for nodes that match.
  EXPECT_GE(seen, 2);
  shot(str_format("face_picker_%dx%d", int(GetParam().width), int(GetParam().height)));
}

// A 4:3 window, a 16:9 one and a longer 19.5:9 one, since a narrow and a wide window push the
// corner parts out at different edges.
INSTANTIATE_TEST_SUITE_P(Windows, FacePickerLook,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
