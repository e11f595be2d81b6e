/*
 * Checks the card-guessing feature from its text helpers up to its screens. The tests fill the
 * shared models through `app`, open a view by event or directly, and then read either what the
 * screen shows or which events the recorder caught. The table strip is driven mostly by dispatched
 * events, the hall dialog by taps, and both report a stake as a `QVGUESSINPUT`. The parameterised
 * suites repeat the layout checks at three window sizes, because positions there depend on scale
 * factors.
 */
#include <gtest/gtest.h>

#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/scene/Inspection.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/guesscards/GuessCardAward.h"
#include "features/guesscards/GuessCardsDialog.h"
#include "features/guesscards/GuessCardsLayer.h"
#include "models/games/GuessCardsModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "table/hand/DeckLayer.h"

namespace {

TEST(GuessMoney, DigitsInTenThousandsAndHundredMillionsAreCutNotRounded) {
  // The colon stands where a decimal point would. From 100000 up the amount is counted in
  // ten-thousands with two places, so 123456 is 12.3456 and gives "12:34". From 100000000 up it is
  // counted in hundred-millions with four places, so 123456789 gives "1:2345". Trailing zeros go,
  // as in "12:3" for 123000. The pair 99999999 and 100000000 guards the border: rounding would
  // turn the first into 10000.
  const std::pair<uint64_t, const char*> cases[] = {
      {99999, "99999"},      {100000, "10"},   {123456, "12:34"},     {123000, "12:3"},     {120000, "12"},
      {99999999, "9999:99"}, {100000000, "1"}, {123456789, "1:2345"}, {123400000, "1:234"}, {0, "0"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(getMoneyDes(amount), text) << amount;
}

// The values sit on both sides of each border: 99 is the last of the lowest title, 100 and 999 are
// the ends of the middle one, and 1000 starts the top one. `awardName` puts the deck count before
// the item for type 2, while type 9, which it does not know, leaves the name bare instead of
// failing.
TEST(GuessMoney, TheShareTitleGoesByTheMultiplier) {
  EXPECT_EQ(GuessCardAward::gradeTitle(99), "txt/txt_guess_biglucky.png");
  EXPECT_EQ(GuessCardAward::gradeTitle(100), "txt/txt_guess_smallgold.png");
  EXPECT_EQ(GuessCardAward::gradeTitle(999), "txt/txt_guess_smallgold.png");
  EXPECT_EQ(GuessCardAward::gradeTitle(1000), "txt/txt_guess_screenshot.png");
  EXPECT_EQ(GuessCardsLayer::awardName({.guesscardtype = 2, .name = "7张2"}), "6副牌-7张2");
  EXPECT_EQ(GuessCardsLayer::awardName({.guesscardtype = 9, .name = "7张2"}), "7张2");
}

// Three items of four decks, stakes 10 and 20, games 3 and 5.
QVGUESSINFO fourDecks() {
  // The items hold a type, a name and a multiplier, which the later tests repeat as `.type`,
  // `.name` and `.mul`. A schedule type of -1 means that no guess is running; the hall test
  // replaces the schedule to get the other state.
  return {.guesscardtype = 1,
          .items = {{1, "2张大王", 6}, {2, "4张王", 30}, {3, "5张2", 8}},
          .nums = {10, 20, 50, 100},
          .games = {3, 5},
          .playtypes = {1, 2},
          .schedule = {.type = -1}};
}

// Gives each test one four-deck offer, play type 1 and a strip layer of its own. The model is
// filled before the layer is built, so the layer never starts without an offer.
class GuessCardsTest : public ViewFixture {
 protected:
  explicit GuessCardsTest(Size size = {1280, 720}) : ViewFixture(size) {
    app->guessCardsModel->setGuessInfos({fourDecks()});
    app->guessCardsModel->updatePlayType(1);
    // A layer of its own: the tables' one lives for the whole run, and keeps the game count chosen at the last.
    layer = show(build<GuessCardsLayer>());
  }
  // Runs before the destructor of `ViewFixture`, while the layer can still be cleared and
  // detached. Emptying the deck keeps the cards set by the strip shape test from outlasting it.
  ~GuessCardsTest() override {
    layer->clearAll();
    layer->removeFromParent();
    app->gameModel->setDeck({});
  }
  // Sets the balance to `count` and does not add to it: 4321 followed by 8765 shows 8765.
  static void tickets(int64_t count) { app->propsDataModel->updatePropInfo(prop::SilverTicket, count); }

  GuessCardsLayer* layer = nullptr;
};

TEST_F(GuessCardsTest, TheTableButtonTogglesAndTheChangeButtonGoesRound) {
  // With `false` the event toggles the panel, so the same call opens it here and closes it further
  // down.
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", false);
  wait(0.3f);
  ASSERT_TRUE(layer->isPanelShown());
  EXPECT_TRUE(shows("猜3局"));
  std::string first;
  // The test does not assume which item comes first; it remembers whichever of the three is on
  // show.
  for (const char* name : {"2张大王", "4张王", "5张2"}) {
    if (sees(name)) first = name;
  }
  ASSERT_FALSE(first.empty());
  // Three items need three changes to come back to the first. A fourth item in `fourDecks()` would
  // need one more tap here.
  for (int k = 0; k < 3; ++k) tap("icon/icon_change_guess.png");
  EXPECT_TRUE(shows(first));
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", false);
  wait(0.5f);
  EXPECT_FALSE(layer->isPanelShown());
  // The check after the player has gone out always shows it.
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  // Sent twice on purpose: if `true` toggled as well, the second one would close the panel again.
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  EXPECT_TRUE(layer->isPanelShown());
}

TEST_F(GuessCardsTest, AStakeThatTheTicketsDoNotCoverShowsTheShortfallElseItIsSent) {
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  wait(0.3f);
  // The game count is chosen before the stake, because picking a stake is what sends the guess.
  EventWrapper::dispatchEvent("NTF_SELECT_GAME_NUM", 5);
  EXPECT_TRUE(shows("猜5局"));
  // The cost is stake times games, 20 × 5 = 100, so 99 tickets are short by exactly one and 100
  // are just enough.
  tickets(99);
  // The reference is taken once and fills as events arrive: it is empty after the refused stake
  // and holds one entry after the accepted one.
  const std::vector<QVGUESSINPUT>& sent = recorder.collect<QVGUESSINPUT>("EVT_GUESS_CARDS_INPUT");
  EventWrapper::dispatchEvent("SET_SELECT_MENU_PANEL", 20);
  EXPECT_TRUE(shows("还差1银票"));
  EXPECT_TRUE(shows("立即补充"));
  EXPECT_TRUE(sent.empty());
  tickets(100);
  EventWrapper::dispatchEvent("SET_SELECT_MENU_PANEL", 20);
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].game, 5);
  EXPECT_EQ(sent[0].num, 20);
  EXPECT_EQ(sent[0].guesscardtype, 1);
  // The message names the whole cost of 100 and not the stake of 20.
  EXPECT_TRUE(shows("100银票投入中…"));
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_FINISH");
  wait(0.5f);
  EXPECT_FALSE(layer->isPanelShown());
  EXPECT_TRUE(shows("猜手牌投入成功，下局发牌生效"));
  EXPECT_EQ(layer->chosenGameCount(), 5);  // Kept for the next opening.
}

TEST_F(GuessCardsTest, ARunningGuessShowsItsProgressAndAnAwardOpensTheScreen) {
  // The prize is stake times multiplier, 10 × 30 = 300. With no game guessed yet the strip names
  // the total staked, and from the second state on it shows games done over games in all.
  app->guessCardsModel->setNextGuessCard(
      {.guesscardtype = 1, .type = 2, .name = "4张王", .num = 10, .mul = 30, .guessedgames = 0, .totalgames = 3});
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  wait(0.3f);
  EXPECT_TRUE(shows("300豆奖励"));
  EXPECT_TRUE(shows("已投入3局"));
  app->guessCardsModel->setNextGuessCard(
      {.guesscardtype = 1, .type = 2, .name = "4张王", .num = 10, .mul = 30, .guessedgames = 2, .totalgames = 3});
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  wait(0.3f);
  EXPECT_TRUE(shows("2／3"));

  // The lost guess has to come first: the recorder keeps what it has seen, so after a win `saw`
  // could no longer show that a loss opens nothing.
  QVGUESSCARDS lost{.guesscardtype = 1, .id = 2, .name = "4张王", .mul = 30, .num = 10, .award = false};
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS", &lost);
  EXPECT_FALSE(layer->isPanelShown());
  EXPECT_FALSE(recorder.saw("NTF_SHOW_GREAT_AWARD"));
  QVGUESSCARDS won{.guesscardtype = 1, .id = 2, .name = "4张王", .mul = 30, .num = 10, .award = true};
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS", &won);
  const Value award = recorder.last("NTF_SHOW_GREAT_AWARD");
  EXPECT_EQ(award["name"].asString(), "4副牌-4张王");
  // The award event carries the stake and the multiplier apart, 10 and 30, and not their product
  // of 300.
  EXPECT_EQ(award["money"].asInt(), 10);
  EXPECT_EQ(award["mul"].asInt(), 30);
}

// The strip's ticket balance follows the props, and comes back with them after a running guess's progress has stood in
// its place.
TEST_F(GuessCardsTest, TheBalanceFollowsTheTickets) {
  tickets(4321);
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  wait(0.3f);
  EXPECT_TRUE(shows("4321"));
  // No opening event follows, so the strip has to take the new balance while it is on show.
  tickets(8765);
  EXPECT_TRUE(shows("8765"));
  EXPECT_FALSE(sees("4321"));

  app->guessCardsModel->setNextGuessCard(
      {.guesscardtype = 1, .type = 2, .name = "4张王", .num = 10, .mul = 30, .guessedgames = 0, .totalgames = 3});
  EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
  wait(0.3f);
  EXPECT_TRUE(shows("已投入3局"));
  EXPECT_FALSE(sees("8765"));
  // The guess is still set in the model; the ticket update alone brings the balance back.
  tickets(2468);
  EXPECT_TRUE(shows("2468"));
}

TEST_F(GuessCardsTest, TheHallDialogSendsTheFirstOptionsUnlessOthersArePicked) {
  show(GuessCardsDialog::create());
  wait(0.5f);
  EXPECT_TRUE(shows("生效玩法：开点发4、大王2杀1"));
  // The four stakes fit on one line: none is left alone on a second.
  EXPECT_FLOAT_EQ(find("100")->worldBounds().center().y, find("10")->worldBounds().center().y);
  // Being on one line is not enough: neighbouring stakes must not overlap either.
  EXPECT_LT(find("50")->worldBounds().right(), find("100")->worldBounds().left());
  const std::vector<QVGUESSINPUT>& sent = recorder.collect<QVGUESSINPUT>("EVT_GUESS_CARDS_INPUT");
  tap("立即投入");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].num, 10);
  EXPECT_EQ(sent[0].game, 3);
  // Without any choice the order takes the first entry of each list: item 1, stake 10, 3 games.
  EXPECT_EQ(sent[0].type, 1);
  tap("猜5局");
  tap("50");
  // One change moves from item 1 to item 2, which the second order must carry together with the
  // picked stake and game count.
  tap("icon/icon_change_guess.png");
  tap("立即投入");
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[1].num, 50);
  EXPECT_EQ(sent[1].game, 5);
  EXPECT_EQ(sent[1].type, 2);
}

TEST_F(GuessCardsTest, ARunningGuessInTheHallLeadsToTheTables) {
  QVGUESSINFO running = fourDecks();
  // `guessedgames` is left at its default, which the dialog shows as 0 of 5. The prize is 20 × 8 =
  // 160. The hall dialog gets its progress from the offer's schedule, whereas the strip tests set
  // theirs with `setNextGuessCard`.
  running.schedule = {.guesscardtype = 1, .type = 3, .name = "5张2", .num = 20, .mul = 8, .totalgames = 5};
  app->guessCardsModel->setGuessInfos({running});
  show(GuessCardsDialog::create());
  wait(0.5f);
  EXPECT_TRUE(shows("  已猜0/5局"));
  EXPECT_TRUE(shows("160豆奖励"));
  tap("前往游戏");
  EXPECT_EQ(recorder.last("EVT_QUICK_ENTER").asInt(), 1);
}

// Over a hand the strip stands above all that the hand can reach and opens its stakes downwards; once the cards are
// gone it takes the foot of the table and opens them upwards. Either way they stay inside the window.
struct GuessStripShapes : GuessCardsTest, testing::WithParamInterface<Size> {
  // `GetParam()` is static and GoogleTest sets the parameter before it constructs the fixture, so
  // it can be read although the second base is not constructed yet.
  GuessStripShapes() : GuessCardsTest(GetParam()) {}
};

TEST_P(GuessStripShapes, ClearOfTheHandWhileThePlayerHoldsCards) {
  for (const bool holdsCards : {true, false}) {
    // The deck is set before the panel is opened, and `clearAll()` ends each round, so the second
    // round opens the strip afresh for an empty hand.
    app->gameModel->setDeck(holdsCards ? Cards{11, 21, 31} : Cards{});
    EventWrapper::dispatchEvent("NTF_GUESS_CARDS_BEGIN", true);
    wait(0.5f);
    Node* stakeButton = find("icon/icon_put_into.png");
    ASSERT_TRUE(stakeButton) << holdsCards;
    const Rect strip = find("bg/bg_modify_userinfo.png")->worldBounds();
    if (holdsCards) {
      EXPECT_GT(strip.bottom(), DeckLayer::highestTop());
      EXPECT_GT(find("猜3局")->worldBounds().bottom(), DeckLayer::highestTop());
    } else {
      // With all three scales at 1 the centre would be 190 - 18.5 = 171.5. The offset follows
      // other scales than the base height does, so the two terms cannot be merged.
      EXPECT_NEAR(strip.center().y, 190 * win::scaleY - 18.5f * win::scaleFit * win::scaleExtra, 1);
    }
    tap("icon/icon_put_into.png");
    wait(0.5f);
    shot(str_format("guess-strip-%.0f-%s", GetParam().width, holdsCards ? "raised" : "foot"));
    for (const char* stake : {"10", "50"}) {
      Node* item = find(stake);
      ASSERT_TRUE(item) << holdsCards << stake;
      const Rect box = item->worldBounds();
      // Y grows upwards. Opened downwards, a stake has its top below the button's bottom; opened
      // upwards, its bottom is above the button's top.
      if (holdsCards) {
        EXPECT_LT(box.top(), stakeButton->worldBounds().bottom()) << stake;
      } else {
        EXPECT_GT(box.bottom(), stakeButton->worldBounds().top()) << stake;
      }
      EXPECT_GE(box.bottom(), 0) << stake;
      EXPECT_LE(box.top(), win::height()) << stake;
    }
    layer->clearAll();
  }
}

// The sizes run from 4:3 through 16:9 to about 2.17:1. Their widths differ, which keeps the
// screenshot names apart, since these hold only the width.
INSTANTIATE_TEST_SUITE_P(Sizes, GuessStripShapes, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

// With four decks and six, a tab for each stands inside the frame, left of what it switches, at every window shape.
struct GuessCardsTabs : ViewFixture, testing::WithParamInterface<Size> {
  // Derives from `ViewFixture` directly, so no strip layer is in the scene whose texts or icons
  // `find` could meet. Both offers are in the model before the dialog is created.
  GuessCardsTabs() : ViewFixture(GetParam()) {
    QVGUESSINFO six = fourDecks();
    six.guesscardtype = GuessCardsModel::SixDecks;
    app->guessCardsModel->setGuessInfos({fourDecks(), six});
  }
};

TEST_P(GuessCardsTabs, StandInsideTheFrameLeftOfTheBody) {
  show(GuessCardsDialog::create());
  wait(0.5f);
  shot(str_format("guess-tabs-%.0f", GetParam().width));
  const auto frames = engine::inspection::find("bg/dg_bg.png");
  // Exactly one match is required, so that `frames[0]` is certain to be the dialog's own frame.
  ASSERT_EQ(frames.size(), 1U);
  const Rect frame = frames[0].box;
  EXPECT_NEAR(frame.center().x, win::width() / 2, 1);
  for (const char* text : {"4副牌", "6副牌"}) {
    Node* face = find(text);
    ASSERT_TRUE(face) << text;
    // The text's parent is measured, because the tab is larger than its caption.
    const Rect tab = face->parent()->worldBounds();
    EXPECT_GT(tab.left(), frame.left());
    EXPECT_LT(tab.top(), frame.top());
    EXPECT_LT(tab.right(), find("icon/icon_chip_small.png")->worldBounds().left());
    EXPECT_LT(tab.right(), find("投入：")->worldBounds().left());
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuessCardsTabs, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace

namespace {

TEST_F(GuessCardsTest, TheSharePictureShowsThePrizeTheHandAndThePlayer) {
  // The amount is two hundred-millions and the multiplier 1000 is the lowest that earns the top
  // title, which ties this picture to the borders checked for `gradeTitle`.
  Node* picture = GuessScreenShot::getInstance()->initScreenShotLayer(200000000, 1000, "6副牌-7张2",
                                                                      {146, 146, 135, 122, 122, 92, 11});
  show(picture);
  EXPECT_TRUE(shows("6副牌-7张2"));
  EXPECT_TRUE(sees("icon/shop/2004.png"));  // In 亿.
  EXPECT_TRUE(sees("txt/txt_num_billion.png"));
  EXPECT_TRUE(sees("txt/txt_guess_screenshot.png"));
  EXPECT_TRUE(sees("bg/bg_guess_head_circle.png"));
  shot("guess_share");
}

}  // namespace

namespace {

class GuessAwardShapes : public ViewFixture, public testing::WithParamInterface<Size> {
 protected:
  GuessAwardShapes() : ViewFixture(GetParam()) {
    // The animation files are loaded before any award is created; the banner measured below is one
    // of their pictures.
    engine::armatures().load({"anim/anim_gxcz.png", "anim/anim_gxcz.plist", "anim/anim_gxcz.json"});
  }
};

// The answer of the album, saved or not, leaves the award's item name and prize readable and its buttons free for its
// three seconds.
TEST_P(GuessAwardShapes, TheAlbumsAnswerLeavesTheNamePrizeAndButtonsClear) {
  show(GuessCardAward::create(300, 30, "4副牌-4张王", true));
  // The award needs time to play in; the save caption checked next shows that it has got that far.
  wait(6);
  ASSERT_TRUE(shows("txt/txt_save_screenshot.png"));
  const std::pair<bool, const char*> answers[] = {{true, "已保存到相册，游戏结束后可分享!"},
                                                  {false, "保存失败，请检查是否开启访问相册的权限"}};
  for (const auto& [saved, text] : answers) {
    EventWrapper::dispatchEvent("NTF_SHOW_SAVE_IMAGE_RESULT", saved);
    wait(0.5f);
    const Node* message = find(text);
    ASSERT_TRUE(message) << text;
    // The plate is the message's parent, so the whole background counts and not just the letters.
    const engine::Rect plate = message->parent()->worldBounds();
    EXPECT_LE(plate.top(), GetParam().height) << text;
    for (const char* shown : {"4副牌-4张王", "num/num_yellow_sign.png", "anim/anim_gxcz/banner.png",
                              "button/btn_guess_card_share.png", "button/btn_x.png"}) {
      const Node* found = find(shown);
      ASSERT_TRUE(found) << shown;
      const engine::Rect common = plate.intersection(found->worldBounds());
      // An overlap thinner than one unit in either direction passes as touching edges: 40 × 0.5 is
      // clear, 40 × 2 is not.
      EXPECT_TRUE(common.size.width < 1 || common.size.height < 1) << text << " lies on " << shown;
    }
    shot(
        str_format("guess_award_%s_%dx%d", saved ? "saved" : "refused", int(GetParam().width), int(GetParam().height)));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuessAwardShapes, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace
