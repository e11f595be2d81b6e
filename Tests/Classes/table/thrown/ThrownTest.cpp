#include "Engine/animation/ArmatureLibrary.h"
#include "Tests/support/TableFixture.h"
#include "game/GameConfig.h"
#include "table/BackgroundLayer.h"
#include "table/thrown/CIExpression.h"

namespace {

class Thrown : public TableFixture {
 protected:
  explicit Thrown(engine::Size size = {1280, 720}) : TableFixture(size) {
    for (const std::string name : {"thumb1", "bomb2", "slipper", "rose", "chook", "knife"}) {
      const std::string stem = "intexp/" + name;
      engine::armatures().load({stem + ".png", stem + ".plist", stem + ".xml"});
    }
  }

  CIExpression* throwAt(int style, int from, int to) {
    CIExpression* expression = show(CIExpressionManager::sharedManager().getIExpression(style));
    expression->execute(game::GameConfig::posRoles[from], game::GameConfig::posRoles[to]);
    return expression;
  }
};

TEST_F(Thrown, EachPropHasItsStyleInThePickersOrder) {
  const std::pair<int, int> order[] = {{1014, 6}, {1002, 2}, {1003, 3}, {1005, 5}, {1004, 4}, {1001, 1}};
  for (int position = 1; position <= 6; ++position) {
    EXPECT_EQ(CIntExpStyleFactory::create(position), order[position - 1]);
    EXPECT_EQ(CIntExpStyleFactory::getStyleByID(order[position - 1].first), order[position - 1].second);
  }
  EXPECT_EQ(CIntExpStyleFactory::create(0), order[0]);
  EXPECT_EQ(CIntExpStyleFactory::create(7), order[0]);
  EXPECT_EQ(CIntExpStyleFactory::getStyleByID(1006), -1);
  EXPECT_EQ(CIExpressionManager::sharedManager().getIExpression(7), nullptr);
}

TEST_F(Thrown, AThrowBetweenSeatsAboveEachOtherStillArcs) {
  const act::Bezier arc = CIExpression::moveWithParabola({300, 100}, {300, 500});
  EXPECT_FLOAT_EQ(arc.control2.x, 300 - 250 * win::scaleFit);
  EXPECT_FLOAT_EQ(arc.control2.y, 100 + 0.5f * (500 + 150 - 100) + 200);
  EXPECT_EQ(arc.end, engine::Vec2(300, 500));
}

TEST_F(Thrown, EveryKindLandsAndRemovesItself) {
  // Lead-in, flight and landing.
  const std::pair<int, float> lifetimes[] = {{1, 3.03f}, {2, 3.15f}, {3, 5.63f}, {4, 3.52f}, {5, 3.85f}, {6, 2.9f}};
  for (const auto& [style, seconds] : lifetimes) {
    RefPtr<CIExpression> expression = throwAt(style, 0, 3);
    wait(seconds - 0.1f);
    EXPECT_NE(expression->parent(), nullptr) << style;
    wait(0.2f);
    EXPECT_EQ(expression->parent(), nullptr) << style;
  }
}

TEST_F(Thrown, TenKnivesAtOnceAreTenExpressions) {
  for (int shot = 0; shot < 10; ++shot) throwAt(6, 1, 4);
  wait(2);
  EXPECT_EQ(scene()->children().size(), 10u);
  wait(1);
  EXPECT_TRUE(scene()->children().empty());
}

class ThrownShots : public Thrown, public testing::WithParamInterface<engine::Size> {
 protected:
  ThrownShots() : Thrown(GetParam()) {}
};

TEST_P(ThrownShots, Screenshot) {
  const std::string size = str_format("%dx%d", int(GetParam().width), int(GetParam().height));
  show(BackgroundLayer::create());
  throwAt(4, 0, 3);
  throwAt(2, 1, 4);
  throwAt(5, 5, 2);
  wait(0.6f);
  shot("throw_flying_" + size);
  wait(0.6f);
  shot("throw_landing_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThrownShots,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
