// The players who stood up from a private table: their button, their list and their chat.
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/QuickChat.h"
#include "models/table/ChatModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/MenuOption.h"
#include "records/Unset.h"
#include "table/online/menu/GameMenuFriend.h"

namespace {

constexpr uint64_t Me = 7001;
constexpr int Standing = 5;

class MenuFriend : public TableFixture {
 protected:
  // The id is set before the menu is made; the chat test relies on it to tell my own line from the
  // others'.
  MenuFriend() {
    app->userModel->setMyUserId(Me);
    menu = show(GameMenuFriend::create());
  }

  // A player who stood up, of a table identity, with a rank weight.
  static void stand(uint64_t user, const std::string& nick, int identity = 1, int weight = 0) {
    // Unset for the seat makes this a player without one. Nothing is announced here: the tests
    // send SHOW_SEAT_CHANGE afterwards for the button to take notice, while getFriendInfo needs no
    // such event.
    app->userModel->addTableUser(user, Unset, identity);
    app->userModel->updateUserInfo({.id = user, .nick = nick});
    app->gameTableModel->updateUser(user, Standing);
    QVUSERSHOWINFO show;
    show.rankweight = weight;
    app->userShowInfoModel->addUserShowInfo(user, show);
  }

  GameMenuFriend* menu;
};

TEST_F(MenuFriend, TheButtonShowsAtAPrivateTableWhileTheRowIsFoldedAndSomeoneStands) {
  // Being enabled is not enough: with nobody standing the button stays hidden, and
  // NTF_WELFARE_POSITION carries false.
  send("NTF_MENUFRIEND_ENABLE", true);
  EXPECT_FALSE(menu->isFriendVisible());
  EXPECT_FALSE(recorder.last("NTF_WELFARE_POSITION").asBool());

  stand(8001, "甲");
  send("SHOW_SEAT_CHANGE");
  EXPECT_TRUE(menu->isFriendVisible());
  EXPECT_TRUE(recorder.last("NTF_WELFARE_POSITION").asBool());
  EXPECT_TRUE(shows("1"));
  send("NTF_MENUOPT_UNFOLD");
  EXPECT_FALSE(menu->isFriendVisible());
  send("EVT_MENUOPT_FOLD");
  EXPECT_TRUE(menu->isFriendVisible());
  // Disabling the option hides the button even with the row folded and someone standing.
  send("EVT_MENUOPT_DISABLE", static_cast<int>(kMenuFriend));
  EXPECT_FALSE(menu->isFriendVisible());
  send("EVT_MENUOPT_ENABLE", static_cast<int>(kMenuFriend));
  EXPECT_TRUE(menu->isFriendVisible());

  // Elsewhere it never shows.
  send("NTF_MENUFRIEND_ENABLE", false);
  EXPECT_FALSE(menu->isFriendVisible());
}

// Identity goes before weight: 900 of identity 2 comes after 5 of identity 1. Identity 3 is left
// out, though its 1000 is the greatest weight.
TEST_F(MenuFriend, TheListPutsTheFirstIdentityFirstAndTheWeightiestFirstWithinIt) {
  stand(8001, "轻", 1, 5);
  stand(8002, "观众", 2, 900);
  stand(8003, "重", 1, 80);
  stand(8004, "别人", 3, 1000);
  std::vector<std::string> nicks;
  for (const QVDISPLAYEDINFO& info : GameMenuFriend::getFriendInfo()) nicks.push_back(info.nick);
  EXPECT_EQ(nicks, (std::vector<std::string>{"重", "轻", "观众"}));
}

TEST_F(MenuFriend, TenStandingPlayersWidenTheBadge) {
  send("NTF_MENUFRIEND_ENABLE", true);
  for (int i = 0; i < 9; ++i) stand(8001 + i, str_format("人%d", i));
  send("SHOW_SEAT_CHANGE");
  const Node* nine = find("9");
  ASSERT_NE(nine, nullptr);
  // The width is copied as a number before the tenth player comes, since the count is then a
  // different text and is looked up anew.
  const float narrow = nine->parent()->size().width;
  stand(8010, "第十人");
  send("SHOW_SEAT_CHANGE");
  const Node* ten = find("10");
  ASSERT_NE(ten, nullptr);
  EXPECT_FLOAT_EQ(ten->parent()->size().width, 40);
  EXPECT_NE(narrow, 40);
}

// Only a player without a seat speaks here; my own line comes without my name.
TEST_F(MenuFriend, TheBubbleSaysWhatThePlayersWithoutASeatChat) {
  send("NTF_MENUFRIEND_ENABLE", true);
  stand(8001, "站着的");
  send("SHOW_SEAT_CHANGE");
  // This player has seat 1, and both speakers send the same phrase, so the seat decides whether
  // the bubble shows it.
  app->userModel->addTableUser(8002, 1, 1);
  app->gameTableModel->updateUserSeated(8002, 1);
  const std::string phrase = config::getChatText(1);
  send("SHOW_PRESET_CHAT", ValueMap{{"userid", 8002}, {"msgid", 1}});
  wait(0.3f);
  EXPECT_FALSE(sees(phrase));
  send("SHOW_PRESET_CHAT", ValueMap{{"userid", 8001}, {"msgid", 1}});
  wait(0.3f);
  EXPECT_TRUE(shows(phrase));
  EXPECT_TRUE(shows("站着的:"));
  shot("menu_friend");
  wait(5);
  EXPECT_FALSE(sees("站着的:"));

  stand(Me, "我");
  // The line itself starts with 我, so the check below looks for the name with its colon. The event
  // carries only a pointer, so the item must outlive the send.
  const CHATITEM mine{Me, "我先站一会儿"};
  send("SHOW_CUSTOM_CHAT", &mine);
  wait(0.3f);
  EXPECT_TRUE(shows("我先站一会儿"));
  EXPECT_FALSE(sees("我:"));
}

}  // namespace
