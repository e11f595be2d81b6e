#include "Engine/scene/Inspection.h"
#include "Tests/support/TableFixture.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/PlayVO.h"
#include "models/offline/MemoryCardData.h"
#include "models/offline/OfflineModel.h"
#include "offline/OfflineScene.h"
#include "offline/table/GameOffline.h"
#include "records/Offline.h"
#include "records/PlayType.h"
#include "records/Process.h"
#include "records/Tribute.h"
#include "table/seats/RoleStatus.h"

namespace {

// The offline hall and table on the window sizes that players have: nothing is cut off by the edge, and the
// buttons and the card counter do not overlap.
class OfflineLayout : public TableFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  OfflineLayout() : TableFixture(GetParam()) {}

  void expectInsideAndApart(const std::vector<std::string>& pictures) {
    const Rect window{{0, 0}, engine::stage().size()};
    std::vector<Rect> boxes;
    for (const std::string& picture : pictures) {
      const Node* node = find(picture);
      ASSERT_NE(node, nullptr) << picture;
      const Rect box = node->worldBounds();
      EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + Vec2(box.size.width, box.size.height)))
          << picture << " is cut off";
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_FALSE(box.intersects(boxes[i])) << picture << " overlaps " << pictures[i];
      }
      boxes.push_back(box);
    }
  }

  std::string sizeName() const {
    return str_format("%dx%d", static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
  }
};

TEST_P(OfflineLayout, Hall) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(OfflineScene::createScene());
  step(40);
  expectInsideAndApart({"button/btn_back.png", "button/btn_kdf4.png", "button/btn_dwesy.png", "button/btn_6fpgj.png",
                        "战绩和道具只存于本设备，更换设备或卸载重装将丢失。"});
  shot("offline_hall_" + sizeName());
}

TEST_P(OfflineLayout, Table) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  step(2);
  // Before the deal, the only cards that show are the upper left seat's play, ten of them: the counter's button stays
  // clear of them, and of the bubble over the seat's head.
  send("SHOW_CARD_PLAYED", PlayVO::create(4, Cards(10, RuleCard::createCardID(CardType::Spades, CardValue::Three))));
  send("SHOW_STATUS_COUNT", ValueMap{{"seat", 4}, {"type", RoleStatus::Point}, {"count", 1}});
  wait(0.4f);
  std::vector<Rect> seen;
  for (const auto& sight : engine::inspection::sights()) {
    if (sight.description.picture == "card/card_blank.png" || sight.description.text == "开点")
      seen.push_back(sight.box);
  }
  ASSERT_GE(seen.size(), 11U);
  for (const char* button : {"icon/offline/406.png", "bg/bg_people_num.png"}) {
    for (const Rect& box : seen) EXPECT_FALSE(find(button)->worldBounds().intersects(box)) << button;
  }
  // The top seat's cards, shown at the end of a hand, lie clear of the counter's strip and its button.
  send("SHOW_REMAIN_CARDS", PlayVO::create(3, Cards(20, RuleCard::createCardID(CardType::Hearts, CardValue::Ace))));
  int cards = 0;
  for (const auto& sight : engine::inspection::sights()) {
    if (sight.description.picture != "card/card_blank.png") continue;
    ++cards;
    for (const char* counter : {"bg/bg_memory_card.png", "icon/offline/406.png", "bg/bg_people_num.png"})
      EXPECT_FALSE(sight.box.intersects(find(counter)->worldBounds()))
          << "a card at " << sight.box.left() << " under " << counter;
  }
  EXPECT_GE(cards, 20);
  wait(15);
  expectInsideAndApart({"button/btn_back.png", "button/btn_setting.png", "button/btn_help.png", "theme/txt_theme_6.png",
                        "icon/offline/406.png", "bg/bg_memory_card.png"});
  shot("offline_table_" + sizeName());
}

// The banner that starts a tribute stays readable while the tributes fly across the table under it.
TEST_P(OfflineLayout, TributesFlyUnderTheirBanner) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::FourDecks));
  step(2);
  const QVPROCESS tribute{Phase::PointTribute, 5};
  send("SHOW_PROCESS", &tribute);
  send("SHOW_CARD_MOVES",
       CardMoveVO::create({{3, 0, {RuleCard::createCardID(CardType::Spades, CardValue::Two)}}}, TributeKind::Point));
  wait(0.5f);
  int banner = -1;
  int card = -1;
  const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();  // Topmost first.
  for (int i = 0; i < std::ssize(sights); ++i) {
    const std::string& picture = sights[i].description.picture;
    if (banner < 0 && picture == "txt/txt_tri.png") banner = i;
    if (card < 0 && picture.starts_with("card/")) card = i;
  }
  ASSERT_GE(banner, 0);
  ASSERT_GE(card, 0);
  EXPECT_LT(banner, card);
}

TEST_P(OfflineLayout, BannersStayOffTheUpperSeatsNames) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::FourDecks));
  step(2);
  send("SHOW_BIG_TIP", std::string("进贡场连玩5局，当前第1局"));
  step(2);
  const Node* band = find("bg/bg_tip_black.png");
  ASSERT_NE(band, nullptr);
  for (const char* name : {"上联", "下联"})
    EXPECT_FALSE(band->worldBounds().intersects(find(name)->worldBounds())) << name;
}

// The longest play of the top seat ends before the settings and help buttons in the corner, and its count with it.
TEST_P(OfflineLayout, ALongTopPlayEndsBeforeTheCornerButtons) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  step(2);
  send("SHOW_CARD_PLAYED", PlayVO::create(3, Cards(30, RuleCard::createCardID(CardType::Spades, CardValue::Queen))));
  wait(0.6f);
  int cards = 0;
  for (const auto& sight : engine::inspection::sights()) {
    const bool card = sight.description.picture == "card/card_blank.png";
    if (!card && !sight.description.picture.starts_with("anim/cardnum/")) continue;
    cards += card;
    for (const char* button : {"button/btn_setting.png", "button/btn_help.png"})
      EXPECT_FALSE(sight.box.intersects(find(button)->worldBounds()))
          << sight.description.picture << " at " << sight.box.left() << " under " << button;
  }
  EXPECT_GE(cards, 30);
}

// The deck switch is offered with the first play, while the card that the seat on the right has just bought still
// rests beside it.
TEST_P(OfflineLayout, ThePropButtonLeavesACardBoughtOnTheRightInSight) {
  OfflineModel::getInstance()->loadData();
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  step(2);
  send("SHOW_CARD_MOVES",
       CardMoveVO::create({{4, 1, {RuleCard::createCardID(CardType::Spades, CardValue::Two)}}}, TributeKind::Buy));
  send("SHOW_OFFLINE_PROP_BUTTON", static_cast<int>(offlineprop::DeckSwitch));
  wait(1.6f);
  const Node* card = find("card/card_blank.png");
  const Node* tile = find("bg/bg_gray_rect.png");
  ASSERT_TRUE(card && tile);
  EXPECT_FALSE(card->worldBounds().intersects(tile->worldBounds()));
  EXPECT_GE(tile->worldBounds().left(), win::width() / 2);
}

// With the counter on, six decks count up to 24 of a rank: each count stands apart from its neighbours, under its
// own rank of the strip. The jokers here count nothing.
TEST_P(OfflineLayout, TheCounterKeepsTwoDigitCountsApart) {
  OfflineModel::getInstance()->loadData();
  OfflineModel::getInstance()->setPropSelected(offlineprop::CardCounter, true);
  engine::stage().replaceScene(GameOffline::createScene(OfflinePlayType::SixDecks));
  step(2);
  // Twelve of each rank from 3 to 2 in each of two hands.
  PerSeat<Cards> hands{};
  for (int hand = 0; hand < 2; ++hand) {
    for (int value = CardValue::Three; value <= CardValue::Two; ++value) {
      for (int copy = 0; copy < 12; ++copy) hands[hand].push_back(RuleCard::createCardID(CardType::Spades, value));
    }
  }
  MemoryCardData::getInstance()->setUnseen(hands, {});
  step(2);
  const Node* strip = find("bg/bg_memory_card.png");
  ASSERT_NE(strip, nullptr);
  std::vector<Rect> counts;
  for (const auto& sight : engine::inspection::sights()) {
    const std::string& text = sight.description.text;
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (strip->worldBounds().contains(sight.box.origin)) counts.push_back(sight.box);
  }
  ASSERT_EQ(counts.size(), 15U);
  std::ranges::sort(counts, {}, [](const Rect& box) { return box.left(); });
  for (size_t i = 1; i < counts.size(); ++i) {
    EXPECT_GE(counts[i].left() - counts[i - 1].right(), 2 * strip->scaleX()) << "count " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, OfflineLayout,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
