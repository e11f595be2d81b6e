/*
 * Checks how the table menu is put together for a room, which event a tap turns into and how long
 * a used option rests. The current room and the view status are set in the models before an event
 * is dispatched, because they decide the outcome. The rest tests move time on with wait and watch
 * for the notification that enables the option again.
 */
#include "Tests/support/ControllerFixture.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"
#include "records/MenuOption.h"

namespace {

using MenuOptionControllerTest = ControllerFixture;

const PKROOM Plain{.roomid = 1, .roomtype = 1};
const PKROOM Match{.roomid = 2, .roomtype = 1, .matchtype = 2};
const PKROOM Privy{.roomid = 3, .roomtype = 99};

TEST_F(MenuOptionControllerTest, TheRoomDecidesTheOptions) {
  // Order counts, as whole lists are compared. Against the plain room, the match room lacks 4, and
  // the private one has 6 in its place and ends in 1 instead of 0.
  const std::pair<PKROOM, ValueList> menus[] = {
      {Plain, {3, 2, 4, 5, 0}}, {Match, {3, 2, 5, 0}}, {Privy, {3, 2, 6, 5, 1}}};
  for (const auto& [room, options] : menus) {
    app->roomModel->setCurrentRoom(room);
    dispatch("EVT_GAMEMENU_CONFIG");
    EXPECT_EQ(recorder.last("NTF_MENUOPT_UPDATE"), options);
    EXPECT_EQ(recorder.last("NTF_MENUFRIEND_ENABLE"), room.roomtype == 99);
  }
}

TEST_F(MenuOptionControllerTest, ATapBecomesTheEventThatDoesTheWork) {
  const std::tuple<PKROOM, MENU_OPTION, const char*> taps[] = {
      {Plain, kMenuExitGame, "EVT_EXIT_GAME"},       {Plain, kMenuExitPrivy, "EVT_EXIT_GAME"},
      {Plain, kMenuChangeTable, "EVT_CHANGE_TABLE"}, {Match, kMenuChangeTable, "EVT_AUTO_CHANGE_TABLE"},
      {Plain, kMenuTakeOver, "EVT_TAKE_OVER"},       {Privy, kMenuStandUp, "EVT_PRIVY_STAND_UP"},
      {Privy, kMenuPlayMethod, "SHOW_GAME_DIALOG"},
  };
  for (const auto& [room, option, event] : taps) {
    app->roomModel->setCurrentRoom(room);
    recorder.clear();
    dispatch("EVT_MENUOPT_CLICK", option);
    EXPECT_TRUE(recorder.saw(event)) << event;
  }
  // Reads what the last row left behind; the recorder is cleared at the start of each row, so the
  // dialog's row has to stay last.
  EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG")["dialogid"], 4);

  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  dispatch("EVT_MENUOPT_CLICK", kMenuExitPrivy);
  EXPECT_TRUE(recorder.saw("NTF_SHOW_WATCH_GAME_VIEW"));
  EXPECT_FALSE(recorder.saw("EVT_EXIT_GAME"));
}

TEST_F(MenuOptionControllerTest, AUsedOptionComesBackOnlyWhenItsRestIsOver) {
  dispatch("EVT_MENUOPT_CLICK", kMenuTakeOver);
  EXPECT_EQ(recorder.last("NTF_MENUOPT_DISABLE"), kMenuTakeOver);
  wait(5);
  // Arrives 5 seconds into the rest and neither ends nor restarts it: nothing at 9.9 seconds,
  // enabled by 10.1.
  dispatch("EVT_MENUOPT_ENABLE", kMenuTakeOver);
  dispatch("EVT_GAMEMENU_CREATE");
  wait(4.9f);
  EXPECT_FALSE(recorder.saw("NTF_MENUOPT_ENABLE"));
  wait(0.2f);
  EXPECT_EQ(recorder.last("NTF_MENUOPT_ENABLE"), kMenuTakeOver);
}

TEST_F(MenuOptionControllerTest, ASecondTapStartsTheRestAnewButASecondCoolDoesNot) {
  dispatch("EVT_MENUOPT_ENABLE", kMenuChangeTable);
  for (const std::string event : {"EVT_MENUOPT_COOL", "EVT_MENUOPT_CLICK"}) {
    recorder.clear();
    dispatch("EVT_MENUOPT_COOL", kMenuChangeTable);
    // The last check comes 2.5 seconds after the first cool. That is enough for a rest that a
    // second cool left alone, but a click at 1.5 seconds has begun a new one, only 1 second old by
    // then.
    wait(1.5f);
    dispatch(event, kMenuChangeTable);
    wait(1);
    EXPECT_EQ(recorder.saw("NTF_MENUOPT_ENABLE"), event == "EVT_MENUOPT_COOL");
  }
}

TEST_F(MenuOptionControllerTest, AnOptionSwitchedOffOrResetDuringItsRestStaysOff) {
  for (const char* interruption : {"EVT_MENUOPT_DISABLE", "EVT_GAMEMENU_RESET"}) {
    // The interruption of the previous round left the option off, so it is switched on again
    // first.
    dispatch("EVT_MENUOPT_ENABLE", kMenuChangeTable);
    dispatch("EVT_MENUOPT_CLICK", kMenuChangeTable);
    recorder.clear();
    dispatch(interruption, kMenuChangeTable);
    // Longer than the 2.5 seconds within which an undisturbed rest ends, so silence means that the
    // option stays off.
    wait(3);
    EXPECT_FALSE(recorder.saw("NTF_MENUOPT_ENABLE")) << interruption;
  }
}

}  // namespace
