/*
 * Opens the tabbed views one after another at several screen sizes and compares the look of their
 * tab labels. Each row of a table gives a function that builds a view, the number of tabs it must
 * show and, where needed, an event to send after opening. The test shows the view, gathers the
 * visible labels that carry the shared face name, measures them and removes the view before the
 * next row. Some views take their tabs from the models, so their builders fill those models before
 * creating the view.
 */
#include "Tests/Classes/ui/TabbedDialogs.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "compete/CompeteLayer.h"
#include "compete/mobilefee/MobileFeeHelp.h"
#include "config/Props.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/account/usercenter/avatar/SetFaceDialog.h"
#include "features/activity/ActivityLayer.h"
#include "features/comeback/ReturnActivityLayer.h"
#include "features/exchange/ExchangeCenterLayer.h"
#include "features/family/FamilyLayer.h"
#include "features/family/welfare/FamilyWelfareDialog.h"
#include "features/mail/MailListLayer.h"
#include "features/rank/RankInfoLayer.h"
#include "features/rozaze/RozazeHistory.h"
#include "features/shop/purchase/BuyPropDialog.h"
#include "features/shop/scene/ShopLayer.h"
#include "features/welfare/tasks/TaskScene.h"
#include "models/rewards/ActivityModel.h"
#include "models/shop/ShopModel.h"
#include "privy/PrivyCreateDialog.h"
#include "ui/widgets/TabBanner.h"

namespace {

using engine::Label, engine::Node, engine::Rect;

// Walks the tree depth first, parents before children. A hidden node ends the walk of its whole
// branch, so tabs on a page that is not shown are not counted. A node must have both the shared
// name and the Label type to be taken; one with the name alone is passed over, though its children
// are still searched.
void collectFaces(Node* node, std::vector<Label*>& faces) {
  if (!node->isVisible()) return;
  if (node->name() == TabBanner::FaceName) {
    if (auto* face = dynamic_cast<Label*>(node)) faces.push_back(face);
  }
  for (Node* child : node->children()) collectFaces(child, faces);
}

// Fills the activity model with three groups, types 1 to 3, before the layer is created. Each
// group has its own title and stands for one of the three tabs the table expects, so a change in
// the number of groups needs a change there too.
Node* comeback() {
  QVRETURNCONFIG config;
  config.showstatus = 1;
  config.begintime = "2024-06-01 00:00:00";
  config.endtime = "2024-06-07 23:59:59";
  for (int type : {1, 2, 3}) {
    QVRETURNITEM group;
    group.tasktype = type;
    group.iteamtitle = type == 1 ? "七日登录" : type == 2 ? "回归任务" : "回归礼包";
    config.items.push_back(group);
  }
  app->activityModel->setReturnActivity(config);
  return ReturnActivityLayer::create();
}

// A prop that may be paid in coins or in beans, which the dialog offers as two tabs.
Node* purchase() {
  // The same item goes into the shop configuration and to the dialog, and the configuration is set
  // first. Its two cost entries give the two tabs.
  QVSHOPITEMINFO goods;
  goods.type = ShopModel::PropItem;
  goods.id = "prop_ticket";
  goods.name = "银票";
  goods.icon = prop::SilverTicket;
  goods.batchnum = 20;
  goods.costinfo = {{200, prop::Coins, 200}, {40000, prop::Beans, 40000}};
  app->shopModel->setShopConfig({1, "", {goods}});
  return BuyPropDialog::create(0, goods, 2);
}

// Selects a tab explicitly after creation, as the test demands exactly one current tab in every
// bar.
Node* tasks() {
  TaskScene* scene = TaskScene::create();
  scene->displayTagContent(TaskScene::GameTasks);
  return scene;
}

// A bar of tabs, how many tabs it shows, and the answer that it waits for before it marks one, if any.
struct Bar {
  const char* name;
  // Held as a function so that the view is built inside the running test, with its fixture in
  // place, and not when this namespace-level table is initialised.
  std::function<Node*()> open;
  size_t tabs;
  const char* answer = nullptr;
};

// The names serve only to identify a bar in failure messages. The tab counts are those under the
// state the builders and the fixture set up.
const Bar Bars[] = {
    {"shop", [] { return ShopLayer::create(); }, 4},
    {"exchange centre", [] { return ExchangeCenterLayer::create(); }, 3},
    {"tasks", tasks, 3},
    {"activity centre", [] { return ActivityLayer::create(); }, 2},
    {"family welfare", [] { return FamilyWelfareDialog::create(); }, 2},
    {"comeback", comeback, 3},
    {"ranks", [] { return RankingListLayer::create(1); }, 2},
    {"user centre", [] { return UserCenterLayer::create(0); }, 4},
    {"family", [] { return FamilyLayer::create(); }, 3},
    {"mail", [] { return MailListLayer::create(); }, 2},
    {"private room", [] { return PrivyCreateDialog::create(); }, 2},
    {"competitions", [] { return CompeteLayer::create(); }, 2, "NTF_MOBILEFEE_INFO_FINISH"},
    {"face picker", [] { return SetFaceDialog::create(SetFaceDialog::Common); }, 2},
    {"guess cards", guessCardsWithTabs, 2},
    {"prize wheel history", [] { return build<RozazeHistoryLayer>(); }, 2},
    {"daily match help", [] { return MobileFeeCutLayer::create(); }, 2},
    {"purchase currencies", purchase, 2},
};

// The screen size is the test parameter. It can go straight to the base constructor because
// GoogleTest sets the parameter before it constructs the fixture.
struct TabFaceTest : ViewFixture, testing::WithParamInterface<engine::Size> {
  TabFaceTest() : ViewFixture(GetParam()) {}
};

// Every bar of tabs shows the one face: the same text size, one line that keeps inside its tab, mint for the tabs
// that may be chosen and white for the one current tab.
TEST_P(TabFaceTest, EveryBarOfTabsShowsTheOneFace) {
  for (const Bar& bar : Bars) {
    Node* shown = show(bar.open());
    if (bar.answer) EventWrapper::dispatchEvent(bar.answer);
    // Gives the view a second to settle, after any answer has been sent, so that positions and
    // colours are read in their final state.
    wait(1);
    std::vector<Label*> faces;
    collectFaces(shown, faces);
    // An assertion, unlike the expectations below, ends the test for this screen size: with a
    // wrong number of faces, the bars after this one are not checked.
    ASSERT_EQ(faces.size(), bar.tabs) << bar.name;
    int current = 0;
    for (Label* face : faces) {
      EXPECT_EQ(face->fontSize(), TabBanner::FontSize) << bar.name << ": " << face->text();
      EXPECT_EQ(face->lineCount(), 1) << bar.name << ": " << face->text();
      const engine::Color color = face->textColor();
      EXPECT_TRUE(color == palette::Mint || color == engine::colors::White) << bar.name << ": " << face->text();
      if (color == engine::colors::White) ++current;
      const Rect tab = face->parent()->worldBounds();
      const Rect text = face->worldBounds();
      // Both boxes are upright rectangles in world coordinates, so two opposite corners inside the
      // tab mean that the whole text is inside. For this the face must be a direct child of its
      // tab.
      EXPECT_TRUE(tab.contains(text.origin) && tab.contains({text.right(), text.top()}))
          << bar.name << ": " << face->text();
    }
    EXPECT_EQ(current, 1) << bar.name;
    // The view goes before the next one is shown, so that the bars do not pile up on the screen.
    shown->removeFromParent();
    wait(0.1F);
  }
}

// The width to height ratios are about 1.33, 1.78 and 2.17, from a tablet shape to a long phone.
// The whole table runs once for each.
INSTANTIATE_TEST_SUITE_P(Shapes, TabFaceTest,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
