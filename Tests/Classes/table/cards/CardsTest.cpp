#include <cmath>

#include "Engine/scene/RenderTarget.h"
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "game/GameConfig.h"
#include "game/rules/values/CardMoveVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/table/GameOffline.h"
#include "records/PlayType.h"
#include "records/TableEvents.h"
#include "table/cards/CardBuy.h"
#include "table/cards/CardFaces.h"
#include "table/cards/CardTribute.h"
#include "table/cards/GuideCardPane.h"
#include "table/cards/TouchCard.h"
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

  ~CardViews() override { CardFaces::forget(); }

  GuideCardPane* showPane(uint64_t userId, const char* text, float y) {
    GuideCardPane* pane = add(scene(), GuideCardPane::create(userId, true, false)).at(100, y);
    pane->update(cards(text));
    return pane;
  }
};

// A card drawn alone at a scale, in colours multiplied by their alpha, as they add up on the screen. Its top-left
// corner lies on a pixel's corner, as a painted face's does in its picture.
engine::Image drawn(Card* card, float scale) {
  const Size size(std::ceil(Card::Width * scale), std::ceil(Card::Height * scale));
  const RefPtr<engine::RenderTarget> target = engine::makeOwned<engine::RenderTarget>(size);
  target->draw(place(card).anchor(0, 0).scale(scale).at(0, size.height - Card::Height * scale));
  engine::Image image = target->image();
  image.premultiply();
  return image;
}

// The largest difference of a colour's channel between two drawings.
int largestDifference(const engine::Image& a, const engine::Image& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color x = a.pixels[i];
    const Color y = b.pixels[i];
    for (const int difference : {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a})
      largest = std::max(largest, std::abs(difference));
  }
  return largest;
}

// The faces are painted at the detail that they are drawn at here, so that their pixels meet the target's.
constexpr float Detail = 1.25f;

// A card as its face and marks show it is drawn as its parts would be: the painting loses at most a step of each
// channel as OpenGL's colours are read back. Whole, covered, grey, a tribute, a joker and the spade ace's ring.
TEST_F(CardViews, ACardOfAPaintedFaceLooksAsOneOfItsParts) {
  struct Case {
    int type;
    int value;
    bool tribute;
    bool covered;
    bool gray;
  };
  const Case cases[] = {{CardType::Hearts, CardValue::Seven, false, false, false},
                        {CardType::Diamonds, CardValue::Queen, false, true, false},
                        {CardType::Clubs, CardValue::Ten, false, false, true},
                        {CardType::Hearts, CardValue::Two, true, false, false},
                        {CardType::BigJoker, CardValue::BigJoker, false, false, false},
                        {CardType::Spades, CardValue::Ace, true, true, true},
                        {CardType::Spades, CardValue::Ace, false, false, false}};
  const auto make = [](const Case& c) {
    const int id = RuleCard::createCardID(c.tribute ? RuleCard::getTributeType(c.type) : c.type, c.value);
    Card* card = Card::create(id);
    card->setCentreShown(!c.covered);
    card->setGray(c.gray);
    return RefPtr<Card>(card);
  };
  std::vector<engine::Image> ofParts;
  for (const Case& c : cases) ofParts.push_back(drawn(make(c).get(), Detail));
  ASSERT_TRUE(CardFaces::paint(Detail));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const RefPtr<Card> card = make(cases[i]);
    const auto* face = dynamic_cast<Sprite*>(card->children().front());
    ASSERT_EQ(face->describe().picture, "card/card_blank.png");
    EXPECT_EQ(face->texture()->name(), "card faces");
    EXPECT_LE(largestDifference(drawn(card.get(), Detail), ofParts[i]), 2);
  }
}

// One picture for the face and one for each mark over it, all of one texture, so that a hand is still drawn in a call
// or two.
TEST_F(CardViews, ACardOfAPaintedFaceDrawsItsMarksFromTheSameTexture) {
  ASSERT_TRUE(CardFaces::paint(Detail));
  const RefPtr<Card> card =
      Card::create(RuleCard::createCardID(RuleCard::getTributeType(CardType::Spades), CardValue::Ace));
  std::vector<Sprite*> pictures;
  card->walk([&](Node& part) {
    if (auto* sprite = dynamic_cast<Sprite*>(&part); sprite && sprite->texture()) pictures.push_back(sprite);
  });
  ASSERT_EQ(pictures.size(), 3u);
  const char* names[] = {"card/card_blank.png", "card/card_11_1.png", "card/card_tribute.png"};
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i]->describe().picture, names[i]);
    EXPECT_EQ(pictures[i]->texture(), pictures[0]->texture()) << names[i];
  }
  card->setCentreShown(false);
  EXPECT_FALSE(pictures[1]->isVisible());
}

// Painted at another detail, the picture takes another size; let go of, the cards take their parts again.
TEST_F(CardViews, TheFacesFollowTheDetailAsked) {
  ASSERT_TRUE(CardFaces::paint(1));
  const Size small = CardFaces::pixelSize();
  EXPECT_GE(small.width, 9 * Card::Width);
  ASSERT_TRUE(CardFaces::paint(2));
  EXPECT_NEAR(CardFaces::pixelSize().width, 2 * small.width, 20);
  CardFaces::forget();
  const RefPtr<Card> card = Card::create(cards("7").front());
  EXPECT_NE(dynamic_cast<Sprite*>(card->children().front())->texture()->name(), "card faces");
}

// The deal begins as the table opens, and each card of it is one picture.
TEST_F(CardViews, ATablePaintsTheFacesBeforeItsFirstDeal) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  wait(1);
  std::vector<TouchCard*> dealt;
  scene()->walk([&](Node& node) {
    if (auto* card = dynamic_cast<TouchCard*>(&node)) dealt.push_back(card);
  });
  ASSERT_GE(dealt.size(), 10u);
  // The face, the centre mark and the guide arrow's holder.
  for (const TouchCard* card : dealt) ASSERT_EQ(card->childCount(), 3) << card->getCardID();
  EXPECT_NE(CardFaces::face(dealt.front()->getCardID()), nullptr);
}

// A missing frame is a logged error, which fails the test.
TEST_F(CardViews, EveryCardHasItsPictures) {
  for (int value = 0; value < CardValueCount; ++value) {
    for (int type = CardType::Spades; type <= CardType::BigJoker; ++type) {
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
  send("SHOW_CARD_MOVES",
       CardMoveVO::create({{4, 1, cards("B2")}, {Unset, 1, cards("2")}, {0, 1, cards("s")}}, TributeKind::Last));
  wait(2);
  ASSERT_EQ(layer->childCount(), 3);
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
  EXPECT_EQ(tributes->childCount(), 0);
  EXPECT_EQ(buys->childCount(), 1);
  send("SHOW_START");
  EXPECT_EQ(buys->childCount(), 0);
  wait(1.9f);
  EXPECT_FALSE(recorder.saw("EVT_BUY_ANIM_END"));
  wait(0.2f);
  EXPECT_TRUE(recorder.saw("EVT_BUY_ANIM_END"));
}

// The bar beside the local player's head holds his level and balances: what he buys lands above the head.
TEST_F(CardViews, ACardBoughtByThePlayerLandsClearOfHisBar) {
  CardBuy* buys = show(CardBuy::create());
  send("SHOW_CARD_MOVES", CardMoveVO::create({{1, 0, cards("34")}}, TributeKind::Buy));
  wait(1.6f);
  ASSERT_EQ(buys->childCount(), 2);
  for (const Node* card : buys->children()) {
    EXPECT_GT(card->bounds().bottom(), GameConfig::posLocalInGame.y + 40);
  }
  EXPECT_NEAR(buys->children()[1]->x() - buys->children()[0]->x(), 20, 0.01);
}

TEST_F(CardViews, ADragPicksThePlayThatIsPointedOutToThePartner) {
  const auto& guides = recorder.collect<QVGUIDEALLY>("EVT_GUIDE_ALLY");
  const auto card = [](int index) { return Vec2(110 + 30 * index, 470); };
  showPane(7, "AKK55", 500);

  drag(card(3), card(1));
  tap("button/btn_guide_ally.png");
  EXPECT_TRUE(guides.empty()) << "KK5 is no play";
  drag(card(1), card(3));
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
  second->update(cards("555555555554"));
  EXPECT_TRUE(shows("card/card_value_1_1.png"));

  send("NTF_GUIDE_LAST", 7);
  send("NTF_WATCH_ALLY", 7);
  EXPECT_TRUE(shows("card/card_value_10_1.png"));
  EXPECT_FALSE(sees("card/card_value_1_1.png"));
}

TEST_F(CardViews, SideSeatsKeepToTheMiddleOfAVeryWideWindow) {
  win::initialize({2340, 1080});
  GameConfig::initialize();
  EXPECT_FLOAT_EQ(GameConfig::posRoles[4].x, 90 + 62 * win::scaleX);
  EXPECT_FLOAT_EQ(GameConfig::posRoles[1].x, 2340 - 90 - 62 * win::scaleX);
  EXPECT_FLOAT_EQ(GameConfig::posSeatInPrivy[4].x, 302 * win::scaleX);
}

}  // namespace
