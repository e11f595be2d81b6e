#include "Tests/support/ViewFixture.h"

#include <cmath>

#include "Engine/scene/Inspection.h"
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
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/BrokeDialog.h"
#include "ui/widgets/CloseButton.h"

namespace {

// The crosses that show, or with `givenWay` also those that give way to a cross over them.
void collectCrosses(engine::Node* node, std::vector<engine::Node*>& crosses, bool givenWay = false) {
  if (node->name() == closing::CrossName && (node->isVisible() || givenWay)) crosses.push_back(node);
  if (!node->isVisible() && node->name() != closing::CrossName) return;
  for (engine::Node* child : node->children()) collectCrosses(child, crosses, givenWay);
}

engine::Node* crossOf(engine::Node* window) {
  std::vector<engine::Node*> crosses;
  collectCrosses(window, crosses, true);
  return crosses.size() == 1 ? crosses[0] : nullptr;
}

// No two crosses drawn on the scene, dimmed or not, stand within the distance of two side by side.
testing::AssertionResult crossesApart() {
  std::vector<engine::Rect> drawn;
  for (const engine::inspection::Sight& sight : engine::inspection::sights()) {
    if (sight.description.picture == closing::CrossPicture) drawn.push_back(sight.box);
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const engine::Vec2 apart = drawn[i].center() - drawn[j].center();
      if (std::hypot(apart.x, apart.y) < closing::CrossesApart * drawn[i].size.width)
        return testing::AssertionFailure() << "crosses at " << drawn[i].center().x << "," << drawn[i].center().y
                                           << " and " << drawn[j].center().x << "," << drawn[j].center().y;
    }
  }
  return testing::AssertionSuccess();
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

engine::Node* panelOf(engine::Node* window) {
  engine::Node* panel = nullptr;
  std::function<void(engine::Node*)> find = [&](engine::Node* node) {
    if (!panel && node->name() == framing::PanelName) panel = node;
    for (engine::Node* child : node->children()) find(child);
  };
  find(window);
  return panel;
}

// The window's one cross stands on its panel's top-right corner, a little inside.
testing::AssertionResult crossOnCorner(engine::Node* window) {
  std::vector<engine::Node*> crosses;
  collectCrosses(window, crosses, true);
  engine::Node* panel = panelOf(window);
  if (crosses.size() != 1 || !panel) return testing::AssertionFailure() << crosses.size() << " crosses, panel " << panel;
  const engine::Rect box = panel->worldBounds();
  const float unit = box.size.height / panel->size().height;
  const engine::Vec2 corner{box.right() - 10 * unit, box.top() - 10 * unit};
  const engine::Rect cross = crosses[0]->worldBounds();
  if (cross.contains(corner)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "cross at " << cross.center().x << "," << cross.center().y << ", corner at "
                                     << corner.x << "," << corner.y;
}

// A window opened over another keeps its cross on its own corner, as the one beneath does, once both have risen into
// place: the shade between them dims the cross beneath, which gives way where the cross over it would stand on or
// beside it, and shows again once the window over it is taken away, even without its closing animation.
TEST_P(CrossesTest, StackedWindowsKeepTheirCrossesOnTheirCorners) {
  for (const Stack& stack : Stacks) {
    engine::Node* beneath = show(stack.beneath());
    wait(1);
    engine::Node* above = show(stack.above());
    wait(1);
    // The relief wears a picture of its own in place of the shared panel.
    if (panelOf(beneath)) EXPECT_TRUE(crossOnCorner(beneath)) << stack.name;
    EXPECT_TRUE(crossOnCorner(above)) << stack.name;
    EXPECT_TRUE(crossesApart()) << stack.name;
    above->removeFromParent();
    ASSERT_TRUE(crossOf(beneath)) << stack.name;
    EXPECT_TRUE(crossOf(beneath)->isShown()) << stack.name;
    beneath->removeFromParent();
  }
}

// The bankrupt pack is about as large as the relief beneath it, so the relief's cross gives way to the pack's; once the
// pack closes on its cross, the relief's shows again.
TEST_P(CrossesTest, ACrossThatGaveWayShowsAgainWhenTheDialogOverItCloses) {
  engine::Node* relief = show(BrokeDialog::create({3000, 5, 1}));
  wait(1);
  const engine::RefPtr<engine::Node> pack = show(BrokenChargeDialog::create());
  wait(1);
  ASSERT_TRUE(crossOf(relief));
  EXPECT_FALSE(crossOf(relief)->isVisible());
  tap(crossOf(pack.get()));
  wait(1);
  EXPECT_FALSE(pack->isRunning());
  EXPECT_TRUE(crossOf(relief)->isShown());
  relief->removeFromParent();
}

// Three dialogs on one place: only the front one's cross shows. Each that goes gives the next its cross back, and a
// cross that left the scene while it gave way, as with its scene, comes back shown.
TEST_P(CrossesTest, AStackOfThreeShowsTheFrontCrossAlone) {
  engine::Node* holder = show(engine::group(win::sizeDevice));
  std::vector<engine::RefPtr<engine::Node>> dialogs;
  for (int i = 0; i < 3; ++i) {
    dialogs.emplace_back(build<BaseDialog>());
    holder->addChild(dialogs.back().get());
    wait(0.5F);
  }
  const auto shown = [&] {
    std::string marks;
    for (const auto& dialog : dialogs) marks += crossOf(dialog.get())->isVisible() ? 'x' : '.';
    return marks;
  };
  EXPECT_EQ(shown(), "..x");
  EXPECT_TRUE(crossesApart());
  dialogs[2]->removeFromParent();
  EXPECT_EQ(shown(), ".xx");
  holder->removeFromParent();
  EXPECT_EQ(shown(), "xxx");
  dialogs[0]->removeFromParent();
  show(dialogs[0].get());
  wait(0.5F);
  EXPECT_TRUE(crossOf(dialogs[0].get())->isShown());
}

// The bankrupt pack comes with a hand's result, with the day's relief beneath it, and stays over the settlement, which
// waits two seconds before it shows: the pack opens in that wait, or after it when the server is slow. Either way the
// settlement's cross keeps its corner, clear of the base score beside it, and so does the pack's.
TEST_P(CrossesTest, TheBankruptPackAndTheSettlementBeneathItKeepTheirCorners) {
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
    engine::Node* pack = BrokenChargeDialog::create();
    dialogs->addChild(pack, 4);
    wait(0.1F);
    dialogs->addChild(BrokeDialog::create({3000, 5, 1}));
    wait(3);
    ASSERT_TRUE(settlement->isVisible());
    std::vector<engine::Node*> crosses;
    collectCrosses(settlement, crosses, true);
    ASSERT_EQ(crosses.size(), 1U);
    engine::Node* baseScore = find("底分：100");
    ASSERT_TRUE(baseScore);
    EXPECT_FALSE(crosses[0]->worldBounds().intersects(baseScore->worldBounds()));
    EXPECT_TRUE(crossOnCorner(pack));
    dialogs->removeFromParent();
    settlement->removeFromParent();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrossesTest,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
