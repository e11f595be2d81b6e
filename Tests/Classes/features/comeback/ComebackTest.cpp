/*
 * Tests the window for returning players: the order of tasks, the group rows with their dots,
 * claiming a reward, and following an unfinished task to its place. The ordering and row rules are
 * static functions checked on plain data. The window tests put a configuration into the model,
 * open the layer and tap its buttons; for a claim, the test then updates the model and sends the
 * notification, in that order, so that the refresh finds the new status.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/comeback/ReturnActivityLayer.h"
#include "features/comeback/ReturnTaskPanel.h"
#include "models/rewards/ActivityModel.h"
#include "records/InnerLink.h"

namespace {

QVRETURNTASKITEM task(int id, int status, const std::string& title = "任务") {
  QVRETURNTASKITEM item;
  item.taskid = id;
  item.rewardstatus = status;
  item.tasktitle = title;
  item.awards = {{800, 2000}};
  return item;
}

QVRETURNITEM groupOf(int type, std::vector<QVRETURNTASKITEM> tasks) {
  return {.tasktype = type, .iteamtitle = "组" + std::to_string(type), .tasks = std::move(tasks)};
}

std::vector<int> idsOf(const std::vector<QVRETURNTASKITEM>& tasks) {
  std::vector<int> ids;
  for (const QVRETURNTASKITEM& each : tasks) ids.push_back(each.taskid);
  return ids;
}

// Status 1 comes first, then 0, then 2. Tasks 2 and 4 share status 0 and keep their given order,
// and task 5 with status 7 is dropped.
TEST(ComebackOrder, ClaimableFirstThenUnfinishedThenClaimed) {
  const auto ordered = ReturnTaskPanel::getCurTaskList({task(1, 2), task(2, 0), task(3, 1), task(4, 0), task(5, 7)});
  EXPECT_EQ(idsOf(ordered), (std::vector<int>{3, 2, 4, 1})) << "an unknown status is left out";
}

TEST(ComebackOrder, ThePeriodShowsDaysWithoutLeadingZerosOrTime) {
  EXPECT_EQ(ReturnActivityLayer::getTimeDesc("2021-02-03 10:00:00"), "2021年2月3日");
}

// The selected index is passed by reference and corrected: 3 is out of range for two groups and
// becomes 0. A row gets its dot when its group has a claimable task, as group 2 has with status 1.
TEST(ComebackOrder, RowsMarkTheRememberedGroupOrTheFirstWhenThereAreFewer) {
  const std::vector<QVRETURNITEM> groups{groupOf(1, {task(101, 2)}), groupOf(2, {task(201, 1)})};
  int selected = 1;
  std::vector<QVRETURNMENUITEM> rows = ReturnActivityLayer::rowsOf(groups, selected);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(rows[1].selected);
  EXPECT_FALSE(rows[0].tipPoint);
  EXPECT_TRUE(rows[1].tipPoint);
  selected = 3;
  rows = ReturnActivityLayer::rowsOf(groups, selected);
  EXPECT_EQ(selected, 0);
  EXPECT_TRUE(rows[0].selected);
  EXPECT_TRUE(ReturnActivityLayer::rowsOf({}, selected).empty());
}

class ComebackTest : public ViewFixture {
 protected:
  // The configuration has to be in the model before the layer is created.
  ReturnActivityLayer* open(std::vector<QVRETURNITEM> groups) {
    QVRETURNCONFIG config;
    config.showstatus = 1;
    config.begintime = "2024-06-01 00:00:00";
    config.endtime = "2024-06-07 23:59:59";
    config.items = std::move(groups);
    app->activityModel->setReturnActivity(config);
    ReturnActivityLayer* layer = show(ReturnActivityLayer::create());
    wait(0.5F);
    return layer;
  }
};

TEST_F(ComebackTest, AClaimKeepsTheSecondGroupOpenAndItsDotGoes) {
  // Both groups start with a claimable task, so after the claim the dot must vanish from group 2
  // and remain on group 1.
  const std::vector<QVRETURNITEM> groups{groupOf(1, {task(101, 1)}),
                                         groupOf(2, {task(201, 1, "第1天"), task(202, 0, "第2天")})};
  ReturnActivityLayer* layer = open(groups);
  tap("组2");
  EXPECT_EQ(layer->selectedTaskType(), 2);
  tap("returnactivity/btn_return_receive.png");
  ASSERT_EQ(recorder.count("EVT_RETURN_ACTIVITY_REWARD"), 1);
  EXPECT_EQ(recorder.last("EVT_RETURN_ACTIVITY_REWARD")["tasktype"].asInt(), 2);
  EXPECT_EQ(recorder.last("EVT_RETURN_ACTIVITY_REWARD")["taskid"].asInt(), 201);

  // What the controller does on success.
  app->activityModel->setReturnActivityStatus(2, 201, comeback::Claimed);
  // Collecting starts before the dispatch below, and the reference lets the later checks see what
  // arrived since.
  const auto& rewards = recorder.collect<std::vector<QVPROPNUM>>("NTF_GET_REWARD");
  const std::vector<QVPROPNUM> granted{{800, 2000}};
  // The payload travels as a pointer, so the vector must outlive the dispatch.
  EventWrapper::dispatchEvent("NTF_UPDATE_RETURN", &granted);
  wait(0.1F);
  EXPECT_EQ(layer->selectedTaskType(), 2);
  EXPECT_FALSE(layer->rows()[1].tipPoint);
  EXPECT_TRUE(layer->rows()[0].tipPoint);
  ASSERT_EQ(rewards.size(), 1U);
  EXPECT_EQ(rewards[0][0].num, 2000);
  EXPECT_TRUE(sees("returnactivity/icon_return_receive.png"));
}

TEST_F(ComebackTest, AnUnfinishedTaskLeadsToItsPlaceAndClosesTheWindow) {
  // Bound by reference, so one list serves both halves: empty after the refused link, one entry
  // after the followed one.
  const auto& links = recorder.collect<QVINNERLINK>("EVT_INNER_LINK");
  QVRETURNTASKITEM tooNew = task(302, 0, "新任务");
  tooNew.contenttype = 3;
  tooNew.content = "28";
  ReturnActivityLayer* first = open({groupOf(3, {tooNew})});
  tap("returnactivity/btn_return_unfinish.png");
  EXPECT_TRUE(links.empty()) << "type 28 is too new for this version";
  EXPECT_TRUE(sees("您的游戏版本过低，请更新后再来吧"));
  EXPECT_TRUE(sees("回归有豪礼"));
  // Removes the first window, which the refused link left open, so that its button and title are
  // not found again in the second half.
  first->removeFromParent();

  QVRETURNTASKITEM play = task(301, 0, "完成对局");
  // With progress 1 of 3 the caption is made of several text nodes, hence the separate checks for
  // its beginning and its end.
  play.target = 3;
  play.progress = 1;
  play.contenttype = 3;
  play.content = "2";
  // The level must reach the link event unchanged, negative value included.
  play.fstlevel = -2;
  open({groupOf(3, {play})});
  EXPECT_TRUE(sees("完成对局（"));
  EXPECT_TRUE(sees("/3次）"));
  tap("returnactivity/btn_return_unfinish.png");
  ASSERT_EQ(links.size(), 1U);
  EXPECT_EQ(links[0].type, 2);
  EXPECT_EQ(links[0].fstlevel, -2);
  wait(0.1F);
  EXPECT_FALSE(sees("回归有豪礼"));
}

// Without groups there is nothing to select, so the gift pane must be missing, yet the window
// still opens and the back key closes it.
TEST_F(ComebackTest, TheBackKeyClosesTheWindowAndNoGroupLeavesThePaneEmpty) {
  open({});
  EXPECT_FALSE(sees("returnactivity/bg_return_gift.png"));
  press(engine::Key::Back);
  wait(0.1F);
  EXPECT_FALSE(sees("回归有豪礼"));
}

}  // namespace
