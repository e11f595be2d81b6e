/*
 * Throws animated props between table seats and works the panel that picks them. The first fixture
 * loads the armatures and starts throws directly by style, to check flight, landing and removal.
 * The picker fixture goes the other way: it sets stock and coins in the models, taps an icon and
 * reads the events that the recorder caught. Prop ids, picker positions and styles are three
 * separate numberings, and the first test pins how they map to each other.
 */
#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "game/GameConfig.h"
#include "models/shop/ShopModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Shop.h"
#include "records/TableEvents.h"
#include "table/BackgroundLayer.h"
#include "table/thrown/CIExpPanel.h"
#include "table/thrown/CIExpression.h"

namespace {

class Thrown : public TableFixture {
 protected:
  explicit Thrown(engine::Size size = {1280, 720}) : TableFixture(size) {
    // Each name stands for three files with one stem, such as intexp/rose.png, .plist and .xml;
    // they are loaded before a test body runs.
    for (const std::string name : {"thumb1", "bomb2", "slipper", "rose", "chook", "knife"}) {
      const std::string stem = "intexp/" + name;
      engine::armatures().load({stem + ".png", stem + ".plist", stem + ".xml"});
    }
  }

  // The style is the last number of the mapping, not a prop id, and both seats are indexes into
  // posRoles. The expression joins the scene before it executes, and it later takes itself off, so
  // a caller that looks at it after landing must hold its own reference.
  CIExpression* throwAt(int style, int from, int to) {
    CIExpression* expression = show(CIExpressionManager::sharedManager().getIExpression(style));
    expression->execute(game::GameConfig::posRoles[from], game::GameConfig::posRoles[to]);
    return expression;
  }
};

TEST_F(Thrown, EachPropHasItsStyleInThePickersOrder) {
  // Each pair is a prop id and its style, listed by picker position from 1. Position 4 is prop
  // 1005 with style 5, and position 5 is prop 1004 with style 4, so neither number can be worked
  // out from the position.
  const std::pair<int, int> order[] = {{1014, 6}, {1002, 2}, {1003, 3}, {1005, 5}, {1004, 4}, {1001, 1}};
  for (int position = 1; position <= 6; ++position) {
    EXPECT_EQ(CIntExpStyleFactory::create(position), order[position - 1]);
    EXPECT_EQ(CIntExpStyleFactory::getStyleByID(order[position - 1].first), order[position - 1].second);
  }
  // Positions just outside 1 to 6 fall back to the first prop, whereas an unknown id gives -1 and
  // an unknown style gives a null expression.
  EXPECT_EQ(CIntExpStyleFactory::create(0), order[0]);
  EXPECT_EQ(CIntExpStyleFactory::create(7), order[0]);
  EXPECT_EQ(CIntExpStyleFactory::getStyleByID(1006), -1);
  EXPECT_EQ(CIExpressionManager::sharedManager().getIExpression(7), nullptr);
}

TEST_F(Thrown, AThrowBetweenSeatsAboveEachOtherStillArcs) {
  const act::Bezier arc = CIExpression::moveWithParabola({300, 100}, {300, 500});
  // Both seats have x = 300, so a curve without a sideways pull would be a straight line. The
  // second control point is moved left by 250 scaled units, and its height comes to 100 + 275 +
  // 200 = 575, above the target's 500.
  EXPECT_FLOAT_EQ(arc.control2.x, 300 - 250 * win::scaleFit);
  EXPECT_FLOAT_EQ(arc.control2.y, 100 + 0.5f * (500 + 150 - 100) + 200);
  EXPECT_EQ(arc.end, engine::Vec2(300, 500));
}

TEST_F(Thrown, EveryKindLandsAndRemovesItself) {
  // Lead-in, flight and landing.
  const std::pair<int, float> lifetimes[] = {{1, 3.03f}, {2, 3.15f}, {3, 5.63f}, {4, 3.52f}, {5, 3.85f}, {6, 2.9f}};
  for (const auto& [style, seconds] : lifetimes) {
    // The reference keeps the object alive after it leaves the scene, so its parent can still be
    // asked for.
    RefPtr<CIExpression> expression = throwAt(style, 0, 3);
    // The two waits bracket the end of the life by a tenth of a second each way: style 6 must
    // still be there at 2.8 seconds and be gone at 3.0.
    wait(seconds - 0.1f);
    EXPECT_NE(expression->parent(), nullptr) << style;
    wait(0.2f);
    EXPECT_EQ(expression->parent(), nullptr) << style;
  }
}

TEST_F(Thrown, TenKnivesAtOnceAreTenExpressions) {
  for (int shot = 0; shot < 10; ++shot) throwAt(6, 1, 4);
  // One throw of this style lives 2.9 seconds, so all ten are present at 2 seconds and none at 3.
  wait(2);
  EXPECT_EQ(scene()->children().size(), 10u);
  wait(1);
  EXPECT_TRUE(scene()->children().empty());
}

class ThrownShots : public Thrown, public testing::WithParamInterface<engine::Size> {
 protected:
  ThrownShots() : Thrown(GetParam()) {}
};

// Three props in flight at once land each on its own target's head, inside the window; the picker's row of props
// shows the one held with its count and the others for sale.
TEST_P(ThrownShots, ThrowsLandOnTheirTargetsAndThePickerTellsWhatIsHeld) {
  const std::string size = str_format("%dx%d", int(GetParam().width), int(GetParam().height));
  show(BackgroundLayer::create());
  throwAt(4, 0, 3);
  throwAt(2, 1, 4);
  throwAt(5, 5, 2);
  // The pictures are taken 0.6 and 1.2 seconds after the throws. The shortest life among these
  // three styles is 3.15 seconds, so the landed props are still on the scene for the checks below.
  wait(0.6f);
  shot("throw_flying_" + size);
  wait(0.6f);
  shot("throw_landing_" + size);
  // The rose's bouquet, the bomb's soot and the chicken.
  const std::pair<const char*, int> landed[] = {
      {"intexp/rose/bouquet.png", 3}, {"intexp/bomb2/soot.png", 4}, {"intexp/chook/cock.png", 2}};
  for (const auto& [picture, seat] : landed) {
    const engine::Node* prop = find(picture);
    ASSERT_NE(prop, nullptr) << picture;
    // Being nearest to the right seat is not enough; the next check also wants the centre within
    // 40 scaled units of it.
    EXPECT_EQ(nearestSeat(prop->worldBounds().center()), seat) << picture;
    EXPECT_LT(prop->worldBounds().center().distanceTo(game::GameConfig::posRoles[seat]), 40 * win::scaleFit) << picture;
    EXPECT_TRUE(readable({picture}));
  }
  // Only this prop gets stock, which leaves four of the five visible ones with a buy label.
  app->propsDataModel->updatePropInfo(1004, 12);
  CIExpPanel* picker = show(CIExpPanel::create());
  place(picker).anchor(anchors::Center).at(win::center()).scale(win::scaleFit);
  picker->updateData();
  wait(0.1f);
  shot("throw_picker_" + size);
  EXPECT_TRUE(readable({"intexp/bg_exp_panel.png", "勾选（10连发），连发10次互动表情", "intexp/icons/1014.png",
                        "intexp/icons/1002.png", "intexp/icons/1003.png", "intexp/icons/1005.png"}));
  EXPECT_EQ(engine::inspection::find("购买").size(), 4u) << "the props not held, of the five that show";
  const engine::Node* count = find("12");
  ASSERT_NE(count, nullptr);
  EXPECT_NEAR(count->worldBounds().center().x, find("intexp/icons/1004.png")->worldBounds().center().x, 2)
      << "the count of the held prop stands under its picture";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThrownShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace

namespace {

class Picker : public Thrown {
 protected:
  Picker() {
    // The target is set on the class, not on a panel, so it holds for panels created later; the
    // throw event must carry this id.
    CIExpPanel::setTargetUserID(4242);
    app->userModel->setMyUserId(1);
  }

  CIExpPanel* open(int knives, bool tenInARow) {
    // Stock and shots per tap go into the model before updateData, which fills the panel from
    // them.
    app->propsDataModel->updatePropInfo(1014, knives);
    app->propsDataModel->setContinousTime(tenInARow ? 10 : 1);
    CIExpPanel* panel = show(CIExpPanel::create());
    panel->setPosition({320, 200});
    panel->updateData();
    return panel;
  }
};

TEST_F(Picker, AThrowNeedsStockForEveryShot) {
  // The reference is taken before any tap and read again after each one, so it follows the events
  // as they arrive.
  const std::vector<CIExpData>& throws = recorder.collect<CIExpData>("USE_INT_EXP");
  // Nine knives are one short of ten shots: nothing is thrown and the buy dialog is asked for
  // instead. The close notice goes out in this case as well as after a real throw.
  open(9, true);
  tap("intexp/icons/1014.png");
  EXPECT_TRUE(throws.empty());
  EXPECT_TRUE(recorder.saw("EVT_SHOW_BUY_DIALOG"));
  EXPECT_EQ(recorder.count("NTF_EXP_CLOSE_USER_INFO"), 1);

  open(1, false);
  tap("intexp/icons/1014.png");
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0].to_user_id, 4242u);
  EXPECT_EQ(throws[0].prop_id, 1014u);
  EXPECT_EQ(throws[0].prop_num, 1);
  EXPECT_EQ(recorder.count("NTF_EXP_CLOSE_USER_INFO"), 2);
}

TEST_F(Picker, NoStockReadsBuyAndTooFewCoinsGivesThePrompt) {
  // One bomb costs 50 coins. The first tap comes before the user is given coins and brings the
  // prompt; with 80 coins the same tap offers the purchase.
  QVSHOPITEMINFO bombs{.type = 2, .buypropid = 1002, .costinfo = {{.cost = 50, .id = prop::Coins}}};
  app->shopModel->setShopConfig({.items = {bombs}});
  open(0, false);
  EXPECT_TRUE(shows("购买"));
  tap("intexp/icons/1002.png");
  EXPECT_EQ(recorder.last("NTF_MUTEX_PROMPT_DIALOG").asString(), "表情不够了，买点沐禾币可以兑换表情");
  app->userModel->updateMyCoin(80);
  const std::vector<BuyRequest>& offers = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
  tap("intexp/icons/1002.png");
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].item.buypropid, 1002);
  EXPECT_EQ(offers[0].position, 1);
}

TEST_F(Picker, TheTickSwitchesTenInARow) {
  open(20, false);
  tap("勾选（10连发），连发10次互动表情");
  EXPECT_EQ(app->propsDataModel->getContinousTime(), 10);
  EXPECT_TRUE(shows("icon/icon_select.png"));
}

}  // namespace
