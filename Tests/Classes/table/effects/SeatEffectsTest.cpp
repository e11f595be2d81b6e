/*
 * Checks the effects that belong to seats: burn smoke, charm changes, thrown expressions, the
 * family battle banner and flying chips. Effects are nodes that remove themselves after their
 * time, so the tests count children at chosen moments on both sides of the expected end. Events
 * that carry a struct pass its address, which means the layer must take what it needs during the
 * send.
 */
#include "Engine/animation/ParticleSystem.h"
#include "Tests/support/TableFixture.h"
#include "records/TableEvents.h"
#include "table/effects/AnimExpNode.h"
#include "table/effects/AnimRole.h"
#include "table/effects/ExpressionAnimation.h"
#include "table/thrown/CIExpression.h"

namespace {

class SeatEffects : public TableFixture {
 protected:
  static int childrenOf(const Node* node) { return static_cast<int>(node->children().size()); }
  int visibleCount(const std::string& picture) const {
    int count = 0;
    scene()->walk([&](Node& node) {
      if (node.isShown() && node.describe().picture == picture) ++count;
    });
    return count;
  }
};

TEST_F(SeatEffects, AFailedBurnSmokesAndClearsItself) {
  AnimRole* effects = show(AnimRole::create(2));
  place(effects).at(win::center());
  // Counts puffs by node type, since a particle system is told apart from the other nodes by the
  // cast.
  auto smoke = [effects] {
    int puffs = 0;
    effects->walk([&](Node& node) { puffs += dynamic_cast<engine::ParticleSystem*>(&node) != nullptr; });
    return puffs;
  };
  auto nodes = [effects] {
    int count = 0;
    effects->walk([&](Node&) { ++count; });
    return count;
  };
  effects->displayBurnAnim();
  effects->displayBurnFailAnim();
  wait(0.6f);
  EXPECT_EQ(smoke(), 1);
  wait(1.5f);
  effects->removeBurnAnim();
  EXPECT_EQ(nodes(), 3);  // The node and its two empty holders.
}

TEST_F(SeatEffects, ACharmChangeRisesWithItsSign) {
  ExpressionAnimation* layer = show(ExpressionAnimation::create());
  // A change of 0 shows nothing, which is why three events leave two children.
  for (const int change : {5, -5, 0}) {
    const CharmChange charm{win::center(), change};
    send("NTF_EXEC_CHARM", &charm);
  }
  wait(2.7f);
  EXPECT_TRUE(shows("+5"));
  EXPECT_TRUE(shows("-5"));
  EXPECT_EQ(childrenOf(layer), 2);
  wait(2);
  EXPECT_FALSE(shows("+5"));
}

TEST_F(SeatEffects, AnExpressionIsThrownAsOftenAsAskedAndGoesAfterTheLast) {
  ExpressionAnimation* layer = show(ExpressionAnimation::create());
  const auto [propId, style] = CIntExpStyleFactory::create(1);
  ASSERT_NE(style, -1);
  const EXPRESSION thrice{{100, 100}, {900, 600}, propId, 3};
  send("NTF_EXEC_EXPRESSION", &thrice);
  ASSERT_EQ(childrenOf(layer), 1);
  const auto* node = dynamic_cast<AnimExpNode*>(layer->children().front());
  ASSERT_NE(node, nullptr);
  // The first throw happens within the send itself; the other two follow within 0.45 seconds, and
  // no fourth may come.
  EXPECT_EQ(node->throwCount(), 1);
  wait(0.45f);
  EXPECT_EQ(node->throwCount(), 3);
  wait(0.5f);
  EXPECT_EQ(node->throwCount(), 3);
  shot("thrown");
  wait(3.2f);
  // At 4.15 seconds the node still stands, and by 4.65 it is gone: it waits for the last throw,
  // not the first.
  EXPECT_EQ(childrenOf(layer), 1);
  wait(0.5f);
  EXPECT_EQ(childrenOf(layer), 0);

  const EXPRESSION unknown{{100, 100}, {900, 600}, 123456, 1};
  send("NTF_EXEC_EXPRESSION", &unknown);
  // An unknown prop still gets its node, but an empty one, which must run out like the others.
  EXPECT_EQ(childrenOf(layer->children().front()), 0);
  wait(4.1f);
  EXPECT_EQ(childrenOf(layer), 0);
}

TEST_F(SeatEffects, ANewFamilyBattleReplacesTheOneShowing) {
  ExpressionAnimation* layer = show(ExpressionAnimation::create());
  send("NTF_FAMILY_BATTLE_BEGIN");
  wait(1);
  send("NTF_FAMILY_BATTLE_BEGIN");
  EXPECT_EQ(childrenOf(layer), 1);
  EXPECT_EQ(visibleCount("bg/bg_tip_black.png"), 1);
  // Now 3.5 seconds after the first banner but 2.5 after the second, by which time the replacement
  // has ended too.
  wait(2.5f);
  EXPECT_EQ(visibleCount("bg/bg_tip_black.png"), 0);
}

TEST_F(SeatEffects, MammonChipsFlyAndAreGone) {
  AnimMammon* layer = show(AnimMammon::create());
  send("NTF_MAMMON_DEPOSIT_UPDATE");
  // The chips are all made at once when the event arrives, so they are counted before any time
  // passes.
  EXPECT_EQ(childrenOf(layer), 11);
  wait(2);
  EXPECT_EQ(childrenOf(layer), 0);
}

}  // namespace
