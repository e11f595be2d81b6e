/*
 * Lays out one chat message with a linked name, plain text and a linked picture, then taps each
 * part and reads the events the recorder caught. Whether a link is followed depends on the online
 * and in-game flags of the models, so each test sets the online flag before it taps.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "ui/richtext/MultipleLine.h"

namespace {

using RichTextTest = ViewFixture;

// The name's addInfo text, "1234", is what arrives as the number 1234 in the player info event.
// The middle element has no custom type and so must not react to a tap.
const std::vector<QVRICHTEXT> Message{
    {.color = colors::Yellow,
     .text = "赵春生",
     .elementType = RICH_ELEMENT_CUSTOM,
     .customType = RICH_CUSTOM_NICK,
     .addInfo = {.text = "1234"}},
    {.color = colors::White, .text = "：今晚八点够级约起来"},
    {.color = colors::White,
     .elementType = RICH_ELEMENT_CUSTOM,
     .image = "txt/txt_join_duelmatch.png",
     .customType = RICH_CUSTOM_DUEL},
};

TEST_F(RichTextTest, ATapOnANameOrButtonFollowsItsLink) {
  app->remoteModel->setOnline(true);
  place(show(MultipleLine::create(600, 26, Message))).anchor(anchors::BottomLeft).at(100, 300);
  tap("赵春生");
  EXPECT_EQ(recorder.last("EVT_HORN_PLAYER_INFO").asInt64(), 1234);
  tap("：今晚八点够级约起来");
  EXPECT_EQ(recorder.count("EVT_HORN_PLAYER_INFO"), 1);

  // A press that begins on the name and moves 80 to the right is a drag, so the count stays at 1.
  const Vec2 name = find("赵春生")->toWorld({0, 0});
  drag(name, name + Vec2(80, 0));
  EXPECT_EQ(recorder.count("EVT_HORN_PLAYER_INFO"), 1);

  tap("txt/txt_join_duelmatch.png");
  EXPECT_TRUE(recorder.saw("EVT_PRIVY_DUEL"));
  // During a game the duel link raises no second event and shows a notice to return to the lobby
  // instead.
  app->gameModel->setInGame(true);
  tap("txt/txt_join_duelmatch.png");
  EXPECT_EQ(recorder.count("EVT_PRIVY_DUEL"), 1);
  EXPECT_TRUE(shows("请退回到大厅后再挑战吧"));
}

TEST_F(RichTextTest, OfflineATapAsksForTheNetwork) {
  app->remoteModel->setOnline(false);
  place(show(MultipleLine::create(600, 26, Message))).anchor(anchors::BottomLeft).at(100, 300);
  // The tap is not lost while offline: the feedback dialog is asked for in place of the player
  // info.
  tap("赵春生");
  EXPECT_FALSE(recorder.saw("EVT_HORN_PLAYER_INFO"));
  EXPECT_TRUE(recorder.saw("NTF_SHOW_FEEDBACK_DIALOG"));
}

}  // namespace
