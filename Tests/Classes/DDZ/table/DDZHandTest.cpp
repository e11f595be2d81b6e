// The player's Dou Di Zhu hand: what a touch raises, how the row is laid out, the hints of a turn, the moves made for
// him, and the deal.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <string>

#include "DDZ/DDZFacade.h"
#include "DDZ/DDZRecords.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"
#include "DDZ/table/DDZOnline.h"
#include "DDZ/table/anim/DDZAnimDeal.h"
#include "DDZ/table/anim/DDZShowAnimLayer.h"
#include "DDZ/table/cards/DDZCards.h"
#include "DDZ/table/clock/DDZClockLayer.h"
#include "DDZ/table/hand/DDZCardLayer.h"
#include "DDZ/table/hand/DDZDeckLayer.h"
#include "DDZ/table/hand/DDZSelection.h"
#include "DDZ/table/seats/DDZRoleLayer.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/RenderTarget.h"
#include "Engine/widget/Menu.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Faces.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using util::str_format;

// Cards by their faces, "5 5 5 7"; equal faces get suits 1, 2…; "X" and "D" are the jokers.
Cards cards(const std::string& faces) {
  static const std::map<std::string, int> Values{{"3", 0},  {"4", 1},  {"5", 2},  {"6", 3},  {"7", 4},
                                                 {"8", 5},  {"9", 6},  {"10", 7}, {"J", 8},  {"Q", 9},
                                                 {"K", 10}, {"A", 11}, {"2", 12}, {"X", 13}, {"D", 14}};
  Cards result;
  std::map<int, int> suits;
  std::istringstream words(faces);
  for (std::string face; words >> face;) {
    const int value = Values.at(face);
    result.push_back(value * 10 + (value == 13 ? 5 : value == 14 ? 6 : ++suits[value]));
  }
  return result;
}

TEST(DDZSelection, ATouchRaisesWhatItWentOverCorrectedIntoAPlay) {
  const engine::RefPtr<RuleEngine> rules = RuleEngine::create();
  struct Case {
    const char* what;
    std::string hand, raised, selected, seeds, up;
  };
  // Ids of a hand are picked from it by face, the n-th of a face by its place.
  for (const Case& test : std::initializer_list<Case>{
           {"tapping a raised card lowers it", "9 7 5", "7", "7", "", ""},
           {"a tapped card rises on a lead", "9 7 5", "", "7", "", "7"},
           {"following a single, only the tapped card stays up", "9 7 5", "9", "7", "3", "7"},
           {"unless its value is held four times", "9 7 7 7 7 5", "9", "7", "3", "7 7 7 7"},
           {"a lone joker against a single raises the rocket", "D X 9", "", "X", "3", "D X"},
           {"two of four 8s against a pair raise all four", "8 8 8 8 5", "", "8 8", "3 3", "8 8 8 8"},
           {"a slide over a 5 and a 7 finds the three 5s", "K 9 7 5 5 5", "", "7 5", "", "7 5 5 5"},
           {"a slide that makes a straight keeps it", "9 8 7 6 5 3", "", "9 8 7 6 5", "", "9 8 7 6 5"},
       }) {
    const Cards hand = cards(test.hand);
    // The cards of a part, taken from the hand face by face.
    const auto pick = [&hand](const std::string& faces) {
      Cards picked;
      std::map<int, int> used;
      for (const int id : cards(faces)) {
        int seen = 0;
        for (const int card : hand) {
          if (card / 10 == id / 10 && seen++ == used[id / 10]) {
            picked.push_back(card);
            ++used[id / 10];
            break;
          }
        }
      }
      return picked;
    };
    ddz_selection::Touch touch{hand, pick(test.raised), pick(test.selected), cards(test.seeds)};
    EXPECT_THAT(ddz_selection::apply(*rules, touch), UnorderedElementsAreArray(pick(test.up))) << test.what;
  }
}

TEST(DDZSelection, TheRowIsCentredAndAFullHandSpansTheSameWidth) {
  EXPECT_THAT(DDZDeckLayer::getPositions(1), ElementsAre(-70.5f));
  const std::vector<float> seventeen = DDZDeckLayer::getPositions(17);
  EXPECT_FLOAT_EQ(seventeen[1] - seventeen[0], 53.4375f);
  const std::vector<float> twenty = DDZDeckLayer::getPositions(20);
  EXPECT_FLOAT_EQ(twenty[1] - twenty[0], 45);
  EXPECT_FLOAT_EQ(twenty.back() - twenty.front(), 855);
}

TEST(DDZDeal, TheOrderIsTheStandardGeneratorsFromZeroAndTheSameForTheSameHand) {
  srand48(0);
  DealOrder order(0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order.next(), lrand48());
  const Cards hand = cards("2 A K Q J 10 9 8 7 6 5 4 3 X D 9 9");
  EXPECT_EQ(DDZAnimDeal::shuffle(hand), DDZAnimDeal::shuffle(hand));
  EXPECT_THAT(DDZAnimDeal::shuffle(hand), UnorderedElementsAreArray(hand));
}

class DDZHandView : public ViewFixture {
 protected:
  DDZHandView() {
    DDZFacade::initialize();
    layer = show(DDZCardLayer::create());
  }
  ~DDZHandView() override { DDZFacade::finalize(); }

  void showHand(const std::string& faces, bool touchable = true) {
    DDZCARDS hand{0, cards(faces)};
    EventWrapper::dispatchEvent(touchable ? "DDZ_NTF_SHOW_TOUCH_DECK" : "DDZ_NTF_SHOW_DECK", &hand);
  }
  void played(const std::string& faces) {
    DDZCARDS play{7, cards(faces)};
    EventWrapper::dispatchEvent("DDZ_NTF_CARD_PLAYED", &play);
  }
  Cards up() const { return layer->deck()->getUpCards(); }

  EventRecorder events;
  DDZCardLayer* layer = nullptr;
};

TEST_F(DDZHandView, TheHintButtonGoesRoundTheSuggestionsAndANewPlaySearchesAgain) {
  showHand("9 7 3");
  played("5");
  const Cards hand = cards("9 7 3");
  for (const int expected : {hand[1], hand[0], hand[1]}) {
    EventWrapper::dispatchEvent("DDZ_NTF_OPT_PROMPT");
    EXPECT_THAT(up(), ElementsAre(expected));
  }
  EXPECT_TRUE(events.last("DDZ_NTF_UPDATE_PLAY").asBool());
  played("8");
  EventWrapper::dispatchEvent("DDZ_NTF_OPT_PROMPT");
  EXPECT_THAT(up(), ElementsAre(hand[0]));
}

TEST_F(DDZHandView, ALeadWithAHandOfOnePatternHintsTheWholeHand) {
  showHand("7 7 7 3");
  EventWrapper::dispatchEvent("DDZ_NTF_OPT_PROMPT");
  EXPECT_THAT(up(), UnorderedElementsAreArray(cards("7 7 7 3")));
}

TEST_F(DDZHandView, ATurnThatCannotBeatPassesByItselfUnlessThePlayerActsFirst) {
  showHand("4 3");
  DDZTOKENPLAY token{0, 3, DDZTOKENPLAY::PassOnly};
  EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
  showHand("4 3");
  EXPECT_FALSE(layer->deck()->isTouchable());
  wait(2.9f);
  EXPECT_FALSE(events.saw("DDZ_EVT_OPTION_PASS"));
  wait(0.2f);
  EXPECT_EQ(events.count("DDZ_EVT_OPTION_PASS"), 1);

  EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
  EventWrapper::dispatchEvent("DDZ_NTF_CARD_PASSED");
  wait(4);
  EXPECT_EQ(events.count("DDZ_EVT_OPTION_PASS"), 1);
  // Another seat's token, or the last card under take-over, moves nothing.
  DDZTOKENPLAY other{1, 1, DDZTOKENPLAY::PassOnly};
  EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &other);
  wait(2);
  EXPECT_EQ(events.count("DDZ_EVT_OPTION_PASS"), 1);
}

TEST_F(DDZHandView, TheLastCardIsPlayedForThePlayerAfterASecond) {
  showHand("8");
  DDZTOKENPLAY token{0, 15, DDZTOKENPLAY::LeadLastCard};
  EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
  wait(1.1f);
  EXPECT_EQ(events.last("DDZ_EVT_OPTION_PLAY"), engine::Value(engine::ValueList{cards("8").front()}));
}

// What the pictures of a card show, in the order they are drawn: each one's picture, place, anchor, size and whether
// it shows, within the card.
std::vector<std::string> faceOf(engine::Node& card) {
  std::vector<std::string> face;
  const std::function<void(engine::Node&, int)> each = [&](engine::Node& node, int depth) {
    if (!node.describe().picture.empty())
      face.push_back(str_format("%d %s at %g,%g anchor %g,%g size %gx%g scale %g %s", depth,
                                node.describe().picture.c_str(), node.position().x, node.position().y, node.anchor().x,
                                node.anchor().y, node.size().width, node.size().height, node.scale(),
                                node.isVisible() ? "shown" : "hidden"));
    for (engine::Node* child : node.children()) each(*child, depth + 1);
  };
  for (engine::Node* child : card.children()) each(*child, 1);
  return face;
}

// A card that shows another, from a card or a joker to a card or a joker, with the landlord's badge or without, shows
// it as a card made for it does.
TEST_F(DDZHandView, ACardShowsAnotherAsOneMadeForItWould) {
  struct Change {
    const char* from;
    bool fromBadge;
    const char* to;
    bool toBadge;
  };
  for (const Change& change :
       {Change{"K", false, "9", false}, Change{"K", false, "X", false}, Change{"X", false, "D", false},
        Change{"D", false, "4", false}, Change{"9", false, "9", true}, Change{"Q", true, "X", false}}) {
    const std::string what = str_format("%s%s to %s%s", change.from, change.fromBadge ? " badged" : "", change.to,
                                        change.toBadge ? " badged" : "");
    const engine::RefPtr<DDZTouchCard> card = DDZTouchCard::create(cards(change.from)[0], change.fromBadge);
    card->showCard(cards(change.to)[0], change.toBadge);
    const engine::RefPtr<DDZTouchCard> made = DDZTouchCard::create(cards(change.to)[0], change.toBadge);
    EXPECT_EQ(card->getCardID(), made->getCardID()) << what;
    EXPECT_EQ(faceOf(*card), faceOf(*made)) << what;
  }
}

// The hand shown again as it is, as when the deal ends over the hand told before it, keeps its cards, each as if just
// made whatever had been done to it; another hand shows its own on them, making only those it has more of: making a
// hand of cards anew costs the frame that shows it about three times as much.
TEST_F(DDZHandView, TheSameHandShownAgainKeepsItsCardsAsIfJustMade) {
  DDZDeckLayer* deck = layer->deck();
  const auto touchCards = [deck] {
    std::vector<DDZTouchCard*> found;
    deck->walk([&found](engine::Node& node) {
      if (auto* card = dynamic_cast<DDZTouchCard*>(&node)) found.push_back(card);
    });
    return found;
  };
  deck->reset(cards("K 9 9 4"), true);
  const std::vector<DDZTouchCard*> made = touchCards();
  ASSERT_EQ(made.size(), 4u);
  const std::vector<engine::Vec2> places = {made[0]->position(), made[3]->position()};
  deck->setGrayAll(true);
  made[0]->select();
  made[1]->setPosUp(true, false, 0);
  deck->removeCards(cards("4"), 0.5f);
  step(10);

  deck->reset(cards("K 9 9 4"), false);
  EXPECT_EQ(touchCards(), made);
  EXPECT_FALSE(deck->isTouchable());
  for (const DDZTouchCard* card : made) {
    EXPECT_FALSE(card->getSelected() || card->isPosUp()) << card->getCardID();
    EXPECT_EQ(std::tuple(card->opacity(), card->color(), card->position()),
              std::tuple(255, engine::colors::White, card->getCardPoint()))
        << card->getCardID();
  }
  EXPECT_EQ(made[0]->position(), places[0]);
  EXPECT_EQ(made[3]->position(), places[1]);

  deck->reset(cards("X 9 3"), true);
  EXPECT_THAT(deck->getAllCards(), ElementsAre(cards("X")[0], cards("9")[0], cards("3")[0]));
  EXPECT_EQ(touchCards(), std::vector(made.begin(), made.begin() + 3));
  deck->reset(cards("Q J 9 9 7 3"), true);
  const std::vector<DDZTouchCard*> grown = touchCards();
  ASSERT_EQ(grown.size(), 6u);
  EXPECT_EQ(std::vector(grown.begin(), grown.begin() + 3), std::vector(made.begin(), made.begin() + 3));
  EXPECT_THAT(deck->getAllCards(), testing::ElementsAreArray(cards("Q J 9 9 7 3")));
  for (DDZTouchCard* card : grown) {
    EXPECT_EQ(faceOf(*card), faceOf(*engine::RefPtr(DDZTouchCard::create(card->getCardID(), false))))
        << card->getCardID();
  }
}

TEST_F(DDZHandView, CardsThatNoValueNamesAreLeftOut) {
  layer->deck()->reset({31, 161, 41, -5}, true);
  EXPECT_THAT(layer->deck()->getAllCards(), ElementsAre(31, 41));
}

TEST_F(DDZHandView, ADealShowsEveryCardAndEndsOnceAndAnEmptyOneAtOnce) {
  DDZAnimDeal* deal = show(DDZAnimDeal::create());
  deal->animBegin(cards("2 A K Q J 10 9 8 7 6 5 4 3 X D 9 9"), DDZAnimDeal::DefaultStep);
  step(2);
  const engine::Node* hand = deal->children().at(0);
  ASSERT_EQ(hand->childCount(), 1);
  const engine::Node* first = hand->children()[0];
  // Each card comes to its place in the sorted hand, left to right.
  for (int count = 2; count <= 16; ++count) {
    step(2);
    const std::vector<engine::Node*> children = hand->children();
    std::vector<const engine::Node*> shown(children.begin(), children.end());
    ASSERT_EQ(shown.size(), static_cast<size_t>(count));
    std::ranges::sort(shown, {}, &engine::Node::x);
    std::vector<int> order;
    for (const engine::Node* card : shown) order.push_back(dynamic_cast<const DDZCard&>(*card).getCardID());
    ASSERT_TRUE(std::ranges::is_sorted(order, ddz::compareDesc)) << count << " cards";
  }
  step(1);
  EXPECT_FALSE(events.saw("DDZ_NTF_DEAL_FINISH"));
  step(1);
  // Each card is made once, as it comes, and the same cards fan out sorted, the first dealt still among them.
  const std::vector<engine::Node*> dealt = hand->children();
  ASSERT_EQ(dealt.size(), 17u);
  EXPECT_NE(std::ranges::find(dealt, first), dealt.end());
  EXPECT_LT(dealt.front()->x(), dealt.back()->x());
  wait(0.8f);
  EXPECT_THAT(hand->children(), UnorderedElementsAreArray(dealt));
  std::vector<int> fanned;
  for (const engine::Node* card : hand->children()) fanned.push_back(dynamic_cast<const DDZCard&>(*card).getCardID());
  EXPECT_EQ(fanned, cards("D X 2 A K Q J 10 9 9 9 8 7 6 5 4 3"));
  EXPECT_LT(hand->children().front()->x(), hand->children().back()->x());
  wait(0.7f);
  EXPECT_EQ(events.count("DDZ_EVT_DEAL_FINISH"), 1);
  EXPECT_EQ(events.count("DDZ_NTF_DEAL_FINISH"), 1);
  // The dealt cards are hidden as the hand takes their place, and go in a frame that draws nothing; the next deal
  // starts on cards of its own, however soon it comes.
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->parent(), deal);
  deal->animBegin(cards("3 4"), DDZAnimDeal::DefaultStep);
  step(2);
  const std::vector<engine::Node*> holders = deal->children();
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders.back()->childCount(), 1);
  framesDrawnIn(4);
  EXPECT_EQ(hand->parent(), nullptr);
  EXPECT_THAT(deal->children(), ElementsAre(holders.back()));
  deal->animBegin({}, DDZAnimDeal::DefaultStep);
  EXPECT_EQ(events.count("DDZ_NTF_DEAL_FINISH"), 2);
}

TEST_F(DDZHandView, ABombGoesOffInTheMiddleAndEndsWithTheDoublingShown) {
  show(DDZShowAnimLayer::create());
  DDZPLAYANIM bomb{1, DDZPLAYANIM::Bomb};
  EventWrapper::dispatchEvent("DDZ_NTF_PLAYCARD_ANIM", &bomb);
  wait(1.9f);
  EXPECT_TRUE(shows("ddz/num/num_mulit_yellow.png"));
  shot("ddz_bomb");
  EXPECT_FALSE(events.saw("DDZ_NTF_MULTIPLE"));
  wait(1.5f);
  EXPECT_EQ(events.count("DDZ_NTF_MULTIPLE"), 1);
  EXPECT_FALSE(shows("ddz/num/num_mulit_yellow.png"));
}

TEST_F(DDZHandView, AfterABoardEverySideSeatShowsItsCountPassedOrNot) {
  DDZRoleLayer* roles = show(DDZRoleLayer::create());
  gddz->seatModel->setMyUserId(100);
  for (const auto& [seat, user] : {std::pair{0, 100}, {1, 200}, {2, 300}}) gddz->seatModel->setRealSeatUser(seat, user);
  gddz->gameModel->setBoard(true);
  // One seat passed in the round, the other has not moved in it.
  gddz->deckModel->setPlay(200, {}, 0, 12);
  gddz->deckModel->setPlay(300, {}, 0, 9);
  DDZTOKENPLAY token{0, 15, DDZTOKENPLAY::Follow};
  EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
  EXPECT_TRUE(shows("12"));
  EXPECT_TRUE(shows("9"));
  EXPECT_NE(roles->getSearIdByUserId(300), -1);
}

// A side seat's count of cards reads as one number: no column of the plate between its two digits is free of them.
TEST_F(DDZHandView, TheCountOfCardsLeftStandsItsDigitsTogether) {
  show(DDZRoleLayer::create());
  gddz->seatModel->setMyUserId(100);
  for (const auto& [seat, user] : {std::pair{0, 100}, {1, 200}, {2, 300}}) gddz->seatModel->setRealSeatUser(seat, user);
  EventWrapper::dispatchEvent("DDZ_NTF_DEAL_FINISH");
  engine::Node* count = find("17");
  ASSERT_NE(count, nullptr);
  const engine::Rect box = count->worldBounds();
  engine::RenderTarget target({box.size.width, box.size.height});
  const engine::Vec2 home = scene()->position();
  scene()->setPosition(home - box.origin);
  ASSERT_TRUE(target.draw(scene()));
  scene()->setPosition(home);
  // The digits are blue; the plate under them is pale.
  std::vector<bool> inked;
  const engine::Image& drawn = target.image();
  for (int x = 0; x < drawn.width; ++x) {
    bool any = false;
    for (int y = 0; y < drawn.height; ++y) {
      const engine::Color c = drawn.at(x, y);
      any = any || (c.a > 0 && c.b > c.r + 60);
    }
    inked.push_back(any);
  }
  const auto first = std::ranges::find(inked, true);
  const auto last = std::ranges::find(inked | std::views::reverse, true).base();
  ASSERT_LT(first, last);
  int widestGap = 0;
  for (auto at = first, gapStart = first; at != last; ++at) {
    if (*at) gapStart = at + 1;
    widestGap = std::max(widestGap, static_cast<int>(at + 1 - gapStart));
  }
  EXPECT_LE(widestGap, 1);
}

// The table reads ahead, as it is made behind the hall, what a hand shows: no frame of a hand decodes a picture, from
// the seats with their faces and the start's animation through the deal, the bidding, the lord's cards and the plays
// with their animations to the spring at its end.
class DDZTableView : public ViewFixture {
 protected:
  DDZTableView() {
    DDZFacade::initialize();
    app->userModel->setMyUserId(Me);
    gddz->seatModel->setMyUserId(Me);
    for (const auto& [user, face] : {std::pair{Me, config::getCommonAvatarName(3)},
                                     {Right, config::getMonthVIPAvatarName(config::FirstMonthFace + 2)},
                                     {Left, config::getYearVIPAvatarName(config::FirstYearFace + 4)}}) {
      app->userModel->addTableUser(user, 0, 0);
      QVUSERINFO info;
      info.id = user;
      info.avatar = face;
      info.nick = "玩家" + std::to_string(user);
      app->userModel->updateUserInfo(info);
    }
  }
  ~DDZTableView() override { DDZFacade::finalize(); }

  // Tells the table's controller what the server told, and lets two seconds go by.
  template <class Record>
  void tell(const char* event, Record record) {
    EventWrapper::dispatchEvent(event, &record);
    twoSeconds();
  }
  void tell(const char* event, engine::Payload payload = {}) {
    EventWrapper::dispatchEvent(event, std::move(payload));
    twoSeconds();
  }
  void twoSeconds() {
    for (int frame = 0; frame < 2 / engine::clock::FrameSeconds; ++frame) {
      if (framesDrawnIn(1) == 1) decoded += engine::renderer().stats().decoded;
    }
  }

  static constexpr uint64_t Me = 100, Right = 200, Left = 300;
  int decoded = 0;
};

// Behind the hall the table makes the glyphs of its texts ready, hidden ones too, and those of its notices; its line of
// the competition's title and base score holds the title before the base score is told. It asks for each next frame
// meanwhile, so that the stage's own loop does not step a beat's worth of that work in one wake, and lets the stage
// rest once done. The frame that brings it forward rasterises none, nor the one that shows a notice.
TEST_F(DDZTableView, BehindTheHallTheTableHasItsTextsReady) {
  QVCMPEINFO free;
  free.competeid = 9;
  free.title = "测验杯赛";
  app->competeModel->setInfos({free});
  app->competeModel->setCompeteId(9);
  engine::Node* hall = show(engine::colorBlock(engine::colors::Black, scene()->size()));
  framesDrawnIn(1);
  DDZOnline* table = DDZOnline::create();
  table->setVisible(false);
  show(table);
  bool titled = false;
  table->walk([&titled](engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    titled = titled || (label && label->text().starts_with("测验杯赛"));
  });
  EXPECT_TRUE(titled);
  framesDrawnIn(1);
  EXPECT_TRUE(engine::scheduler().isNextFrameAskedFor());
  framesDrawnIn(60);
  EXPECT_FALSE(engine::scheduler().isNextFrameAskedFor());
  EXPECT_EQ(engine::Label::preloadGlyphsOf(*table), 0);
  hall->removeFromParent();
  table->setVisible(true);
  framesDrawnIn(1);
  EXPECT_EQ(engine::renderer().stats().glyphs, 0);
  // The notice of a hand that nobody bid for, too.
  EventWrapper::dispatchEvent("DDZ_NTF_ABANDON");
  framesDrawnIn(1);
  EXPECT_TRUE(shows("本局无人叫地主，重新发牌"));
  EXPECT_EQ(engine::renderer().stats().glyphs, 0);
}

TEST_F(DDZTableView, NoFrameOfAHandDecodesAPicture) {
  // Made behind the hall, which has drawn long before, and brought forward when the hand begins.
  engine::Node* hall = show(engine::colorBlock(engine::colors::Black, scene()->size()));
  framesDrawnIn(1);
  DDZOnline* table = show(DDZOnline::create());
  table->setVisible(false);
  // Its pictures reach OpenGL behind the hall, a few in each frame.
  framesDrawnIn(engine::Texture::ReadAheadFrames + 1);
  for (int frame = 0; frame < 600 && engine::Texture::bytesOnTheirWay() > 0; ++frame) framesDrawnIn(1);
  EXPECT_EQ(engine::Texture::bytesOnTheirWay(), 0u);
  hall->removeFromParent();
  table->setVisible(true);
  for (const auto& [seat, user] : {std::pair{0, Me}, {1, Right}, {2, Left}})
    gddz->seatModel->setRealSeatUser(seat, user);
  tell("DDZ_EVT_GAME_START");
  EXPECT_TRUE(shows(config::getYearVIPFaceName(config::FirstYearFace + 4)));
  tell("DDZ_EVT_DECK", DDZCARDS{Me, cards("D X 2 2 A K K Q J 10 9 9 8 7 7 6 3")});
  tell("DDZ_EVT_TOKEN", DDZTOKEN{DDZTOKEN::CallLord, 15, Me});
  tell("DDZ_EVT_JDZ", DDZBID{Me, 0});
  tell("DDZ_EVT_JDZ", DDZBID{Right, 3});
  tell("DDZ_EVT_LAST3", engine::ValueList{41, 52, 63});
  tell("DDZ_EVT_LORD", DDZSEAT{Right, 1, 1});
  tell("DDZ_EVT_CARD_PLAYED", DDZCARDS{Right, cards("3 4 5 6 7 8")});
  tell("DDZ_EVT_TOKEN", DDZTOKEN{DDZTOKEN::Follow, 15, Me});
  tell("DDZ_EVT_CARD_PASSED", DDZSEAT{Me, 0, 0});
  tell("DDZ_EVT_CARD_PLAYED", DDZCARDS{Left, cards("4 4 5 5 6 6")});
  tell("DDZ_EVT_CARD_PLAYED", DDZCARDS{Right, cards("8 8 8 9 9 9 3 4")});
  tell("DDZ_EVT_CARD_PLAYED", DDZCARDS{Left, cards("5 5 5 5")});
  tell("DDZ_EVT_CARD_PLAYED", DDZCARDS{Me, cards("D X")});
  tell("DDZ_EVT_RESULT", DDZRESULT{{}, 2});
  EXPECT_EQ(decoded, 0);
}

// Made behind the hall in the frame that also first shows the waiting screen, the table reads none of its pictures
// there: it reads them ahead a share in each frame that draws nothing after it, and the hand that it then shows decodes
// none.
TEST_F(DDZTableView, TheTableReadsItsPicturesAheadInTheFramesAfterTheOneThatMakesIt) {
  engine::Node* hall = show(engine::colorBlock(engine::colors::Black, scene()->size()));
  framesDrawnIn(1);
  engine::Node* behind = show(engine::make<engine::Node>());
  behind->setVisible(false);
  DDZOnline* table = DDZOnline::create();
  behind->addChild(table);
  EXPECT_EQ(engine::Texture::bytesOnTheirWay(), 0u);
  bool readAhead = false;
  for (int frame = 0; frame < 600 && (!readAhead || engine::Texture::bytesOnTheirWay() > 0); ++frame) {
    framesDrawnIn(1);
    readAhead = readAhead || engine::Texture::bytesOnTheirWay() > 0;
  }
  EXPECT_TRUE(readAhead);
  hall->removeFromParent();
  behind->setVisible(true);
  for (const auto& [seat, user] : {std::pair{0, Me}, {1, Right}, {2, Left}})
    gddz->seatModel->setRealSeatUser(seat, user);
  tell("DDZ_EVT_GAME_START");
  tell("DDZ_EVT_DECK", DDZCARDS{Me, cards("D X 2 2 A K K Q J 10 9 9 8 7 7 6 3")});
  tell("DDZ_EVT_TOKEN", DDZTOKEN{DDZTOKEN::CallLord, 15, Me});
  EXPECT_EQ(decoded, 0);
}

// The table makes the buttons of a bid, of a play and of a turn that cannot beat the last play in frames that draw
// nothing, asking for each next frame until they are made, so that the frame that brings the player's turn makes none;
// a row once taken is made again before the next turn.
TEST_F(DDZTableView, TheButtonsOfATurnAreMadeBeforeItComes) {
  DDZOnline* table = show(DDZOnline::create());
  framesDrawnIn(1);
  EXPECT_TRUE(engine::scheduler().isNextFrameAskedFor());
  framesDrawnIn(60);
  EXPECT_FALSE(engine::scheduler().isNextFrameAskedFor());
  const auto buttons = [table](bool shownOnly) {
    std::set<const engine::Node*> found;
    table->walk([&](engine::Node& node) {
      if (dynamic_cast<engine::MenuItem*>(&node) && (!shownOnly || node.isShown())) found.insert(&node);
    });
    return found;
  };
  struct Turn {
    const char* what;
    int kind;
    int buttons;
  };
  for (const auto& [what, kind, count] : {Turn{"a bid", DDZTOKENPLAY::CallLord, 4},
                                          {"a lead", DDZTOKENPLAY::Lead, 3},
                                          {"a turn that cannot beat", DDZTOKENPLAY::PassOnly, 1},
                                          {"another bid", DDZTOKENPLAY::CallLord, 4},
                                          {"a follow", DDZTOKENPLAY::Follow, 3},
                                          {"another that cannot beat", DDZTOKENPLAY::PassOnly, 1}}) {
    const std::set<const engine::Node*> made = buttons(false);
    const std::set<const engine::Node*> shownBefore = buttons(true);
    DDZTOKENPLAY token{0, 15, kind};
    EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
    framesDrawnIn(1);
    int shownNow = 0;
    for (const engine::Node* button : buttons(true)) {
      if (shownBefore.contains(button)) continue;
      ++shownNow;
      EXPECT_TRUE(made.contains(button)) << what << ": a button made in the frame that shows the turn";
    }
    EXPECT_EQ(shownNow, count) << what;
    tell("DDZ_NTF_CLEAR_CLOCK");
  }
}

// Each seat's turn shows the clock that the seat's last turn showed, started anew, rather than one made in the frame
// that shows the turn.
TEST_F(DDZTableView, EachSeatKeepsItsClockFromTurnToTurn) {
  DDZOnline* table = show(DDZOnline::create());
  framesDrawnIn(60);
  const auto shownClocks = [table] {
    std::vector<DDZClock*> found;
    table->walk([&](engine::Node& node) {
      if (auto* clock = dynamic_cast<DDZClock*>(&node); clock && node.isShown()) found.push_back(clock);
    });
    return found;
  };
  // Held, so that a clock made anew cannot take the place of one let go of.
  std::map<int, engine::RefPtr<DDZClock>> first;
  for (const auto& [seat, kind] : {std::pair{0, DDZTOKENPLAY::CallLord},
                                   {1, DDZTOKENPLAY::CallLord},
                                   {2, DDZTOKENPLAY::Follow},
                                   {0, DDZTOKENPLAY::Lead},
                                   {1, DDZTOKENPLAY::Follow},
                                   {2, DDZTOKENPLAY::Lead},
                                   {0, DDZTOKENPLAY::Follow}}) {
    DDZTOKENPLAY token{seat, 15, kind};
    EventWrapper::dispatchEvent("DDZ_NTF_TOKEN_PLAY", &token);
    framesDrawnIn(1);
    const std::vector<DDZClock*> clocks = shownClocks();
    ASSERT_EQ(clocks.size(), 1u) << seat;
    EXPECT_EQ(clocks[0]->secondsLeft(), 15) << seat;
    if (const auto kept = first.find(seat); kept != first.end()) {
      EXPECT_EQ(clocks[0], kept->second.get()) << "seat " << seat << ": a clock made in the frame that shows the turn";
    } else {
      first.emplace(seat, clocks[0]);
    }
    tell("DDZ_NTF_CLEAR_CLOCK");
  }
}

// A table made a while before the answer, off the scene, shows on it what one made at the answer shows: its seats where
// they belong, though no competition had been joined yet, the line of the competition applied for meanwhile and the
// player's head as it is now.
TEST_F(DDZTableView, ATableMadeAheadShowsWhatOneMadeAtTheAnswerShows) {
  const auto looks = [](engine::Node& table) {
    std::vector<std::string> nodes;
    table.walk([&nodes](engine::Node& node) {
      const engine::Description seen = node.describe();
      const engine::Vec2 at = node.worldTransform().origin;
      std::ostringstream line;
      line << seen.text << '|' << seen.picture << '|' << node.isVisible() << '|' << at.x << ',' << at.y;
      nodes.push_back(line.str());
    });
    return nodes;
  };
  // As the application starts: no competition has been joined since the game started.
  DDZFacade::finalize();
  DDZGameConfig::posRoles = {};
  const engine::RefPtr<DDZOnline> ahead = DDZOnline::create();
  DDZFacade::initialize();
  gddz->seatModel->setMyUserId(Me);
  QVCMPEINFO free;
  free.competeid = 9;
  free.title = "测验杯赛";
  app->competeModel->setInfos({free});
  app->competeModel->setCompeteId(9);
  QVUSERINFO mine = app->userModel->getMyUserInfo();
  mine.avatar = config::getCommonAvatarName(5);
  app->userModel->updateUserInfo(mine);
  DDZOnline* atTheAnswer = DDZOnline::create();
  show(ahead.get());
  show(atTheAnswer);
  const std::vector<std::string> madeAhead = looks(*ahead), madeThen = looks(*atTheAnswer);
  ASSERT_EQ(madeAhead.size(), madeThen.size());
  const auto differs = std::ranges::mismatch(madeAhead, madeThen);
  EXPECT_EQ(differs.in1, madeAhead.end()) << *differs.in1 << " against " << *differs.in2;
  EXPECT_TRUE(shows(config::getCommonFaceName(5)));
}

// The player's own head is shown once however often his information changes, as his beans do after each hand.
TEST_F(DDZTableView, ThePlayersOwnHeadIsShownOnceHoweverOftenHisInformationChanges) {
  show(DDZOnline::create());
  for (const auto& [seat, user] : {std::pair{0, Me}, {1, Right}, {2, Left}})
    gddz->seatModel->setRealSeatUser(seat, user);
  tell("DDZ_EVT_GAME_START");
  for (int i = 0; i < 3; ++i) tell("NTF_MY_INFO_UPDATE");
  const std::string face = config::getCommonFaceName(3);
  int heads = 0;
  scene()->walk([&](engine::Node& node) { heads += node.isShown() && node.describe().picture.starts_with(face); });
  EXPECT_EQ(heads, 1);
}

// The end of a hand on every shape of window: the player lost as the landlord with a full hand left, the right-hand
// farmer still holds twelve cards, the left-hand one went out.
class DDZHandEnd : public ViewFixture, public testing::WithParamInterface<engine::Size> {
 protected:
  DDZHandEnd() : ViewFixture(GetParam()) {
    DDZFacade::initialize();
    show(DDZCardLayer::create());
    show(DDZRoleLayer::create());
    gddz->seatModel->setMyUserId(100);
    for (const auto& [seat, user] : {std::pair{0, 100}, {1, 200}, {2, 300}})
      gddz->seatModel->setRealSeatUser(seat, user);
    DDZCARDS mine{100, cards("2 2 A A K K Q Q J J 10 10 9 9 8 8 7 7 6 6")};
    EventWrapper::dispatchEvent("DDZ_NTF_SHOW_DECK", &mine);
    gddz->deckModel->setDeck(200, cards("A K Q J 10 9 8 7 6 5 4 3"));
    gddz->deckModel->setDeck(300, {});
    gddz->gameModel->setResult({{100, -128}, {200, 64}, {300, 64}}, 0);
    EventWrapper::dispatchEvent("DDZ_NTF_RESULT");
  }
  ~DDZHandEnd() override { DDZFacade::finalize(); }

  // The boxes of what shows the picture.
  std::vector<engine::Rect> boxesOf(const std::string& picture) const {
    std::vector<engine::Rect> boxes;
    scene()->walk([&](engine::Node& node) {
      if (node.isShown() && node.describe().picture.starts_with(picture)) boxes.push_back(node.worldBounds());
    });
    return boxes;
  }
};

TEST_P(DDZHandEnd, TheSideSeatsTurnUpWhatTheyHoldAndTheFiguresStandClearOfCardsAndHeads) {
  // The player's twenty cards in his hand and the right-hand farmer's twelve on the table.
  EXPECT_EQ(boxesOf("ddz_card_blank.png").size(), 32u);
  for (const float seconds : {0.3f, 1.0f}) {
    wait(seconds);
    const std::vector<engine::Rect> figures = boxesOf("ddz/num/num_result_");
    ASSERT_EQ(figures.size(), 3u);
    std::vector<engine::Rect> others = boxesOf("ddz_card_blank.png");
    for (const engine::Rect& head : boxesOf("ddz/bg/head_bg.png")) others.push_back(head);
    for (const engine::Rect& figure : figures) {
      EXPECT_GE(figure.left(), 0);
      EXPECT_LE(figure.right(), GetParam().width);
      for (const engine::Rect& other : others) {
        const engine::Rect common = figure.intersection(other);
        EXPECT_TRUE(common.size.width < 1 || common.size.height < 1)
            << "a figure at " << figure.center().x << "," << figure.center().y << " on a card or head at "
            << other.center().x << "," << other.center().y;
      }
    }
  }
  shot(str_format("ddz_hand_end_%dx%d", int(GetParam().width), int(GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Windows, DDZHandEnd,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}));

}  // namespace
