/*
 * Checks two props used around a hand, the deck switch and the card counter, from the offer on the
 * table to the count left in the model. Events sent by hand stand in for the game where a test
 * needs an exact moment, and the recorder tells what was announced in return. The model and the
 * counter's data are single shared objects, so a test compares against a count it has just read,
 * or against the stock that the fixture reloads. The deals are not fixed, so the tests wait for a
 * button or a turn instead of a set time.
 */
#include "Tests/Classes/offline/OfflineFixture.h"
#include "game/rules/cards/RuleCard.h"
#include "models/offline/MemoryCardData.h"
#include "offline/dialogs/OfflineDialog.h"
#include "offline/props/OfflinePropSprite.h"
#include "offline/table/GameOffline.h"
#include "offline/table/OfflineOptionLayer.h"

using namespace offlineprop;

namespace {

// The props that the player uses in the middle of a hand, with the controllers that answer them.
class OfflineHandProps : public OfflineFixture {
 protected:
  // Runs after the base fixture has reset the model and before the test body opens a scene, so the
  // controllers are in place for the first event.
  OfflineHandProps() { startLogic(); }

  static constexpr const char* DeckSwitchButton = "icon/offline/404.png";

  int stock(int id) const { return model().getProp(id).count; }
};

TEST_F(OfflineHandProps, TheDeckSwitchIsOfferedUntilThePlayerAnswers) {
  open(OfflinePlayType::FourDecks);
  // Looks every half second and gives up after 30 seconds; the ASSERT that follows turns a
  // time-out into a failure.
  for (float waited = 0; waited < 30 && !sees(DeckSwitchButton); waited += 0.5f) wait(0.5f);
  ASSERT_TRUE(shows(DeckSwitchButton));
  // A second offer while the first still stands must not add another button, hence the count of 1
  // below.
  send("SHOW_OFFLINE_PROP_BUTTON", DeckSwitch);
  int buttons = 0;
  scene()->walk([&](Node& node) { buttons += node.describe().picture == DeckSwitchButton && node.isShown(); });
  EXPECT_EQ(buttons, 1);
  send("SELECT_PLAY");
  EXPECT_FALSE(sees(DeckSwitchButton));
}

// The button is kept between offers, and tells how many the player holds at each.
TEST_F(OfflineHandProps, TheDeckSwitchOfferedAgainShowsTheCountOfNow) {
  // The layer is shown without a table, so no deal or turn can offer or withdraw the button in
  // between.
  show(OfflineOptionLayer::create());
  model().addProp(DeckSwitch, 2);
  // Read after the 2 are added, so it holds whatever the new store began with; 3 more must then
  // show as before + 3.
  const int before = stock(DeckSwitch);
  send("SHOW_OFFLINE_PROP_BUTTON", DeckSwitch);
  EXPECT_TRUE(shows(OfflinePropSprite::countText(before)));
  send("SELECT_PLAY");
  EXPECT_FALSE(sees(DeckSwitchButton));

  model().addProp(DeckSwitch, 3);
  send("SHOW_OFFLINE_PROP_BUTTON", DeckSwitch);
  EXPECT_TRUE(shows(OfflinePropSprite::countText(before + 3)));
  // The old figure has to be gone, not merely covered by the new one.
  EXPECT_FALSE(sees(OfflinePropSprite::countText(before)));
  int buttons = 0;
  scene()->walk([&](Node& node) { buttons += node.describe().picture == DeckSwitchButton && node.isShown(); });
  EXPECT_EQ(buttons, 1);
}

TEST_F(OfflineHandProps, UsingTheDeckSwitchAsksFirstAndSpendsOne) {
  open(OfflinePlayType::FourDecks);
  for (float waited = 0; waited < 30 && !sees(DeckSwitchButton); waited += 0.5f) wait(0.5f);
  ASSERT_TRUE(shows(DeckSwitchButton));
  const int before = stock(DeckSwitch);
  tap(DeckSwitchButton);
  // The deal is random, and the best cards cannot be improved, so there is no question to answer
  // in that case.
  if (sees("您的牌已经是最好的，不需要再换啦！")) GTEST_SKIP() << "The deal was the strongest already.";
  ASSERT_TRUE(shows("您将使用1个换好牌道具来获得较好"));
  tap("确定");
  step(2);
  EXPECT_FALSE(sees("确定"));
  EXPECT_FALSE(sees(DeckSwitchButton));
  EXPECT_TRUE(model().getDeckSwitched());
  // One prop is spent, and only after the confirmation.
  EXPECT_EQ(stock(DeckSwitch), before - 1);
  EXPECT_TRUE(waitForTurn());
}

TEST_F(OfflineHandProps, DecliningTheDeckSwitchByItsCrossSaysNo) {
  show(OfflineDeckSwitchUseDialog::create());
  step(20);
  tap(Vec2(5, 5));  // Outside: nothing.
  ASSERT_TRUE(sees("确定"));
  // Empties the record, so that the answer read below can only come from the tap on the cross.
  recorder.clear();
  tap("button/btn_x.png");
  EXPECT_FALSE(sees("确定"));
  // The cross answers with 1, which is the no.
  EXPECT_EQ(recorder.last("SELECT_DECK_SWITCH").asInt(), 1);
}

TEST_F(OfflineHandProps, TheCardCounterIsBoughtForTheHandAndCountsTheOthersCards) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(waitForTurn());
  EXPECT_TRUE(shows(CounterHint));
  tap(CounterHint);
  ASSERT_TRUE(shows("您的单机记牌器道具剩余5个，请确认是否使用1"));
  tap("立即使用");
  // The new store holds 5 counters, and using one leaves 4, the figure its button then shows.
  EXPECT_EQ(stock(CardCounter), 4);
  EXPECT_TRUE(model().isPropSelected(CardCounter));
  EXPECT_FALSE(sees(CounterHint));
  EXPECT_TRUE(shows("4"));  // The count on the counter's button.

  // The counter keeps one entry for each unseen card, so the counts of the ranks 0 to 14 add up to
  // all the cards it shows.
  int shown = 0;
  for (int value = 0; value < 15; ++value) {
    shown += static_cast<int>(MemoryCardData::getInstance()->getFormatRemainCards().count(value));
  }
  int others = 0;
  // Seat 0 is the player, whose own cards are not counted; seats 1 to 5 hold the rest.
  for (int seat = 1; seat < 6; ++seat) others += static_cast<int>(model().getDeck(seat).size());
  EXPECT_EQ(shown, others);
  shot("offline_card_counter");
}

// What the counter shows is redrawn once for each change of the cards unseen, and not when the referee's refresh
// changes nothing.
TEST_F(OfflineHandProps, TheCounterAnnouncesEachChangeOnce) {
  using namespace CardValue;
  MemoryCardData& counter = *MemoryCardData::getInstance();
  const int three = RuleCard::createCardID(CardType::Hearts, Three);
  const int four = RuleCard::createCardID(CardType::Spades, Four);
  // In all there are two Threes and three Fours, spread over the seats with some hands empty.
  const PerSeat<Cards> hands{{{three, four}, {three}, {four}, {}, {}, {four}}};
  recorder.clear();
  // Taking the seen Three and Four from those leaves one Three and two Fours.
  counter.setUnseen(hands, {three, four});
  EXPECT_EQ(recorder.count("NTF_MEMORY_CARD"), 1);
  EXPECT_EQ(counter.getFormatRemainCards(), (std::multiset<int>{Three, Four, Four}));
  counter.setUnseen(hands, {three, four});
  EXPECT_EQ(recorder.count("NTF_MEMORY_CARD"), 1);
  // Now only a Three is seen, so a Four comes back: one Three and three Fours, a change that is
  // announced.
  counter.setUnseen(hands, {three});
  EXPECT_EQ(recorder.count("NTF_MEMORY_CARD"), 2);
  // A play takes one copy of each of its cards, tribute marks or not, and no more than there are.
  counter.removeCardsToVector({four, RuleCard::transToTribute(four), three, three}, true);
  // Both Fours of the play go, the marked one too, and so does the single Three; the second Three
  // finds nothing to take, which leaves one Four.
  EXPECT_EQ(counter.getFormatRemainCards(), (std::multiset<int>{Four}));
  // Seen more often than held: no more copies than there are go.
  counter.setUnseen(hands, {RuleCard::transToTribute(four), four, four, four, three});
  EXPECT_EQ(counter.getFormatRemainCards(), (std::multiset<int>{Three}));
}

TEST_F(OfflineHandProps, ACounterChosenAtTheSettlementWaitsForTheNextHand) {
  open(OfflinePlayType::FourDecks);
  buyCounterAtTheSettlement();
  EXPECT_TRUE(shows("提示：下局开始，记牌器自动生效。"));

  tap(Start);
  // Start would otherwise lead to a choice of props that includes the counter.
  EXPECT_FALSE(sees("单机记牌器")) << "The counter is paid for already.";
  tap("开始游戏");
  ASSERT_TRUE(waitForTurn());
  EXPECT_FALSE(sees("提示：下局开始，记牌器自动生效。"));
  EXPECT_FALSE(sees(CounterHint));
}

TEST(OfflineCardCounterButton, CountsAboveNinetyNineAreCut) {
  // 99 is the last count written in full; 100 is the first to be cut.
  EXPECT_EQ(GameOffline::memoryCardCountText(99), "99");
  EXPECT_EQ(GameOffline::memoryCardCountText(100), "99+");
}

}  // namespace
