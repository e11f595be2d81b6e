#include <gmock/gmock.h>

#include "Engine/scene/Placing.h"
#include "Tests/support/ViewFixture.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"
#include "table/online/menu/AmuletDoublePropButton.h"
#include "table/seats/HeadFrame.h"
#include "table/seats/RoleStatus.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/CloseButton.h"
#include "util/ModalLayer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// The check over arrangements made by hand, good and bad, at the window's size of 1280 x 720.
class OverlapsTest : public ViewFixture {
 protected:
  // What the check printed, or "passed".
  std::string check() {
    step();
    testing::internal::CaptureStdout();
    try {
      drive::checkOverlaps();
    } catch (const drive::Failure&) {
      return testing::internal::GetCapturedStdout();
    }
    testing::internal::GetCapturedStdout();
    return "passed";
  }

  // A line of the check that names both, in either order.
  static testing::Matcher<const std::string&> overlapOf(const std::string& a, const std::string& b) {
    return testing::ContainsRegex("overlap: [^\n]*(" + a + "[^\n]* and " + b + "|" + b + "[^\n]* and " + a + ")");
  }

  // A dialog's box, with its panel and its cross on the corner.
  struct Dialog {
    Node* box;
    MenuItem* cross;
  };
  Dialog dialog(Size size, Vec2 at) {
    Node* box = show(group(size));
    place(box).anchor(anchors::Center).at(at);
    framing::panel(box);
    return {box, framing::cross(box, nullptr)};
  }
};

TEST_F(OverlapsTest, APictureOfWordsOnAStripFailsAndACaptionOnItsPlatePasses) {
  Node* table = show(group({1280, 720}));
  Node* tips = show(group({1280, 720}));
  add(tips, sprite("txt/txt_unbeatable.png")).at(640, 300);
  Label* caption = add(tips, label("没有能管上的牌", 24)).at(640, 300).get();
  EXPECT_EQ(check(), "passed");

  Sprite* pass = add(table, sprite("txt/txt_pass.png")).at(640, 300).get();
  const std::string found = check();
  EXPECT_THAT(found, testing::ContainsRegex("overlap: txt/txt_unbeatable.png at 640,300 [0-9]+x56 and "
                                            "txt/txt_pass.png at 640,300"));
  EXPECT_THAT(found, HasSubstr("overlap: \"没有能管上的牌\" at 640,300 168x29 and txt/txt_pass.png"));

  // The same pictures apart, and the caption that sticks out past its plate.
  place(pass).at(640, 500);
  caption->setText("没有能管上的牌，没有能管上的牌，没有能管上的牌");
  EXPECT_THAT(check(), HasSubstr("overlap: \"没有能管上的牌，"));
}

TEST_F(OverlapsTest, ADialogsCrossPassesOnItsCornerAndFailsFarInOrBesideAnother) {
  const auto [box, cross] = dialog({600, 400}, {640, 360});
  EXPECT_EQ(check(), "passed");

  // 130 points in from the corner, as the shop's purchase question had it.
  const Vec2 corner = cross->position();
  cross->setPosition(corner - Vec2(130, 0));
  EXPECT_THAT(check(), HasSubstr("cross off its frame's corner: cross at 800,550"));
  // Away from its panel, on a picture of its own.
  cross->setPosition(corner + Vec2(200, 0));
  EXPECT_THAT(check(), HasSubstr("cross off its frame's corner: cross at "));

  // Over the window's top edge.
  cross->setPosition(corner);
  place(box).at(640, 540);
  EXPECT_THAT(check(), HasSubstr("off the window: button/btn_x.png"));

  // A second dialog without a shade over the first, its cross beside the first one's.
  place(box).at(640, 360);
  dialog({600, 400}, {640 - 70, 360});
  EXPECT_THAT(check(), HasSubstr("two crosses side by side"));
}

// What a dialog shows stands on its panel: a title may stand astride its top edge, but a badge or a line whose middle
// lies off the panel fails, as the relief's membership badge and its count of the day did.
TEST_F(OverlapsTest, ADialogsContentFailsOffItsPanelAndATitlePassesAstrideItsEdge) {
  const auto [box, cross] = dialog({600, 400}, {640, 360});
  add(box, sprite("txt/txt_pass.png")).at(300, 392);
  Label* line = add(box, label("今日剩余次数：4", 26)).at(300, 40).get();
  EXPECT_EQ(check(), "passed");

  place(line).at(300, -30);
  EXPECT_THAT(check(), HasSubstr("off its frame: \"今日剩余次数：4\" at 640,130"));
  place(line).at(300, 40);
  add(box, sprite("button/btn_entryvip.png")).at(640, 200);
  EXPECT_THAT(check(), HasSubstr("off its frame: button/btn_entryvip.png at 980,360"));
}

// A dialog dims what lies beneath it as the others do, so that the cross of a dialog beneath is under the shade; a
// page that covers the window with its ground may lay a clear one.
TEST_F(OverlapsTest, ADialogsShadeFailsLighterThanTheOthersUnlessItsPageCoversTheWindow) {
  auto* beneath = show(create<util::ModalLayer>());
  Node* under = add(beneath, group({600, 400})).anchor(anchors::Center).at(640, 360).get();
  framing::panel(under);
  framing::cross(under, nullptr);
  auto* over = show(create<util::ModalLayer>());
  over->initWithColor({0, 0, 0, 40});
  Node* box = add(over, group({600, 400})).anchor(anchors::Center).at(640 - 40, 360 - 40).get();
  framing::panel(box);
  framing::cross(box, nullptr);
  EXPECT_THAT(check(), HasSubstr("shade too light: util::ModalLayer under the cross at "));

  over->setFill(util::ModalLayer::Shade);
  EXPECT_EQ(check(), "passed");

  // A page over them, whose ground fills the window.
  auto* page = show(create<util::ModalLayer>());
  page->initWithColor({0, 0, 0, 0});
  add(page, nineSlice(framing::Panel, {1280, 720})).anchor(anchors::BottomLeft).at(0, 0);
  Node* pane = add(page, group({600, 400})).anchor(anchors::Center).at(640, 360).get();
  framing::panel(pane);
  framing::cross(pane, nullptr);
  EXPECT_EQ(check(), "passed");
}

// A seat's ready mark and nameplate carry words, as the stand-up tip does, and the timed props' strips stand for their
// buttons, greyed out or not: each fails where it lies on another thing, as the ready mark did on a nameplate and on a
// prop's strip. A seat's word mark lies on its own head.
TEST_F(OverlapsTest, ASeatsMarksTheStandUpTipAndThePropsStripsAreSigns) {
  Node* table = show(group({1280, 720}));
  add(table, sprite("status/sta_ready.png")).at(300, 300);
  add(table, sprite("bg/bg_tip_standup.png")).at(900, 300);
  Sprite* nameplate = add(table, sprite("icon/personalnameplate/nameplate_1101.png")).at(300, 500).get();
  Node* props = add(table, AmuletDoublePropButton::create()).at(850, 500).get();
  HeadFrame* head = add(table, make<HeadFrame>()).at(640, 200).get();
  add(head->inside(), HeadFrame::wordMark("空座"));
  EXPECT_EQ(check(), "passed");

  const struct {
    Vec2 nameplateAt;
    Vec2 propsAt;
    const char* one;
    const char* other;
  } cases[] = {
      {{340, 310}, {850, 500}, "status/sta_ready.png at 300,300", "icon/personalnameplate/nameplate_1101.png"},
      {{300, 500}, {850, 290}, "bg/bg_tip_standup.png at 900,300", "bg/bg_qdou.png"},
      {{300, 500}, {330, 290}, "status/sta_ready.png at 300,300", "bg/bg_qdou.png"},
  };
  for (const auto& [nameplateAt, propsAt, one, other] : cases) {
    SCOPED_TRACE(one);
    nameplate->setPosition(nameplateAt);
    props->setPosition(propsAt);
    EXPECT_THAT(check(), overlapOf(one, other));
  }
}

// The marks of the hand are signs, round ones: on the arc round a head their boxes' corners meet each other's and the
// head's, and a mark's number stands astride its edge, which passes; a mark on a nameplate, on another mark or on the
// head fails.
TEST_F(OverlapsTest, TheMarksOfTheHandAreRoundSigns) {
  Node* seat = show(group({1280, 720}));
  add(seat, make<HeadFrame>()).at(640, 360);
  RoleStatus* marks[2];
  const Vec2 arc[] = {{54, 53}, {76, 20}};
  for (int i = 0; i < 2; ++i) {
    marks[i] = add(seat, RoleStatus::create(i == 0 ? RoleStatus::Stifle : RoleStatus::Point))
                   .at(Vec2(640, 360) + arc[i])
                   .get();
    marks[i]->updateData(i + 1);
  }
  Sprite* nameplate = add(seat, sprite("icon/personalnameplate/nameplate_1101.png")).at(640, 560).get();
  EXPECT_EQ(check(), "passed");

  const struct {
    Vec2 markAt;
    Vec2 nameplateAt;
    const char* other;
  } cases[] = {
      {{694, 413}, {700, 420}, "icon/personalnameplate/nameplate_1101.png"},
      {{706, 390}, {640, 560}, "status/sta_point.png"},
      {{680, 370}, {640, 560}, "bg/head_default.png"},
  };
  for (const auto& [markAt, nameplateAt, other] : cases) {
    SCOPED_TRACE(other);
    marks[0]->setPosition(markAt);
    nameplate->setPosition(nameplateAt);
    EXPECT_THAT(check(), overlapOf("status/sta_stifle.png", other));
  }
}

// The natural point's sash lies turned across a corner of its seat's head, by design: it is compared by its turned
// rectangle, so that a mark in the corner of its upright box passes, and a nameplate or a mark on the sash fails.
TEST_F(OverlapsTest, ANaturalPointsSashIsComparedByItsTurnedOutline) {
  Node* seat = show(group({1280, 720}));
  add(seat, make<HeadFrame>()).at(640, 360);
  RoleStatus* sash = add(seat, RoleStatus::create(RoleStatus::NaturalPoint)).at(658, 390).rotation(45).get();
  sash->updateData(1);
  RoleStatus* degree = add(seat, RoleStatus::create(RoleStatus::DegreePoint)).at(705, 435).get();
  degree->updateData(1);
  Sprite* nameplate = add(seat, sprite("icon/personalnameplate/nameplate_1101.png")).at(640, 560).get();
  EXPECT_EQ(check(), "passed");

  nameplate->setPosition({675, 400});
  EXPECT_THAT(check(), overlapOf("status/sta_natural_point.png", "icon/personalnameplate/nameplate_1101.png"));
  nameplate->setPosition({640, 560});
  degree->setPosition({685, 368});
  EXPECT_THAT(check(), overlapOf("status/sta_natural_point.png", "bg/bg_degree_point.png"));
}

// Under a shade a cross may not stand beside the cross of the dialog over it either; one that is not drawn, as one that
// gave way, is not compared.
TEST_F(OverlapsTest, ACrossBesideADimmedOneFailsUnlessTheDimmedOneIsNotDrawn) {
  auto* beneath = show(create<util::ModalLayer>());
  Node* under = add(beneath, group({600, 400})).anchor(anchors::Center).at(640, 360).get();
  framing::panel(under);
  // Made as a cross that does not give way.
  MenuItem* dimmed = LabelButton::createClickedGrayButton(closing::CrossPicture, nullptr);
  add(under, menuAtOrigin({dimmed}));
  place(dimmed).at(600 - framing::CrossInset.x, 400 - framing::CrossInset.y);
  auto* over = show(create<util::ModalLayer>());
  over->init();
  Node* box = add(over, group({560, 380})).anchor(anchors::Center).at(640, 360).get();
  framing::panel(box);
  framing::cross(box, nullptr);
  EXPECT_THAT(check(), HasSubstr("a cross beside a dimmed one: at 910,540"));

  dimmed->setVisible(false);
  EXPECT_EQ(check(), "passed");
}

}  // namespace
