/*
 * Sends menu tags through NTF_SHOW_MORE_MENU_RESULT and judges the outcome by the events the
 * recorder then holds. A table of tags is run once online and once offline, so both the feature's
 * own event and the login prompt, NTF_SHOW_FEEDBACK_DIALOG, are checked in both states. Two
 * further tests cover a refresh that ignores the online state and tags that lead nowhere.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Settings.h"
#include "models/session/RemoteModel.h"

namespace {

using NavPanelControllerTest = ControllerFixture;

// Each entry asks for its feature, and those that need the server ask a player who is offline to log in instead.
TEST_F(NavPanelControllerTest, EachEntryOpensItsFeatureWhereThePlayerMayUseIt) {
  struct Case {
    int tag;
    const char* event;
    bool needsOnline;
    bool controllerAsks = false;  // The feature's own controller asks a player who is offline to log in.
  };
  const Case cases[] = {
      {0, "EVT_GET_MOREGAME_INFO", true}, {2, "NTF_SHOW_SHOP", true},         {5, "EVT_FAMILY", false, true},
      {7, "NTF_SHOW_CONTACT_US", false},  {10, "NTF_SHOW_SET", false},        {11, "NTF_SHOW_HELP", false},
      {12, "EVT_GET_SIGNINFO", true},     {13, "EVT_MAIL_UPDATE_LIST", true},
  };
  settings::set("more_contact_way_level", "0");
  for (const bool online : {true, false}) {
    app->remoteModel->setOnline(online);
    for (const auto& [tag, event, needsOnline, controllerAsks] : cases) {
      SCOPED_TRACE(testing::Message() << "tag " << tag << (online ? " online" : " offline"));
      recorder.clear();
      dispatch("NTF_SHOW_MORE_MENU_RESULT", tag);
      const bool opens = online || !needsOnline;
      EXPECT_EQ(recorder.saw(event), opens);
      // Tag 5 is the mixed case: needsOnline is false, so offline its event is expected and the
      // prompt as well, whereas tag 0 offline gives the prompt alone.
      EXPECT_EQ(recorder.saw("NTF_SHOW_FEEDBACK_DIALOG"), !opens || (controllerAsks && !online));
      if (recorder.saw("NTF_SHOW_FEEDBACK_DIALOG")) EXPECT_EQ(recorder.last("NTF_SHOW_FEEDBACK_DIALOG").asInt(), 0);
    }
  }
}

TEST_F(NavPanelControllerTest, TheSignInViewRefreshesEvenForAPlayerOffline) {
  app->remoteModel->setOnline(false);
  dispatch("NTF_SHOW_MORE_MENU_RESULT", 12);
  EXPECT_TRUE(recorder.saw("NTF_SIGN_UPDATE_DATA"));
}

TEST_F(NavPanelControllerTest, TheDropDownsAndUnknownEntriesDoNothing) {
  for (const int tag : {8, 15, -1}) {
    recorder.clear();
    dispatch("NTF_SHOW_MORE_MENU_RESULT", tag);
    // The recorder also holds the dispatched event itself, so a list of just that name proves
    // nothing followed.
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"NTF_SHOW_MORE_MENU_RESULT"}) << tag;
  }
}

}  // namespace
