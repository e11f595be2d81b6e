/*
 * Looks up a subset of the event map through the manager, without dispatching anything. Unlike a
 * comparison of whole route lists, it ignores the order within a row: it checks that the listed
 * events belong to the named controller and that their number equals that of its routes.
 */
#include "Tests/support/ControllerFixture.h"
#include "controllers/Controller.h"
#include "controllers/ControllerManager.h"

namespace {

struct Row {
  const char* controller;
  std::vector<std::string> events;
};

// The feature controllers' rows of the event map. A controller takes these events and no others.
const Row Map[] = {
    {"MemberController",
     {"EVT_GET_MEMBER_INFO", "EVT_GET_MEMBER_CONFIG", "EVT_GET_MEMBER_AWARD_INFO", "EVT_GET_MEMBER_EXPERIENCE",
      "EVT_GET_MEMBER_TRYOUT", "EVT_GET_MEMBER_TRYOUT_REWARD"}},
    {"MailController",
     {"EVT_MAIL_UPDATE_COUNT", "EVT_MAIL_UPDATE_LIST", "EVT_MAIL_DETAIL", "EVT_MAIL_ATTACH", "EVT_MAIL_READ_ALL",
      "EVT_MAIL_CLEAR_ALL", "EVT_MAIL_CEHCK_START", "EVT_MAIL_CEHCK_STOP"}},
    {"TaskController", {"EVT_TASK", "EVT_TASK_UPDATE"}},
    {"FreeMoneyController",
     {"NTF_GET_FREE_MONEY", "NTF_GET_FREEMONEY_SILENT", "NTF_GET_CHARGEREWARD_MONEY", "NTF_GET_SHAREREWARD_MONEY",
      "NTF_GET_SHAREREWARD_EXIT", "NTF_GET_GOODCOMMON_MONEY", "EVT_FREEMONEY_BROKE_REWARD", "EVT_BROKEN_INVITE"}},
    {"BrokenChargeController", {"NTF_GET_BROKEN_CHARGE_INFO"}},
    {"SignController", {"EVT_GET_SIGNINFO", "EVT_SIGN", "EVT_RESIGN"}},
};

using FeatureRoutesTest = ControllerFixture;

TEST_F(FeatureRoutesTest, EveryFeatureEventReachesItsController) {
  for (const Row& row : Map) {
    // Keeps the controller of the last event for the count below; it stays null if a row has no
    // events.
    const Controller* owner = nullptr;
    for (const std::string& event : row.events) {
      const Controller* controller = app->controllerManager->controllerOf(event);
      ASSERT_NE(controller, nullptr) << event;
      EXPECT_EQ(controller->name(), row.controller) << event;
      owner = controller;
    }
    ASSERT_NE(owner, nullptr);
    // With all listed names found, an equal count rules out further events, provided that a row
    // names none twice.
    EXPECT_EQ(owner->routes().size(), row.events.size()) << row.controller;
  }
}

}  // namespace
