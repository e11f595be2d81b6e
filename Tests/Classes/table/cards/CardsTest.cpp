/*
 * Drives the card layers and the watched hands by sending the table's events, then checks which
 * cards and pictures stand on the scene. Where cards fly, the layers are made first, since only a
 * layer that exists can hear an event, and wait() then carries the flight to a known moment.
 * Expected places are taken from GameConfig, which depends on the window, so the size given to the
 * fixture matters to the numbers.
 */
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "game/GameConfig.h"
#include "game/rules/values/CardMoveVO.h"
#include "records/TableEvents.h"
#include "table/cards/CardBuy.h"
#include "table/cards/CardTribute.h"
#include "table/cards/GuideCardPane.h"
#include "table/cards/TributeCard.h"
#include "table/cards/VideoCard.h"

using cardtext::cards;
using game::GameConfig;

namespace {

constexpr const char* TributeMark = "card/card_tribute.png";
constexpr const char* Arrow = "icon/icon_arrow.png";

class CardViews : public TableFixture {
 protected:
  CardViews() : TableFixture({1024, 768}) {}

  // The x of 100 is part of the contract: the drag test works out its touch points from a pane
  // standing at (100, 500).
  GuideCardPane* showPane(uint64_t userId, const char* text, float y) {
    GuideCardPane* pane = add(scene(), GuideCardPane::create(userId, true, false)).at(100, y);
    pane->update(cards(text));
    return pane;
  }
};

// A missing frame is a logged error, which fails the test.
TEST_F(CardViews, EveryCardHasItsPictures) {
  for (int value = 0; value < CardValueCount; ++value) {
    for (int type = CardType::Spades; type <= CardType::BigJoker; ++type) {
      // A joker value v pairs only with type v - 8, and a plain value only with types up to
      // Diamonds; other pairs are skipped because they name no card.
      if (value >= CardValue::SmallJoker ? type != value - 8 : type > CardType::Diamonds) continue;
      const int id = RuleCard::transToTribute(RuleCard::createCardID(type, value));
      for (const Card* card : std::vector<Card*>{Card::create(id), VideoCard::create(id), TributeCard::create(id)}) {
        EXPECT_GE(card->childCount(), 2) << id;
      }
    }
  }
}

TEST_F(CardViews, TributesFlyMarkedIntoARowBesideTheReceiver) {
  CardTribute* layer = show(CardTribute::create());
  // A move gives the sender's seat, the receiver's seat and the cards. The sender may be Unset,
  // and that card must still join the others at seat 1.
  send("SHOW_CARD_MOVES",
       CardMoveVO::create({{4, 1, cards("B2")}, {Unset, 1, cards("2")}, {0, 1, cards("s")}}, TributeKind::Last));
  wait(2);
  ASSERT_EQ(layer->childCount(), 3);
  // The row keeps the order of the moves with 20 between neighbours, so three cards stand at 110,
  // 90 and 70 to the left of seat 1.
  EXPECT_NEAR(layer->children()[0]->x(), GameConfig::posRoles[1].x - 110, 0.01);
  EXPECT_NEAR(layer->children()[2]->x(), GameConfig::posRoles[1].x - 70, 0.01);
  EXPECT_TRUE(shows(TributeMark));
  wait(1.2f);
  EXPECT_EQ(layer->childCount(), 0);

  send("SHOW_CARD_MOVES", CardMoveVO::create({{1, 4, cards("5")}}, TributeKind::Back));
  EXPECT_EQ(layer->childCount(), 1);
  EXPECT_FALSE(sees(TributeMark));
}

TEST_F(CardViews, ABuyAnnouncesItsEndEvenWhenItsCardsWereCleared) {
  CardTribute* tributes = show(CardTribute::create());
  CardBuy* buys = show(CardBuy::create());
  send("SHOW_CARD_MOVES", CardMoveVO::create({{1, 0, cards("3")}}, TributeKind::Buy));
  // Both layers hear the same event; the kind of the move decides which one takes it, so a card
  // must never appear twice.
  EXPECT_EQ(tributes->childCount(), 0);
  EXPECT_EQ(buys->childCount(), 1);
  send("SHOW_START");
  EXPECT_EQ(buys->childCount(), 0);
  // The end comes about 2 seconds after the purchase, not after the clearing: still silent at 1.9,
  // announced by 2.1.
  wait(1.9f);
  EXPECT_FALSE(recorder.saw("EVT_BUY_ANIM_END"));
  wait(0.2f);
  EXPECT_TRUE(recorder.saw("EVT_BUY_ANIM_END"));
}

// The cards of a purchase that is to come may be made ahead: each card flies as the one of its id, made ahead or not,
// and a tribute's cards are not made ahead by the buy.
TEST_F(CardViews, ABuyFliesTheCardsMadeAheadForIt) {
  CardBuy* buys = show(CardBuy::create());
  CardTribute* tributes = show(CardTribute::create());
  send("PREPARE_CARD_MOVES", CardMoveVO::create({{1, 4, cards("3")}, {4, 1, cards("2")}}, TributeKind::Buy));
  send("PREPARE_CARD_MOVES", CardMoveVO::create({{1, 4, cards("5")}}, TributeKind::Back));
  EXPECT_EQ(buys->childCount(), 0);
  EXPECT_EQ(tributes->childCount(), 0);
  // This purchase differs from the prepared one on purpose: 3 was made ahead, 4 was not, and the
  // prepared 2 must not fly.
  send("SHOW_CARD_MOVES", CardMoveVO::create({{1, 4, cards("3")}, {0, 1, cards("4")}}, TributeKind::Buy));
  ASSERT_EQ(buys->childCount(), 2);
  EXPECT_EQ(static_cast<const Card*>(buys->children()[0])->getCardID(), cards("3").front());
  EXPECT_EQ(static_cast<const Card*>(buys->children()[1])->getCardID(), cards("4").front());
}

// The bar beside the local player's head holds his level and balances: what he buys lands above the head.
TEST_F(CardViews, ACardBoughtByThePlayerLandsClearOfHisBar) {
  CardBuy* buys = show(CardBuy::create());
  send("SHOW_CARD_MOVES", CardMoveVO::create({{1, 0, cards("34")}}, TributeKind::Buy));
  // Late enough for the cards to have landed, yet before the purchase ends at about 2 seconds.
  wait(1.6f);
  ASSERT_EQ(buys->childCount(), 2);
  for (const Node* card : buys->children()) {
    EXPECT_GT(card->bounds().bottom(), GameConfig::posLocalInGame.y + 40);
  }
  EXPECT_NEAR(buys->children()[1]->x() - buys->children()[0]->x(), 20, 0.01);
}

TEST_F(CardViews, ADragPicksThePlayThatIsPointedOutToThePartner) {
  // The reference is taken once and fills as events arrive, so its size can be compared after each
  // tap.
  const auto& guides = recorder.collect<QVGUIDEALLY>("EVT_GUIDE_ALLY");
  // Card i is touched at x 110 + 30 * i. In AKK55 that puts the kings at 140 and 170 and the first
  // 5 at 200.
  const auto card = [](int index) { return Vec2(110 + 30 * index, 470); };
  showPane(7, "AKK55", 500);

  drag(card(3), card(1));
  tap("button/btn_guide_ally.png");
  EXPECT_TRUE(guides.empty()) << "KK5 is no play";
  drag(card(1), card(3));
  // The drag picks KK5 again and this tap takes the 5 back out, which leaves a pair that may be
  // sent.
  tap(card(3));
  tap("button/btn_guide_ally.png");
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].toid, 7u);
  EXPECT_EQ(guides[0].cards, cards("KK"));

  drag(card(1), card(2));
  tap("button/btn_guide_ally.png");
  EXPECT_EQ(guides.size(), 1u) << "they carry the arrow already";
  EXPECT_TRUE(shows(Arrow));
  wait(3);
  EXPECT_FALSE(sees(Arrow));
}

TEST_F(CardViews, OneWatchedHandIsOpenAtATime) {
  showPane(7, "KKKKKKKKKKK", 300);
  GuideCardPane* second = showPane(8, "55555555555", 600);
  EXPECT_FALSE(sees("card/bg_card_video.png"));
  tap("button/btn_watch.png");
  // Only this hand gets a 4, so seeing its picture proves that user 8's hand is the open one and
  // that it follows updates while open. In the picture names a 4 is value 1 and a king is value
  // 10.
  second->update(cards("555555555554"));
  EXPECT_TRUE(shows("card/card_value_1_1.png"));

  send("NTF_GUIDE_LAST", 7);
  send("NTF_WATCH_ALLY", 7);
  EXPECT_TRUE(shows("card/card_value_10_1.png"));
  EXPECT_FALSE(sees("card/card_value_1_1.png"));
}

TEST_F(CardViews, SideSeatsKeepToTheMiddleOfAVeryWideWindow) {
  win::initialize({2340, 1080});
  // Must follow win::initialize, because the seat positions are derived from the new window's
  // scale.
  GameConfig::initialize();
  EXPECT_FLOAT_EQ(GameConfig::posRoles[4].x, 90 + 62 * win::scaleX);
  EXPECT_FLOAT_EQ(GameConfig::posRoles[1].x, 2340 - 90 - 62 * win::scaleX);
  EXPECT_FLOAT_EQ(GameConfig::posSeatInPrivy[4].x, 302 * win::scaleX);
}

}  // namespace
