/*
 * Task lists and claims run through one event whose `kind` selects the action: 0 and 1 read the
 * ordinary list, 2 the member list, 3 and 4 claim from them, and 6 is forwarded without a list
 * request. A second event stands for a pushed task update and takes the quiet route, without begin
 * and finish notices. The tests check the notices, the requests and the task, user, member and
 * prop models. A claim's banner takes the task's name from a list read earlier, so the list must
 * be fetched first.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/rewards/TaskModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Task.h"

namespace {

constexpr const char* Tasks = "/task/info/v2";
constexpr const char* MemberTasks = "/task/vip/info";
constexpr const char* Reward = "/task/reward/v2";
constexpr const char* MemberReward = "/task/vip/reward";

constexpr const char* OneTask = R"("tasks": [{"id": 31, "type": 1, "desc": "玩三局", "status": 2}])";
// `reward` maps a prop id to the amount given, so this grants 300 beans and two of prop 1010. The
// task comes back with status 3, where the list above has 2.
constexpr const char* Granted = R"("tasks": [{"id": 31, "type": 1, "desc": "玩三局", "status": 3}],
    "vippoint": 40, "charmpoint": 9, "reward": {"800": 300, "1010": 2})";

class TaskControllerTest : public ControllerFixture {
 protected:
  TaskControllerTest() { app->userModel->updateMyQdou(1000); }

  void task(int kind, engine::Value value = {}) {
    // The event carries a pointer to this local, which is valid only until `send` returns.
    const QVTASKDATA data{kind, std::move(value)};
    send("EVT_TASK", &data);
  }
  void update(int kind, int id, const std::string& name = "") {
    QVTASKSUBDATA data{kind, id, {}};
    // The id goes in twice, once on the update and once in its profile. An empty name makes it a
    // task without a name.
    data.profile.id = id;
    data.profile.desc = name;
    send("EVT_TASK_UPDATE", &data);
  }
};

TEST_F(TaskControllerTest, EachListIsFetchedIntoItsOwnList) {
  struct Case {
    int kind;
    const char* path;
    int list;
  };
  const auto& shown = recorder.collect<QVTASKDATA>("NTF_SHOW_TASK");
  for (const auto& [kind, path, list] : {Case{0, Tasks, 0}, Case{1, Tasks, 0}, Case{2, MemberTasks, 2}}) {
    SCOPED_TRACE(kind);
    // Task 31 is in each reply, so the one stored by the previous pass has to go before this pass
    // can prove anything.
    app->taskModel->reset();
    recorder.clear();
    succeed(path, OneTask);
    task(kind);
    EXPECT_EQ(recorder.last("NTF_TASK_BEGIN").asInt(), kind);
    EXPECT_EQ(recorder.last("NTF_TASK_FINISH").asInt(), kind);
    EXPECT_EQ(app->taskModel->getTaskProfile(31, list).desc, "玩三局");
    EXPECT_EQ(shown.back().kind, kind);
  }
}

TEST_F(TaskControllerTest, AClaimGrantsTheRewardsAndNamesTheTask) {
  struct Case {
    int kind;
    const char* list;
    const char* reward;
    // Serves both as the kind that reads the list and as the number under which the model keeps
    // it.
    int selector;
  };
  for (const auto& [kind, list, reward, selector] :
       {Case{3, Tasks, Reward, 0}, Case{4, MemberTasks, MemberReward, 2}}) {
    SCOPED_TRACE(kind);
    // Puts the beans back, so that both passes end at 1000 + 300 = 1300.
    app->userModel->updateMyQdou(1000);
    succeed(list, OneTask);
    task(selector);
    recorder.clear();
    succeed(reward, Granted);
    task(kind, 31);
    EXPECT_EQ(sent(reward, "id"), "31");
    EXPECT_EQ(app->userModel->getMyGameInfo().money, 1300u);
    // Still 40 after the second claim, not 80: the points are a total that replaces the old one.
    EXPECT_EQ(app->memberModel->getMyMemberGrowingPoint(), 40);
    EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "恭喜获得【玩三局】任务奖励");
    EXPECT_EQ(app->taskModel->getTaskProfile(31, selector).status, 3);
    EXPECT_EQ(recorder.last("NTF_TASK_FINISH").asInt(), kind);
  }
  // The props do add up: two from each of the two claims.
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(1010), 4);
}

// No list was read and the reply holds only task 31, so nothing names task 77 and the banner
// leaves out the bracketed part.
TEST_F(TaskControllerTest, ATaskWithoutANameIsAwardedWithoutIt) {
  succeed(Reward, Granted);
  task(3, 77);
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "恭喜获得任务奖励");
}

// Code 5 raises the failed notice with the reason; -3 is reported as a common error instead. Kind
// 1 differs: its -3 is neither failed nor reported.
TEST_F(TaskControllerTest, RefusalsAndCommonErrorsByKind) {
  struct Case {
    int kind;
    const char* path;
    int code;
    bool failed;
    bool reported;
  };
  const Case cases[] = {{0, Tasks, 5, true, false},        {0, Tasks, -3, false, true},
                        {1, Tasks, 5, true, false},        {1, Tasks, -3, false, false},
                        {2, MemberTasks, -3, false, true}, {3, Reward, 5, true, false},
                        {4, MemberReward, -3, false, true}};
  const auto& failures = recorder.collect<QVTASKDATA>("NTF_TASK_FAILED");
  for (const auto& [kind, path, code, failed, reported] : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << " code " << code);
    recorder.clear();
    // Failures are counted from here, so those of earlier cases do not matter.
    const size_t before = failures.size();
    fail(path, code, "任务已过期");
    task(kind, 31);
    EXPECT_EQ(failures.size() > before, failed);
    if (failed) EXPECT_EQ(failures.back().value.asString(), "任务已过期");
    EXPECT_EQ(recorder.saw("EVT_COMMON_ERROR"), reported);
    EXPECT_FALSE(recorder.saw("EVT_SHOW_AWARD_ACTION"));
  }
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1000u);
}

TEST_F(TaskControllerTest, TheFreeBeanKindGoesToTheWelfarePage) {
  const auto& forwarded = recorder.collect<QVTASKDATA>("NTF_GET_FREE_MONEY");
  // The value 1 has to arrive unchanged in the forwarded notice.
  task(6, 1);
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(forwarded[0].value.asInt(), 1);
  EXPECT_EQ(requestCount(Tasks), 0);
}

// A pushed finished task is claimed quietly once its list shows it.
TEST_F(TaskControllerTest, AFinishedTaskIsClaimedQuietly) {
  succeed(Tasks, OneTask);
  succeed(Reward, Granted);
  // The update reads the list first. Task 31 is found there with status 2, and that leads to the
  // claim.
  update(0, 31);
  EXPECT_EQ(requestCount(Reward), 1);
  EXPECT_EQ(recorder.last("EVT_SHOW_AWARD_ACTION").asString(), "恭喜获得【玩三局】任务奖励");
  EXPECT_FALSE(recorder.saw("NTF_TASK_BEGIN"));
  EXPECT_FALSE(recorder.saw("NTF_TASK_FINISH"));
  EXPECT_EQ(app->userModel->getMyGameInfo().money, 1300u);

  // One that the list does not hold is not claimed.
  update(2, 99);
  EXPECT_EQ(requestCount(MemberTasks), 1);
  EXPECT_EQ(requestCount(MemberReward), 0);

  // A quiet claim of a task without a name shows no banner, and a quiet failure shows nothing.
  recorder.clear();
  update(4, 31);
  EXPECT_FALSE(recorder.saw("EVT_SHOW_AWARD_ACTION"));
  fail(Reward, -3);
  // Kind 3 claims directly. The task has a name this time, yet the -3 that a claim by hand would
  // report stays silent.
  update(3, 31, "玩三局");
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
}

}  // namespace
