// The online table's buttons between hands keep clear of what the last hand leaves on the table, in the windows that
// players use most.
#include "Engine/scene/Inspection.h"
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RoleVO.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "records/Process.h"
#include "table/hand/DeckLayer.h"
#include "table/online/GameOnline.h"
#include "table/prompts/Clock.h"

using cardtext::cards;

namespace {

class OnlineLayout : public TableFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  OnlineLayout() : TableFixture(GetParam()) {
    app->gameModel->setOnlineGame(true);
    app->roomModel->setCurrentRoom({.roomid = 7, .roomtype = 1, .playtype = 1, .base_point = 100});
    show(GameOnline::create(false));
    step();
    for (const int seat : AllSeats) send("SHOW_ROLE", RoleVO::create(seat, 100 + static_cast<uint64_t>(seat)));
  }
  ~OnlineLayout() override { app->gameModel->setOnlineGame(false); }
};

// A long remainder of a lower seat, at the height of the buttons.
TEST_P(OnlineLayout, TheButtonsAfterAHandLeaveTheLowerSeatsRemaindersInSight) {
  const Cards all = cards("KQJT98765432AKQJT98765432AKQJT98765432AK");
  for (const int count : {6, 20, 40}) {
    const Cards left(all.begin(), all.begin() + count);
    for (const int seat : {1, 5}) send("SHOW_REMAIN_CARDS", PlayVO::create(seat, left));
    send("SHOW_CHANGE_AND_READY");
    step();
    shot(str_format("remainders%d_%dx%d", count, int(GetParam().width), int(GetParam().height)));
    std::vector<Rect> buttons;
    for (const char* button : {"button/btn_change_table.png", "button/btn_ready.png"}) {
      const Node* node = find(button);
      ASSERT_NE(node, nullptr) << button;
      buttons.push_back(node->worldBounds());
    }
    for (const auto& sight : engine::inspection::sights()) {
      if (!sight.description.picture.starts_with("card/")) continue;
      for (const Rect& button : buttons)
        EXPECT_FALSE(sight.box.intersects(button))
            << count << " cards, one at " << sight.box.left() << ", " << sight.box.bottom();
    }
  }
}

// The bar's "+" buttons take their touches inside the window and below a full hand.
TEST_P(OnlineLayout, TheBarsBuyButtonsStayInTheWindowAndClearOfTheHand) {
  const Cards hand = cards("KQJT98765432AKQJT98765432AK");
  send("SHOW_START");
  send("SHOW_TOUCH_DECK", DeckVO::create(0, hand, RuleCardsPower::getCardCount(hand)));
  step();
  const Rect window({}, engine::stage().size());
  int buttons = 0;
  for (const auto& touchable : engine::inspection::touchables()) {
    bool shows = false;
    touchable.node->walk([&](Node& below) { shows |= below.describe().picture == "button/btn_charge.png"; });
    if (!shows) continue;
    ++buttons;
    EXPECT_EQ(touchable.box.intersection(window), touchable.box) << "off the window at " << touchable.box.bottom();
    for (const auto& sight : engine::inspection::sights()) {
      if (sight.description.picture.starts_with("card/"))
        EXPECT_LE(touchable.box.intersection(sight.box).size.height, 3) << "under a card at " << sight.box.left();
    }
  }
  EXPECT_EQ(buttons, 2) << "beans and coins";
}

// A round of long plays, at every seat: no played card lies on a button or a text of the online table.
TEST_P(OnlineLayout, LongPlaysLeaveTheButtonsAndTextsInSight) {
  const Cards hand = cards("KQJT98765432AK");
  send("SHOW_START");
  send("SHOW_TOUCH_DECK", DeckVO::create(0, hand, RuleCardsPower::getCardCount(hand)));
  const Cards play = cards("QQQQQQQQQQQQQQQQQQQQ");
  for (const int seat : AllSeats) send("SHOW_CARD_PLAYED", PlayVO::create(seat, play));
  wait(3);
  shot(str_format("long_plays_%dx%d", int(GetParam().width), int(GetParam().height)));
  // The buttons, not the layers that take touches across the table, and the texts.
  std::vector<Rect> read;
  const engine::Size window = engine::stage().size();
  for (const auto& touchable : engine::inspection::touchables()) {
    const engine::Size size = touchable.box.size;
    if (size.width * size.height < window.width * window.height / 4 &&
        !touchable.node->describe().picture.starts_with("card/"))
      read.push_back(touchable.box);
  }
  for (const auto& sight : engine::inspection::sights()) {
    if (!sight.description.text.empty()) read.push_back(sight.box);
  }
  int played = 0;
  for (const auto& sight : engine::inspection::sights()) {
    if (sight.description.picture != "card/card_blank.png" || sight.box.bottom() < DeckLayer::highestTop()) continue;
    ++played;
    for (const Rect& box : read) {
      const Rect common = sight.box.intersection(box);
      EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3)
          << "a card at " << sight.box.center().x << "," << sight.box.center().y << " on something at "
          << box.center().x << "," << box.center().y;
    }
  }
  EXPECT_GE(played, 6 * 20);
}

// Each turn's clock, as it flies in from the seat that acted before, passes clear of the room's stakes in the middle
// of the table, in every frame of its flight, round the table and back to the player.
TEST_P(OnlineLayout, TheTurnsClocksFlyClearOfTheStakes) {
  send("SHOW_START");
  step();
  const Node* stakes = find("底分: 100");
  ASSERT_NE(stakes, nullptr);
  const Rect line = stakes->worldBounds();
  for (const int seat : {0, 1, 2, 3, 4, 5, 0, 5}) {
    const QVPROCESS turn{Phase::Play, 20, seat, true};
    send("SHOW_PROCESS", &turn);
    for (int frame = 0; frame < 30; ++frame, step()) {
      for (const auto& face : engine::inspection::find(Clock::FacePicture)) {
        const Rect common = face.box.intersection(line);
        EXPECT_FALSE(common.size.width > 3 && common.size.height > 3)
            << "seat " << seat << "'s clock at " << face.box.center().x << "," << face.box.center().y << " in frame "
            << frame;
      }
    }
    send("SHOW_CLOCK_STOP");
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, OnlineLayout,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1280, 720}, engine::Size{1920, 1080},
                                         engine::Size{2340, 1080}));

}  // namespace
