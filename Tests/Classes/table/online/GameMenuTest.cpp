// The table's option button, the row of actions that folds out of it and the controls beside it.
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "models/games/RozazeModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserValueGroup.h"
#include "models/user/ViewerModel.h"
#include "records/GameDialog.h"
#include "records/MenuOption.h"
#include "records/Unset.h"
#include "table/online/menu/GameMenu.h"

namespace {

// Drives a GameMenu through the table's events and checks what it shows and what it sends back.
// Each test opens a menu for a room with a list of action codes, taps the option button or sends a
// further event, then looks at the pictures, texts and recorded events. The room and the codes
// decide what the row holds, while the viewer, user and private-table models decide what may be
// used or seen. Models that a menu depends on are therefore set before the step being checked.
const PKROOM Plain{.roomid = 7, .roomtype = 1, .playtype = 1};
// The details test expects this playtype, 2, in the request for the rules dialog, so the two
// change together.
const PKROOM Privy{.roomid = 9, .roomtype = 99, .playtype = 2};

class Menu : public TableFixture {
 protected:
  // Sets the room before the menu is created, then sends the codes as a list of numbers, as the
  // row takes them. The option is taken as the menu's first child; with another child in front the
  // cast gives null.
  GameMenuOption* open(const PKROOM& room, const std::vector<int>& codes) {
    app->roomModel->setCurrentRoom(room);
    GameMenu* menu = show(GameMenu::create());
    ValueList list;
    for (int code : codes) list.emplace_back(code);
    send("NTF_MENUOPT_UPDATE", Value(list));
    step();
    return dynamic_cast<GameMenuOption*>(menu->children().front());
  }

  // The picture is a child of its menu item, so the item is one step up. Null if the picture is
  // not found or its parent is no menu item.
  const engine::MenuItem* item(const char* picture) const {
    const Node* found = find(picture);
    return found ? dynamic_cast<const engine::MenuItem*>(found->parent()) : nullptr;
  }
};

TEST_F(Menu, TheRowFoldsOutWithItsActionsAndATapBesideItFoldsItAgain) {
  GameMenuOption* option = open(Plain, {kMenuPlayMethod, kMenuSetting, kMenuChangeTable, kMenuTakeOver, kMenuExitGame});
  EXPECT_FALSE(shows("换桌"));
  EXPECT_TRUE(recorder.saw("EVT_GAMEMENU_CREATE"));
  tap("button/btn_option.png");
  EXPECT_TRUE(option->isUnfolded());
  EXPECT_TRUE(shows("换桌"));
  EXPECT_TRUE(recorder.saw("NTF_MENUOPT_UNFOLD"));
  // From here the record holds only what the tap beside the row causes.
  recorder.clear();
  tap(Vec2{300, 300});
  EXPECT_FALSE(option->isUnfolded());
  EXPECT_TRUE(recorder.saw("EVT_MENUOPT_FOLD"));

  tap("button/btn_option.png");
  tap("button/btn_setting.png");
  EXPECT_EQ(recorder.last("EVT_MENUOPT_CLICK").asInt(), kMenuSetting);
  EXPECT_FALSE(option->isUnfolded());
}

TEST_F(Menu, AnEmptyListFoldsOutAnEmptyBackground) {
  open(Plain, {});
  tap("button/btn_option.png");
  const Node* background = find("bg/bg_black.png");
  ASSERT_NE(background, nullptr);
  // With no actions the background still has a size of its own, 229 by 108.
  EXPECT_EQ(background->size(), Size(229, 108));
}

// A code that the row does not hold changes nothing; a spectator cannot stand up or hand his seat to the computer.
TEST_F(Menu, ASpectatorCanNeitherStandUpNorBeTakenOver) {
  open(Privy, {kMenuPlayMethod, kMenuSetting, kMenuStandUp, kMenuTakeOver, kMenuExitPrivy});
  send("NTF_MENUOPT_DISABLE", static_cast<int>(kMenuChangeTable));
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  send("NTF_MENUOPT_DISABLE", static_cast<int>(kMenuStandUp));
  // An enable event must not undo the spectator's restriction, so the item is checked after it.
  send("NTF_MENUOPT_ENABLE", static_cast<int>(kMenuStandUp));
  tap("button/btn_option.png");
  const engine::MenuItem* standUp = item("button/btn_standup.png");
  ASSERT_NE(standUp, nullptr);
  EXPECT_FALSE(standUp->isEnabled());
  // No event disabled this action: watching alone has to stop the click.
  tap("button/btn_take_over.png");
  EXPECT_FALSE(recorder.saw("EVT_MENUOPT_CLICK"));
  app->viewerModel->reset();
}

TEST_F(Menu, APrivateTableShowsItsDetailsAndTheirLinkOpensItsRules) {
  app->privyModel->setPrivyId(8123);
  open(Privy, {kMenuPlayMethod});
  EXPECT_TRUE(shows("详情>>"));
  shot("privy_details");
  // The number shows only where the profile enables private tables, and the background is then 110
  // high instead of 55.
  EXPECT_EQ(sees("8123"), profile::isPrivyEnabled());
  EXPECT_EQ(find("bg/bg_53x53.png")->size().height, profile::isPrivyEnabled() ? 110 : 55);
  tap("详情>>");
  EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG")["dialogid"].asInt(), GameDialog::PrivyRules);
  EXPECT_EQ(recorder.last("SHOW_GAME_DIALOG")["playtype"].asInt(), 2);
}

// The friend button, while it shows, takes the welfare button's place, and the side games open from where it went.
TEST_F(Menu, TheWelfareButtonMakesWayForTheFriendButton) {
  open(Plain, {kMenuPlayMethod});
  const float right = win::adaptX + win::sizeAdapt.width;
  send("NTF_WELFARE_POSITION", true);
  // Measured from the right edge of the adapted area. With an edge at 1280 and a scale of 1, the
  // side games open from x = 1000 while the friend button shows and from 1110 once it has gone.
  EXPECT_FLOAT_EQ(app->rozazeModel->getRozazeButtonPos().x, right - 280 * win::scaleFit);
  send("NTF_WELFARE_POSITION", false);
  EXPECT_FLOAT_EQ(app->rozazeModel->getRozazeButtonPos().x, right - 170 * win::scaleFit);
}

// The hint 站起可以观战 points at the stand-up action: it waits until the player has a seat, and a spectator, who has
// none, never sees it.
TEST_F(Menu, TheStandUpHintWaitsForASeat) {
  constexpr const char* Hint = "bg/bg_tip_standup.png";
  const int standUp = kMenuStandUp;
  app->userModel->setMyUserId(100777);
  open(Privy, {kMenuPlayMethod, kMenuSetting, kMenuStandUp, kMenuTakeOver, kMenuExitPrivy});
  EXPECT_FALSE(sees(Hint)) << "in the room before sitting down";
  send("NTF_MENUOPT_ENABLE", standUp);
  EXPECT_FALSE(sees(Hint));
  // Same id as my own, now with seat 4: the enable event that showed nothing before brings up the
  // hint.
  app->userModel->addTableUser(100777, 4, UserValueGroup::Player);
  send("NTF_MENUOPT_ENABLE", standUp);
  EXPECT_TRUE(shows(Hint)) << "seated";
  wait(4);
  EXPECT_FALSE(sees(Hint)) << "it goes by itself";

  // Unset in place of a seat number: a spectator is at the table without a seat.
  app->userModel->addTableUser(100777, Unset, UserValueGroup::Spectator);
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  open(Privy, {kMenuPlayMethod, kMenuSetting, kMenuStandUp, kMenuTakeOver, kMenuExitPrivy});
  send("NTF_SHOW_PREPAPE_TIP", 10);
  send("NTF_MENUOPT_ENABLE", standUp);
  EXPECT_FALSE(sees(Hint)) << "watching";
  app->viewerModel->reset();
}

}  // namespace
