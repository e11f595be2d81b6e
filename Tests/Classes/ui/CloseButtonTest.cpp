#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/exchange/ExchangeCodeDialog.h"
#include "features/family/shop/CopperExchange.h"
#include "features/family/shop/FamilyShopLayer.h"
#include "features/member/privileges/GetGiftBagDialog.h"
#include "features/member/trial/BecomeMember.h"
#include "features/member/trial/TryOutMember.h"
#include "features/shop/offers/ChargeOffers.h"
#include "features/welfare/sign/SignDialog.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "table/settlement/ResultLayer.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/BrokeDialog.h"
#include "ui/widgets/CloseButton.h"

namespace {

void collectCrosses(engine::Node* node, std::vector<engine::Node*>& crosses) {
  if (!node->isVisible()) return;
  if (node->name() == closing::CrossName) crosses.push_back(node);
  for (engine::Node* child : node->children()) collectCrosses(child, crosses);
}

struct Stack {
  const char* name;
  std::function<engine::Node*()> beneath;
  std::function<engine::Node*()> above;
};

const Stack Stacks[] = {
    {"exchange code over sign-in", [] { return SignDialog::create(); }, [] { return ExchangeCodeDialog::create(); }},
    {"copper over family shop", [] { return FamilyShopLayer::create(); },
     [] { return FamilyExchangeCopper::create(); }},
    // The gift bag and the sign-in put their rewards into a trial member's gold pig, whose tip opens it over them.
    {"gold pig over member gift bag", [] { return GetGiftBagDialog::create(); }, [] { return TryOutMember::create(); }},
    {"gold pig over sign-in", [] { return SignDialog::create(); }, [] { return TryOutMember::create(); }},
    // A hand that leaves a player broke brings the relief, and over it the bankrupt pack.
    {"bankrupt pack over relief",
     [] {
       return BrokeDialog::create({3000, 5, 1});
     },
     [] { return BrokenChargeDialog::create(); }},
    {"become member over member gift bag", [] { return GetGiftBagDialog::create(); },
     [] { return BecomeMember::create(); }},
};

struct CrossesTest : ViewFixture, testing::WithParamInterface<engine::Size> {
  CrossesTest() : ViewFixture(GetParam()) {}
};

// A window opened over another keeps its cross apart from the one beneath, once both have risen into place.
TEST_P(CrossesTest, StackedWindowsKeepTheirCrossesApart) {
  for (const Stack& stack : Stacks) {
    engine::Node* beneath = show(stack.beneath());
    wait(1);
    engine::Node* above = show(stack.above());
    wait(1);
    std::vector<engine::Node*> crosses;
    collectCrosses(scene(), crosses);
    ASSERT_EQ(crosses.size(), 2U) << stack.name;
    const engine::Rect first = crosses[0]->worldBounds();
    const engine::Rect second = crosses[1]->worldBounds();
    EXPECT_FALSE(first.intersects(second)) << stack.name;
    EXPECT_GT(first.size.width, 0) << stack.name;
    above->removeFromParent();
    beneath->removeFromParent();
  }
}

// A window that takes the place of another as it opens, as the identity form takes the register form's, keeps its
// cross in its corner: the window that leaves in that moment is no longer beneath it.
TEST_P(CrossesTest, AWindowThatReplacesAnotherKeepsItsCrossInItsCorner) {
  engine::Node* leaving = show(SignDialog::create());
  wait(1);
  engine::Node* replacing = show(SignDialog::create());
  leaving->removeFromParent();
  wait(1);
  std::vector<engine::Node*> crosses;
  collectCrosses(scene(), crosses);
  ASSERT_EQ(crosses.size(), 1U);
  engine::Node* panel = nullptr;
  std::function<void(engine::Node*)> find = [&](engine::Node* node) {
    if (node->name() == framing::PanelName) panel = node;
    for (engine::Node* child : node->children()) find(child);
  };
  find(replacing);
  ASSERT_TRUE(panel);
  const engine::Rect box = panel->worldBounds();
  const float unit = box.size.height / panel->size().height;
  EXPECT_TRUE(crosses[0]->worldBounds().contains({box.right() - 10 * unit, box.top() - 10 * unit}));
  replacing->removeFromParent();
}

// The bankrupt pack comes with a hand's result, with the day's relief beneath it, and stays over the settlement, which
// waits two seconds before it shows: the pack opens in that wait, or after it when the server is slow. Either way the
// settlement's cross keeps its corner, clear of the base score beside it, and the pack's steps aside along its top
// edge, clear of its title.
TEST_P(CrossesTest, TheBankruptPackStepsAsideFromTheSettlementBeneathIt) {
  app->gameModel->setOnlineGame(true);
  app->roomModel->setCurrentRoom({.roomtype = 2, .base_point = 100});
  ResultVO::Ranks ranks;
  for (int seat = 0; seat < SeatCount; ++seat) {
    ranks.push_back(
        ResultRankVO::create({.seat = seat, .rank = seat, .nickname = "电脑", .scoreTotal = 200 - 80 * seat}));
  }
  for (const float packAfter : {0.5F, 2.5F}) {
    SCOPED_TRACE(packAfter);
    engine::Node* settlement = show(
        ResultLayer::create(ResultVO::create(ranks, true, TeamResult::Lost, TeamResult::Won, ResultVO::Type::Final)));
    wait(packAfter);
    // The table's dialogs, where the pack lies above the relief.
    engine::Node* dialogs = show(engine::group(win::sizeDevice));
    dialogs->addChild(BrokenChargeDialog::create(), 4);
    wait(0.1F);
    dialogs->addChild(BrokeDialog::create({3000, 5, 1}));
    wait(3);
    ASSERT_TRUE(settlement->isVisible());
    std::vector<engine::Node*> crosses;
    collectCrosses(scene(), crosses);
    ASSERT_EQ(crosses.size(), 3U);
    const engine::Rect settlementCross = crosses[0]->worldBounds();
    const engine::Rect packCross = crosses[2]->worldBounds();
    EXPECT_FALSE(settlementCross.intersects(packCross));
    engine::Node* baseScore = find("底分：100");
    ASSERT_TRUE(baseScore);
    EXPECT_FALSE(settlementCross.intersects(baseScore->worldBounds()));
    // The ornament at the end of the pack's title.
    engine::Node* ornament = find("bg/bg_shape_right.png");
    ASSERT_TRUE(ornament);
    EXPECT_GT(packCross.left(), ornament->worldBounds().right());
    dialogs->removeFromParent();
    settlement->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrossesTest,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
