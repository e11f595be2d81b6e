/*
 * Tests the welfare task screens and the rules behind their rows. Helpers that turn counts and
 * progress into text or a bar share are called directly with plain numbers. The screen tests load
 * a model through app first, then create and show the scene or layer, wait for it to settle and
 * look up nodes by text or picture. What a tap does is read from the events that the recorder
 * collected. The free-bean tests mostly skip the screen and ask freebeans::shownRows() again after
 * each change of model.
 */
#include <algorithm>
#include <climits>

#include "Engine/widget/TableView.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "config/Settings.h"
#include "features/welfare/freebeans/GetMoneyInfo.h"
#include "features/welfare/freebeans/GetMoneyLayer.h"
#include "features/welfare/tasks/GameTaskCell.h"
#include "features/welfare/tasks/GameTaskLayer.h"
#include "features/welfare/tasks/TaskScene.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/rewards/TaskModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Stored.h"
#include "records/Task.h"

namespace {

// By default the task has nothing claimed (status 0). A reward is a pair of prop and count, so
// this one is 500 of prop 800; tests that care about the reward overwrite it.
TASKITEM taskOf(int id, int num, int total, int status = 0) {
  TASKITEM task;
  task.id = id;
  task.type = 1;
  task.desc = "每日对局";
  task.num = num;
  task.total = total;
  task.status = status;
  task.rewards = {{800, 500}};
  task.buttonname = "去完成";
  return task;
}

class TasksTest : public ViewFixture {
 protected:
  static std::vector<std::string> titles() {
    std::vector<std::string> shown;
    for (const GetMoneyInfo& row : freebeans::shownRows()) shown.push_back(row.title);
    return shown;
  }
  // A type with no row gives an empty GetMoneyInfo, so a missing row fails as a text mismatch
  // instead of reading past the end. The rows are kept in a local because the iterator points into
  // them.
  static GetMoneyInfo rowOf(int type) {
    const std::vector<GetMoneyInfo> rows = freebeans::shownRows();
    const auto row = std::ranges::find(rows, type, &GetMoneyInfo::type);
    return row == rows.end() ? GetMoneyInfo{} : *row;
  }
};

TEST_F(TasksTest, ARewardCountReadsInTenThousandsFromTenThousandAndAsMoneyAbove99999) {
  // 20000 is a whole number of ten thousands and drops its decimal, while 99999 is 9.9999, rounds
  // to 10.0 and keeps it.
  const struct {
    int64_t count;
    const char* text;
  } cases[] = {{800, "×800"}, {9999, "×9999"}, {15000, "×1.5万"}, {20000, "×2万"}, {99999, "×10.0万"}};
  for (const auto& c : cases) EXPECT_EQ(GameTaskCell::countText(c.count), c.text) << c.count;
  // From 100000 on, the wording belongs to config::getCalculateMoney, so the expectation is built
  // from it and only the × is spelled out here.
  EXPECT_EQ(GameTaskCell::countText(120000), "×" + config::getCalculateMoney(120000));
}

TEST_F(TasksTest, TheBarIsFullPastItsTargetEmptyAtNoneAndNeverBelowItsLeast) {
  EXPECT_EQ(GameTaskCell::fillShare(7, 5, 0.2F), 1.0F);
  EXPECT_EQ(GameTaskCell::fillShare(0, 5, 0.2F), 0.0F);
  // 1 of 100 would be a share of 0.01 and is raised to the least of 0.2. The least applies only
  // once there is some progress: 0 of 5 above stays at 0.
  EXPECT_EQ(GameTaskCell::fillShare(1, 100, 0.2F), 0.2F);
  EXPECT_FLOAT_EQ(GameTaskCell::fillShare(3, 5, 0.2F), 0.6F);
}

TEST_F(TasksTest, ARowGoesFromItsButtonToClaimingToTheDoneMark) {
  // One row for each state: 2 of 5 is unfinished, 5 of 5 with status 0 can be claimed, and 5 of 5
  // with status 1 is done.
  app->taskModel->setData({taskOf(1, 2, 5), taskOf(2, 5, 5), taskOf(3, 5, 5, 1)}, 0);
  TaskScene* scene = show(TaskScene::create());
  scene->displayTagContent(TaskScene::GameTasks);
  wait(0.5F);
  EXPECT_TRUE(shows("2/5"));
  EXPECT_TRUE(shows("task/taskDone.png"));
  // The reference is taken before the tap and read after it, so the claim shows up in the same
  // list.
  const std::vector<QVTASKDATA>& asked = recorder.collect<QVTASKDATA>("EVT_TASK");
  tap("领取奖励");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].kind, QVTASKDATA::kClaimGameTask);
  // The claim carries the id of the task, here the only row that is full but not yet claimed.
  EXPECT_EQ(asked[0].value.asInt(), 2);
  // A second finish of the shown tab rebuilds it and keeps it selected.
  app->taskModel->setData({taskOf(1, 2, 5), taskOf(2, 5, 5, 1), taskOf(3, 5, 5, 1)}, 0);
  EventWrapper::dispatchEvent("NTF_TASK_FINISH", 0);
  EXPECT_EQ(scene->selectedTab(), TaskScene::GameTasks);
  // Task 2 now has status 1 and task 1 is still short, so no row is left with a reward to claim.
  EXPECT_FALSE(shows("领取奖励"));
}

// The widest count of a reward stays inside its box.
TEST_F(TasksTest, ARewardsCountKeepsInsideItsBox) {
  TASKITEM task = taskOf(1, 0, 5);
  // 99999 reads as ×10.0万, one character longer than ×9999 or ×1.5万.
  task.rewards = {{prop::Beans, 99999}};
  app->taskModel->setData({task}, 0);
  TaskScene* scene = show(TaskScene::create());
  scene->displayTagContent(TaskScene::GameTasks);
  wait(0.5F);
  const engine::Node* count = find(GameTaskCell::countText(99999));
  ASSERT_TRUE(count && count->parent());
  const engine::Rect box = count->parent()->worldBounds();
  EXPECT_GE(count->worldBounds().left(), box.left());
  EXPECT_LE(count->worldBounds().right(), box.right());
}

// Down the list every count of a reward reads at one size, up to four figures and in 万 below 100000, and a line of
// extra information stands clear under the rewards.
TEST_F(TasksTest, TheRewardsReadAtOneSizeAboveTheirExtraLine) {
  std::vector<TASKITEM> tasks;
  for (const int beans : {500, 2000, 9999, 15000}) {
    TASKITEM task = taskOf(static_cast<int>(tasks.size()) + 1, 0, 5);
    task.rewards = {{prop::Beans, beans}};
    task.vippoint = 10;
    // The list is empty only on the first pass, so the first row alone gets the extra line.
    task.additionalinfo = tasks.empty() ? "会员专享" : "";
    tasks.push_back(task);
  }
  app->taskModel->setData(tasks, 0);
  TaskScene* scene = show(TaskScene::create());
  scene->displayTagContent(TaskScene::GameTasks);
  wait(0.5F);
  std::vector<const engine::Node*> counts;
  for (const char* text : {"×500", "×2000", "×9999", "×1.5万", "+10"}) {
    const engine::Node* count = find(text);
    ASSERT_TRUE(count) << text;
    counts.push_back(count);
  }
  // The size of the last entry, the +10 of the member points, is the measure for the others.
  for (const engine::Node* count : counts) {
    EXPECT_FLOAT_EQ(count->worldBounds().size.height, counts.back()->worldBounds().size.height)
        << count->describe().text;
  }
  const engine::Rect extra = find("会员专享")->worldBounds();
  // Each visible node with the box picture is checked, in all the rows, not just the one that has
  // the extra line.
  scene->walk([&](engine::Node& node) {
    if (node.describe().picture == "bg/bg_gray_round_rect.png" && node.isShown()) {
      EXPECT_FALSE(node.worldBounds().intersects(extra)) << "a reward's box at " << node.worldBounds().center().y;
    }
  });
}

TEST_F(TasksTest, OnlyANonMemberSeesTheMemberOffer) {
  // No member data has been set yet, so the player counts as a non-member.
  TaskScene* scene = show(TaskScene::create());
  scene->displayTagContent(TaskScene::MemberTasks);
  wait(0.5F);
  EXPECT_TRUE(shows("成为够级会员，立享更多任务奖励。"));
  // The list ends under the strip of the offer.
  float stripBottom = 0;
  float listTop = 0;
  // The picture alone does not single out the strip, so a node must also span the window. If none
  // matches, stripBottom stays 0 and the assertion below stops the test before the comparison
  // means nothing.
  scene->walk([&](engine::Node& node) {
    const engine::Rect box = node.worldBounds();
    if (node.describe().picture == "bg/bg_000000.png" && box.size.width >= win::width()) stripBottom = box.bottom();
    if (dynamic_cast<engine::TableView*>(&node)) listTop = box.top();
  });
  ASSERT_GT(stripBottom, 0);
  // World y grows upwards, so a list under the strip has its top at or below the strip's bottom;
  // half a unit allows for rounding.
  EXPECT_LE(listTop, stripBottom + 0.5F);
  tap(" 购买会员>");
  EXPECT_EQ(recorder.last("NTF_SHOW_SHOP").asInt(), 2);
  QVMEMBERINFO member;
  member.viplevel = 1;
  member.viptype = 2;
  app->memberModel->setMemberInfo(member);
  // The offer is looked for in a scene created after the member data was set.
  TaskScene* again = show(TaskScene::create());
  again->displayTagContent(TaskScene::MemberTasks);
  wait(0.5F);
  EXPECT_FALSE(shows("成为够级会员，立享更多任务奖励。"));
}

TEST_F(TasksTest, TheFreeBeanRowsFollowTheOffersAndThePlayer) {
  app->freeMoneyModel->setFreeMoneyInfo({});
  EXPECT_TRUE(titles().empty());

  ASSERT_TRUE(settings::set("account_level", "0"));
  // Each offer is an id, a status and an amount of beans. Offer 1001 feeds the upgrade row, 1002
  // the phone row and 1012 the magic bean.
  app->freeMoneyModel->setFreeMoneyInfo({{1001, 0, 5000}, {1002, 0, 3000}, {1012, 0, 0}});
  app->remoteModel->setLoginType(kGuestLogin);
  EXPECT_EQ(titles(), std::vector<std::string>{"升级账号"}) << "a guest upgrades; the magic bean at 0 is hidden";
  EXPECT_EQ(rowOf(freebeans::Upgrade).extra, "获赠5000豆");
  app->remoteModel->setLoginType(kCommonLogin);
  EXPECT_EQ(titles(), std::vector<std::string>{"绑定手机号"});
  // updateMyMobileNum takes no user id, so the own id and a user under that id have to be in place
  // before it.
  app->userModel->setMyUserId(41);
  app->userModel->addTableUser(41, 1, UserValueGroup::Player);
  app->userModel->updateMyMobileNum("13800000000");
  EXPECT_TRUE(titles().empty());

  // The cases follow a day: nothing charged yet (0), charged and ready to claim (2), claimed (1).
  // Only the last one loses the promise of beans.
  const struct {
    int status;
    const char* button;
    const char* extra;
    const char* desc;
  } charges[] = {{0, "去商城", "获赠3000豆", "今日充值任意金额"},
                 {2, "领取", "获赠3000豆", "今日充值任意金额"},
                 {1, "去商城", "", "今日已领取充值奖励！"}};
  for (const auto& charge : charges) {
    app->freeMoneyModel->setFreeMoneyInfo({{1006, charge.status, 3000}});
    const GetMoneyInfo row = rowOf(freebeans::Charge);
    EXPECT_EQ(row.buttonText, charge.button) << charge.status;
    EXPECT_EQ(row.extra, charge.extra) << charge.status;
    EXPECT_EQ(row.desc, charge.desc) << charge.status;
  }
  app->freeMoneyModel->setFreeMoneyInfo({{1012, 2, 0}});
  // Status 2 depends on the offer: the charge row offers a claim for it, while the magic bean is
  // finished.
  EXPECT_EQ(rowOf(freebeans::MagicBean).buttonText, "已完成");
}

TEST_F(TasksTest, TheChargeRowClaimsInPlaceOrOpensTheShopAndCloses) {
  app->freeMoneyModel->setFreeMoneyInfo({{1006, 2, 3000}});
  show(GetMoneyLayer::create());
  wait(0.5F);
  tap("领取");
  EXPECT_TRUE(recorder.saw("NTF_GET_CHARGEREWARD_MONEY"));
  // This has to be checked before the second half of the test, where the tap on the shop button
  // does send that event.
  EXPECT_FALSE(recorder.saw("NTF_TASK_FINISH"));
  app->freeMoneyModel->setFreeMoneyInfo({{1006, 0, 3000}});
  show(GetMoneyLayer::create());
  wait(0.5F);
  tap("去商城");
  EXPECT_EQ(recorder.last("NTF_SHOW_SHOP").asInt(), 0);
  EXPECT_EQ(recorder.last("NTF_TASK_FINISH").asInt(), 5);
}

}  // namespace

namespace {

TEST(GameTaskStrip, TheProgressNeverCountsBelowNothingLeft) {
  EXPECT_EQ(GameTaskLayer::progressText(2, 5), "，已完成2局，还差3局。");
  EXPECT_EQ(GameTaskLayer::progressText(5, 5), "，已完成。");
  EXPECT_EQ(GameTaskLayer::progressText(7, 5), "，已完成。");
  // What is left is 5 + 2147483648 = 2147483653, which does not fit in an int, so the subtraction
  // has to be done in a wider type.
  EXPECT_EQ(GameTaskLayer::progressText(INT_MIN, 5), "，已完成-2147483648局，还差2147483653局。");
}

}  // namespace
