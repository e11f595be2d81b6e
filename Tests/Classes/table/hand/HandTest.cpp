#include <algorithm>
#include <set>

#include "Engine/render/Changes.h"
#include "Engine/scene/Input.h"
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/TokenVO.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/PlayType.h"
#include "records/TableEvents.h"
#include "records/Task.h"
#include "table/hand/AnimDealCards.h"
#include "table/hand/CardLayer.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RoleLayer.h"
#include "table/tribute/TributePanel.h"

using cardtext::cards;
using testing::ElementsAre;

namespace {

constexpr const char* FullHand = "Bs222AAAKKQQQJJJTTT998887766655 43";
constexpr const char* Play = "button/btn_play.png";
constexpr const char* Hint = "button/btn_prompt.png";
constexpr const char* GiveBack = "button/btn_tribute_back.png";

std::vector<Card*> cardsIn(Node* root) {
  std::vector<Card*> found;
  root->walk([&](Node& node) {
    if (auto* card = dynamic_cast<Card*>(&node)) found.push_back(card);
  });
  return found;
}

class Hand : public TableFixture {
 protected:
  Hand() : TableFixture({1024, 768}) {
    RuleCardPattern::reset();
    layer = show(CardLayer::create());
    deal = show(AnimDealCards::create());
  }

  void hold(const Cards& ids) { send("SHOW_TOUCH_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids))); }
  void hold(const char* text) { hold(cards(text)); }
  void mustBeat(const char* text) { send("SHOW_CARD_PLAYED", PlayVO::create(5, cards(text))); }
  void offer(int type, std::vector<int> options = {}, float seconds = 0, int count = 0) {
    send("SHOW_TOKEN", TokenVO::create(0, type, std::move(options), seconds, count));
  }
  void offerTurn() { offer(TokenType::Play, {PlayOption::Pass, PlayOption::Prompt, PlayOption::Play}); }
  void startDeal(const Cards& ids) { send("SHOW_DEAL_ANIM", ValueList(ids.begin(), ids.end())); }

  // On the corner that the next card leaves free.
  void touch(int index) { tap(cardsIn(layer).at(index)->toWorld({15, 140})); }
  std::string raised() const {
    Cards ids;
    for (Card* card : cardsIn(layer)) {
      if (auto* touchable = dynamic_cast<TouchCard*>(card); touchable && touchable->getSelected()) {
        ids.push_back(card->getCardID());
      }
    }
    return cardtext::text(ids);
  }

  CardLayer* layer;
  AnimDealCards* deal;
};

TEST_F(Hand, AShortHandIsOneRowWithGapsBetweenValuesAndALongOneTwo) {
  DeckLayer* deck = DeckLayer::create();
  EXPECT_THAT(deck->getPositions(cards("KK5"), 1), ElementsAre(Vec2(-43, 126.5f), Vec2(-5, 126.5f), Vec2(43, 126.5f)));

  const std::vector<Vec2> points = deck->getPositions(cards(FullHand), 1);
  EXPECT_EQ(std::ranges::count(points, 206.5f, &Vec2::y), 16);
  EXPECT_EQ(std::ranges::count(points, 126.5f, &Vec2::y), 17);
  EXPECT_FLOAT_EQ(points[0].x, -points[15].x);
  EXPECT_FLOAT_EQ(points[16].x, -points[32].x);
}

class HandInWindow : public TableFixture, public testing::WithParamInterface<Size> {
 protected:
  HandInWindow() : TableFixture(GetParam()) {}
};

// Inside the window, above the seat bar along its bottom edge, and off the names of the seats on either side.
TEST_P(HandInWindow, EveryHandStaysInsideAndOffTheLowerSeatsNames) {
  const Cards largest = cards("BBss2222AAAAKKKKQQQQJJJJTTTT999988887777666655554444 3");
  show(RoleLayer::create());
  const Rect names[] = {find("上家")->worldBounds(), find("下家")->worldBounds()};
  for (size_t count = 1; count <= largest.size(); ++count) {
    DeckLayer* deck = DeckLayer::create();
    deck->reset({largest.begin(), largest.begin() + count}, false);
    for (const Card* card : cardsIn(deck)) {
      const Rect bounds = card->worldBounds();
      ASSERT_GE(bounds.left(), 0) << count << " cards";
      ASSERT_LE(bounds.right(), win::width()) << count << " cards";
      ASSERT_GE(bounds.bottom(), 40 * win::scaleY - 0.01f) << count << " cards";
      for (const Rect& name : names) ASSERT_FALSE(bounds.intersects(name)) << count << " cards";
    }
  }
}

// The record's button stands off the seats' names and off every hand, of one row or two, up to a six-deck deal with a
// tribute on top, and its list still opens inside the window; so do the task button in the bar and the head in its
// corner.
TEST_P(HandInWindow, TheRecordButtonStandsClearOfAFullHand) {
  const Cards largest = cards("BBss2222AAAAKKKKQQQQJJJJTTTT999988887777666655554444");
  show(RoleLayer::create());
  show(TributeLayer::create());
  show(screens::createGameTaskLayer());
  show(RoleBar::create());
  send("SHOW_START");
  send("NTF_TASK_FINISH", static_cast<int>(QVTASKDATA::kTableTasks));
  const Node* button = find("button/btn_tribute.png");
  const Node* task = find("task/gameTaskBtn.png");
  ASSERT_NE(task, nullptr);
  // The corner head is 0.67 of a seat's head, 105 across.
  const float cornerHeadRight = RoleBar::cornerHeadCentre().x + 105 * 0.67f / 2 * win::scaleFit;
  ASSERT_NE(button, nullptr);
  const Rect window({}, win::sizeDevice);
  const Rect spot = button->worldBounds();
  EXPECT_EQ(window.intersection(spot), spot);
  for (const char* name : {"上家", "下家"}) EXPECT_FALSE(spot.intersects(find(name)->worldBounds())) << name;
  for (size_t count = 1; count <= largest.size(); ++count) {
    DeckLayer* deck = DeckLayer::create();
    deck->reset({largest.begin(), largest.begin() + count}, false);
    for (const Card* card : cardsIn(deck)) {
      const Rect bounds = card->worldBounds();
      ASSERT_FALSE(bounds.intersects(spot)) << count << " cards";
      ASSERT_FALSE(bounds.intersects(task->worldBounds())) << count << " cards";
      ASSERT_GT(bounds.left(), cornerHeadRight) << count << " cards";
    }
  }
  tap(button);
  wait(0.2f);
  const Node* list = find("bg/bg_tribute_panel.png");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(window.intersection(list->worldBounds()), list->worldBounds());
}

// The dealt cards, which come in no order, fan out sorted at the size at which the hand then shows them.
TEST_P(HandInWindow, TheDealtCardsFanOutAtTheSizeOfTheHand) {
  RuleCardPattern::reset();
  CardLayer* layer = show(CardLayer::create());
  AnimDealCards* deal = show(AnimDealCards::create());
  const Cards ids = cards("BBss2222AAAAKKKKQQQQJJJJTTTT99998888777766665555 443");
  send("SHOW_DEAL_ANIM", ValueList(ids.begin(), ids.end()));
  std::set<float> lastScales;
  for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame, step()) {
    lastScales.clear();
    for (const Card* card : cardsIn(deal)) lastScales.insert(card->scaleX());
  }
  send("SHOW_TOUCH_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids)));
  std::set<float> handScales;
  for (const Card* card : cardsIn(layer)) handScales.insert(card->scaleX());
  EXPECT_EQ(lastScales, handScales);
}

// At the hand's end the seat bar shows what the player still holds; the hand gives way to it, and to no other seat's.
TEST_F(Hand, TheHandGivesWayToMyRemainderAtTheHandsEnd) {
  hold("KK5");
  send("SHOW_REMAIN_CARDS", PlayVO::create(2, cards("94")));
  EXPECT_EQ(cardsIn(layer).size(), 3u);
  send("SHOW_REMAIN_CARDS", PlayVO::create(0, {}));
  EXPECT_EQ(cardsIn(layer).size(), 3u);
  send("SHOW_REMAIN_CARDS", PlayVO::create(0, cards("KK5")));
  EXPECT_TRUE(cardsIn(layer).empty());
}

// While the deal runs, each card comes to its place in the sorted hand: left to right along each row, the cards shown
// stand in the hand's order, in one row and in two.
TEST_F(Hand, EachDealtCardComesToItsPlaceInTheSortedHand) {
  for (const char* hand : {"BBs2AAKKQJ9944433", FullHand}) {
    startDeal(cards(hand));
    size_t shown = 0;
    for (int frame = 0; frame < 200 && shown < cards(hand).size(); ++frame, step()) {
      std::vector<Card*> dealt = cardsIn(deal);
      if (dealt.size() == shown) continue;
      shown = dealt.size();
      std::ranges::sort(dealt, [](const Card* a, const Card* b) {
        return a->y() != b->y() ? a->y() > b->y() : a->x() < b->x();
      });
      Cards order;
      for (const Card* card : dealt) order.push_back(card->getCardID());
      ASSERT_TRUE(std::ranges::is_sorted(order, RuleCard::compare)) << hand << ": " << cardtext::text(order);
    }
    EXPECT_EQ(shown, cards(hand).size()) << hand;
  }
}

// They fan out sorted as the very cards that were dealt: none is made again.
TEST_F(Hand, TheDealtCardsFanOutSortedAsTheCardsDealt) {
  Cards ids = cards("BBs2AAKKQJ9944433");
  startDeal(ids);
  std::set<Card*> dealt;
  std::vector<Card*> fannedOut;
  for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame, step()) {
    fannedOut = cardsIn(deal);
    if (dealt.empty() && fannedOut.size() == ids.size()) dealt = {fannedOut.begin(), fannedOut.end()};
  }
  ASSERT_EQ(dealt.size(), ids.size());
  std::ranges::sort(fannedOut, {}, &Node::z);
  Cards order;
  for (const Card* card : fannedOut) order.push_back(card->getCardID());
  std::ranges::sort(ids, RuleCard::compare);
  EXPECT_EQ(order, ids);
  EXPECT_EQ(std::set<Card*>(fannedOut.begin(), fannedOut.end()), dealt);
}

INSTANTIATE_TEST_SUITE_P(Windows, HandInWindow,
                         testing::Values(Size(1024, 768), Size(1280, 720), Size(1920, 1080), Size(2340, 1080)));

namespace {

// The marks of a card's face that show, the blank face left out.
std::vector<const Node*> marksShown(Card* card) {
  std::vector<const Node*> shown;
  card->walk([&](Node& part) {
    for (const Node* above = &part; above != card; above = above->parent()) {
      if (!above->isVisible()) return;
    }
    const std::string picture = part.describe().picture;
    if (!picture.empty() && picture != "card/card_blank.png") shown.push_back(&part);
  });
  return shown;
}

}  // namespace

// A card that the next one covers shows only its corner, however wide the gap between them: no mark of its face lies
// mostly under the next card, to peep out of the gap by a half, on one row and on two. The last card of a row shows
// its centre mark.
TEST_F(Hand, ACoveredCardShowsOnlyItsCorner) {
  for (const char* hand : {"BsA2KQQ8 3", FullHand}) {
    SCOPED_TRACE(hand);
    hold(hand);
    const std::vector<Card*> shown = cardsIn(layer);
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      if (shown[i + 1]->y() != shown[i]->y()) continue;
      const float nextLeft = shown[i + 1]->worldBounds().left();
      for (const Node* mark : marksShown(shown[i])) {
        EXPECT_LE(mark->worldBounds().center().x, nextLeft) << "card " << i << ": " << mark->describe().picture;
      }
    }
    const float middle = shown.back()->worldBounds().center().x;
    EXPECT_TRUE(std::ranges::any_of(marksShown(shown.back()),
                                    [&](const Node* mark) { return mark->worldBounds().right() > middle; }));
  }
}

TEST_F(Hand, TheTurnsButtonsStandClearOfATwoRowHand) {
  hold(FullHand);
  offerTurn();
  const Node* play = find("button/btn_play.png");
  ASSERT_NE(play, nullptr);
  for (const Card* card : cardsIn(layer)) EXPECT_LT(card->worldBounds().top(), play->worldBounds().bottom());
}

TEST_F(Hand, ATouchRaisesWhatTheTurnNeeds) {
  const struct {
    const char* toBeat;
    std::vector<int> touches;
    const char* raised;
  } cases[] = {
      {"", {5}, "KKK"},   {"99", {6}, "KK"},  {"", {2}, "222"},         {"99", {3}, "22"},   {"", {4, 0}, "KKKs"},
      {"", {4, 7}, "55"}, {"", {4, 5}, "KK"}, {"9999", {4, 1}, "KKK2"}, {"", {0, 4}, "KKK"},
  };
  for (const auto& [toBeat, touches, expected] : cases) {
    send("CLEAR_DECK");
    send("CLEAR_ROUND_MAX");
    hold("s 222 KKK 55");
    if (*toBeat) mustBeat(toBeat);
    for (int index : touches) touch(index);
    EXPECT_EQ(raised(), expected) << "against " << toBeat << ", first touch " << touches[0];
  }
}

TEST_F(Hand, RaisedCardsSurviveARedraw) {
  hold("KKK55");
  touch(3);
  hold("AKKK55");
  EXPECT_EQ(raised(), "55");
  EXPECT_EQ(cardsIn(layer)[4]->y(), cardsIn(layer)[0]->y() + 20);
}

// The card counter fades while a card is raised, and hears of each change once rather than in every frame.
TEST_F(Hand, TheCardCounterHearsOfEachChangeOfItsOpacityOnce) {
  hold("KKK55");
  step(3);
  const auto opacities = [&] {
    std::vector<float> heard;
    for (const Value& value : recorder.values("NTF_UPDATE_MEMORY_OPACITY")) heard.push_back(value.asFloat());
    return heard;
  };
  EXPECT_THAT(opacities(), ElementsAre(1.f));
  touch(3);
  step(3);
  EXPECT_THAT(opacities(), ElementsAre(1.f, 0.7f));
  send("CLEAR_DECK");
  step(3);
  EXPECT_THAT(opacities(), ElementsAre(1.f, 0.7f, 1.f));
}

// What a hand shows of each card, in its order: the card, its tag, place and size, its marks, and whether it is grey
// or hears touches.
std::vector<std::string> looks(Node* hand) {
  std::vector<std::string> seen;
  for (Card* card : cardsIn(hand)) {
    seen.push_back(str_format("%d tag %d at %.1f,%.1f x%.3f marks %zu%s%s", card->getCardID(), card->tag(), card->x(),
                              card->y(), card->scaleX(), marksShown(card).size(), card->getGray() ? " grey" : "",
                              card->reactsToTouch() ? " touchable" : ""));
  }
  return seen;
}

// A hand shown again keeps the cards that it still holds, whether it could be touched or not, and looks as a hand
// made afresh. Until it may be touched, a touch raises nothing.
TEST_F(Hand, AHandShownAgainKeepsTheCardsThatStayAndLooksAsANewOne) {
  send("SHOW_DECK", DeckVO::create(0, cards("KKK5543"), RuleCardsPower::getCardCount(cards("KKK5543"))));
  const Card* king = cardsIn(layer)[1];
  const Card* four = cardsIn(layer)[5];
  EXPECT_FALSE(king->reactsToTouch());
  touch(3);
  EXPECT_EQ(raised(), "");
  send("SHOW_TAKE_OVER");
  hold("KKK5543");
  send("SHOW_CANCEL_TAKE_OVER");
  touch(3);
  hold("AKKK553");
  ASSERT_EQ(cardsIn(layer).size(), 7u);
  EXPECT_EQ(cardsIn(layer)[2], king);
  EXPECT_EQ(std::ranges::count(cardsIn(layer), four), 0);
  EXPECT_EQ(raised(), "55");
  const std::vector<std::string> kept = looks(layer);

  send("CLEAR_DECK");
  hold("AKKK553");
  touch(4);
  EXPECT_EQ(kept, looks(layer));
}

// The online table shows the very same hand again after every seat's play: it becomes touchable, drops the guide's
// arrows and the grey and keeps what is raised, just as a hand made afresh.
TEST_F(Hand, TheSameHandShownAgainLooksAsANewOne) {
  const Cards ids = cards("KKK5543");
  send("SHOW_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids)));
  hold(ids);
  touch(3);
  QVGUIDEALLY guidance{.toid = app->userModel->getMyUserId(), .cards = cards("KK4")};
  send("NTF_GUIDE_ALLY", &guidance);
  const std::vector<Card*> before = cardsIn(layer);
  hold(ids);
  EXPECT_EQ(cardsIn(layer), before);
  EXPECT_EQ(raised(), "55");
  const std::vector<std::string> kept = looks(layer);

  send("CLEAR_DECK");
  hold(ids);
  touch(3);
  EXPECT_EQ(kept, looks(layer));

  DeckLayer* deck = show(DeckLayer::create());
  deck->reset(ids, true);
  deck->setGrayAll(true);
  deck->reset(ids, true);
  for (const Card* card : cardsIn(deck)) EXPECT_FALSE(card->getGray());
}

TEST_F(Hand, OnlyAPlayThatBeatsTheTableGoesOut) {
  const auto& plays = recorder.collect<PlayVO>("SELECT_PLAY");
  hold("KKK55");
  mustBeat("99");
  offerTurn();
  tap(Play);
  EXPECT_FALSE(recorder.saw("SHOW_PATTERN_UNDEFINED"));
  touch(3);
  tap(Play);
  EXPECT_TRUE(recorder.saw("SHOW_PATTERN_UNDEFINED"));
  touch(0);
  tap(Play);

  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].getCardIDs(), cards("KK"));
  EXPECT_EQ(cardsIn(layer).size(), 3u);
  EXPECT_FALSE(sees(Play));
}

TEST_F(Hand, EachButtonSendsItsAnswer) {
  const struct {
    int token;
    std::string button;
    const char* event;
    Value choice;
  } cases[] = {
      {1, "revolt_yes", "SELECT_REVOLT", 1},
      {1, "revolt_no", "SELECT_REVOLT", 0},
      {2, "declare_yes", "SELECT_DECLARE", 2},
      {2, "declare_no", "SELECT_DECLARE", 3},
      {3, "pass", "SELECT_PASS", {}},
      {3, "give", "SELECT_GIVE", {}},
      {3, "cover", "SELECT_COVER", {}},
      {4, "burn_reverse", "SELECT_BURN", 0},
      {4, "burn_no", "SELECT_BURN", 1},
      {5, "pass", "SELECT_BURN_NOT", {}},
      {6, "buy_yes", "SELECT_BUY_VALUE4", 0},
      {6, "buy_no", "SELECT_BUY_VALUE4", 1},
      {7, "want_door_yes", "SELECT_WANT_DOOR", 0},
      {7, "want_door_no", "SELECT_WANT_DOOR", 1},
  };
  for (const auto& [token, button, event, choice] : cases) {
    offer(token, {PlayOption::Pass, PlayOption::Give, PlayOption::Cover}, 0, 2);
    recorder.clear();
    tap("button/btn_" + button + ".png");
    EXPECT_EQ(recorder.count(event), 1) << button;
    EXPECT_EQ(recorder.last(event), choice) << button;
    EXPECT_EQ(recorder.saw("SHOW_CLOCK_STOP"), token != 4 && token != 5) << button;
  }
}

// The buttons are kept from turn to turn. A finger still on one when its turn ends lets go of it: the next turn shows
// it as new, in that turn's row, and lifting the finger answers nothing.
TEST_F(Hand, AButtonKeptForTheNextTurnShowsOnlyThatTurn) {
  hold("KKJJ55");
  offerTurn();
  const Vec2 pass = find("button/btn_pass.png")->worldBounds().center();
  engine::input().touchDown(pass);
  step();
  send("CLEAR_MY_TOKEN");
  offer(TokenType::Play, {PlayOption::Pass, PlayOption::Prompt});

  EXPECT_FALSE(sees(Play));
  const float passX = find("button/btn_pass.png")->worldBounds().center().x;
  const float hintX = find(Hint)->worldBounds().center().x;
  EXPECT_FLOAT_EQ(passX + hintX, win::width());
  int pressed = 0;
  layer->walk([&](Node& node) {
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    pressed += item && item->isShown() && item->isSelected();
  });
  EXPECT_EQ(pressed, 0);
  recorder.clear();
  engine::input().touchUp(pass);
  step();
  EXPECT_FALSE(recorder.saw("SELECT_PASS"));
}

TEST_F(Hand, ButtonsGoWhenTheirTimeIsUpAndNotWithTheTimeOfEarlierOnes) {
  offer(TokenType::Revolt, {}, 2);
  wait(1);
  offer(TokenType::Declare, {}, 5);
  wait(4.5f);
  EXPECT_TRUE(shows("button/btn_declare_no.png"));
  wait(1);
  EXPECT_FALSE(sees("button/btn_declare_no.png"));
  EXPECT_FALSE(recorder.saw("SELECT_DECLARE"));
}

TEST_F(Hand, HintsComeRoundAgain) {
  hold("KKJJ55");
  mustBeat("99");
  offerTurn();
  for (const char* expected : {"JJ", "KK", "JJ"}) {
    tap(Hint);
    EXPECT_EQ(raised(), expected);
  }
}

TEST_F(Hand, AHintWithNothingToPlayAnswersOnlyWithWhatWasOffered) {
  hold("55");
  mustBeat("99");
  offerTurn();
  tap(Hint);
  offer(TokenType::Play, {PlayOption::Pass, PlayOption::Cover, PlayOption::Prompt});
  tap(Hint);
  offer(TokenType::Play, {PlayOption::Give, PlayOption::Prompt});
  tap(Hint);

  EXPECT_EQ(recorder.count("SHOW_UNBEATABLE"), 3);
  EXPECT_EQ(recorder.count("SELECT_PASS"), 1);
  EXPECT_EQ(recorder.count("SELECT_COVER"), 1);
  EXPECT_TRUE(shows("button/btn_give.png"));
}

TEST_F(Hand, ReturnsExactlyTheTributeThatIsOwed) {
  const auto& moves = recorder.collect<QVCARDMOVE>("SELECT_TRIBUTE_BACK");
  Cards ids = cards("2K9863");
  ids[0] = RuleCard::transToTribute(ids[0]);
  hold(ids);
  const QVTRIBUTE tribute{.seat_from = 0, .seat_to = 3, .count = 2, .is_natural_point = true};
  send("SHOW_TRIBUTE_BACK", &tribute);

  for (int refused : {0, 1, 5}) touch(refused);
  EXPECT_EQ(raised(), "");
  EXPECT_EQ(recorder.last("SHOW_TIP").asString(), "所选还贡牌不符合规则（贡牌、3、4不能还贡）");
  touch(2);
  tap(GiveBack);
  EXPECT_EQ(recorder.last("SHOW_TIP").asString(), "您还需要选1张换贡牌");
  touch(3);
  touch(4);
  tap(GiveBack);
  EXPECT_EQ(recorder.last("SHOW_TIP").asString(), "您所选择的还贡牌数量不符");
  touch(3);
  tap(GiveBack);

  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].to, 3);
  EXPECT_EQ(moves[0].cards, cards("96"));
}

TEST_F(Hand, WarnsABurnerWhoLeadsWithoutAJoker) {
  hold("sKK5");
  send("SHOW_BURNING_SELECTED", 0);
  offerTurn();
  touch(1);
  EXPECT_EQ(recorder.count("NTF_SHOW_BURNTIP"), 1);
  touch(0);
  EXPECT_EQ(recorder.count("NTF_SHOW_BURNTIP"), 1);
}

TEST_F(Hand, OnlyMyOwnMovesTakeCardsOut) {
  hold("K55");
  send("SHOW_CARD_MOVES", CardMoveVO::create({{2, 0, cards("K")}, {0, 3, cards("5")}}, TributeKind::Point));
  ASSERT_EQ(cardsIn(layer).size(), 2u);
  EXPECT_EQ(cardsIn(layer)[0]->getCardValue(), CardValue::King);
}

TEST_F(Hand, StaysGreyWhileTakenOver) {
  offerTurn();
  send("SHOW_TAKE_OVER");
  hold("K5");
  EXPECT_FALSE(sees(Play));
  EXPECT_TRUE(cardsIn(layer)[0]->getGray());
  tap("button/btn_cancel_take_over.png");
  EXPECT_TRUE(recorder.saw("EVT_CANCEL_TAKE_OVER"));
  send("SHOW_CANCEL_TAKE_OVER");
  EXPECT_FALSE(cardsIn(layer)[0]->getGray());
}

TEST_F(Hand, AnOfflinePlayerWhoIsOutMaySpeedTheOthersUp) {
  send("SHOW_START", ValueMap{{"match", Unset}});
  send("SHOW_STATUS_RANK", RankVO::create(0, 1));
  send("SHOW_STATUS_RANK", RankVO::create(0, 1));
  tap("button/btn_speed_up.png");
  EXPECT_EQ(recorder.last("CHANGE_SPEED").asFloat(), 0.25f);
  EXPECT_FALSE(sees("button/btn_speed_up.png"));

  send("SHOW_START", ValueMap{{"match", 0}});
  send("SHOW_STATUS_RANK", RankVO::create(0, 1));
  EXPECT_FALSE(sees("button/btn_cancel.png") || sees("button/btn_speed_up.png"));
}

// A card comes every other frame, and the frames between two cards change nothing shown, so that they draw nothing.
TEST_F(Hand, TheFramesBetweenDealtCardsChangeNothingShown) {
  const Cards ids = cards(FullHand);
  startDeal(ids);
  step();
  size_t shown = 0;
  int between = 0;
  for (int frame = 0; frame < 200 && shown < ids.size(); ++frame) {
    engine::changes::take();
    step();
    const size_t now = cardsIn(deal).size();
    ASSERT_LE(now, shown + 1);
    if (now == shown) {
      ++between;
      EXPECT_EQ(engine::changes::peek(), engine::changes::Noted::Nothing) << "after " << shown << " cards";
    }
    shown = now;
  }
  EXPECT_EQ(shown, ids.size());
  EXPECT_GE(between, std::ssize(ids) - 1);
}

TEST_F(Hand, TheDealEndsOnceWithTheCardsWhereTheHandShowsThem) {
  const Cards ids = cards("BBss2222AAAAKKKKQQQQJJJJTTTT99998888777766665555 443");
  hold(ids);
  startDeal(cards("KK5"));
  wait(0.5f);
  startDeal(ids);
  EXPECT_FALSE(layer->isVisible());

  std::vector<Vec2> last;
  for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame, step()) {
    last.clear();
    for (const Card* card : cardsIn(deal)) last.push_back(card->position());
  }
  ASSERT_EQ(last.size(), ids.size());
  EXPECT_LT(last.back().distanceTo(cardsIn(layer).back()->position()), 25);
  wait(2);
  EXPECT_EQ(recorder.count("SHOW_DEAL_ANIM_FINISH"), 1);
  EXPECT_TRUE(layer->isVisible());
}

// The cards stand in the order, places and sizes of a hand of these cards made afresh.
void expectLaidOutAfresh(const std::vector<Card*>& hand, const Cards& ids) {
  DeckLayer* fresh = DeckLayer::create();
  fresh->reset(ids, true);
  const std::vector<Card*> made = cardsIn(fresh);
  ASSERT_EQ(made.size(), hand.size());
  for (size_t i = 0; i < hand.size(); ++i) {
    EXPECT_EQ(hand[i]->getCardID(), made[i]->getCardID());
    EXPECT_EQ(hand[i]->position(), made[i]->position());
    EXPECT_EQ(hand[i]->scale(), made[i]->scale());
  }
}

// An empty hand takes the dealt cards in as they are, rather than making its own: the same nodes, in the hand's order
// and places, which hear touches once the hand does.
TEST_F(Hand, TakesTheDealtCardsIn) {
  const Cards ids = cards("BBss2222AAAAKKKKQQQQJJJJTTTT99998888777766665555 443");
  startDeal(ids);
  std::set<Card*> dealt;
  for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame, step()) {
    const std::vector<Card*> shown = cardsIn(deal);
    dealt = {shown.begin(), shown.end()};
  }
  ASSERT_EQ(dealt.size(), ids.size());
  hold(ids);
  const std::vector<Card*> hand = cardsIn(layer);
  EXPECT_EQ(std::set<Card*>(hand.begin(), hand.end()), dealt);

  expectLaidOutAfresh(hand, ids);
  step(2);
  EXPECT_TRUE(cardsIn(deal).empty());
  touch(0);
  EXPECT_FALSE(raised().empty());
}

// The online table shows the hand as the deal begins: it waits for the deal's end and takes the dealt cards in, as
// they would be made, touchable or not as it was shown.
TEST_F(Hand, AHandShownWhileTheDealRunsTakesTheDealtCardsInAtItsEnd) {
  const Cards ids = cards("BBss2222AAAAKKKKQQQQJJJJTTTT99998888777766665555 443");
  startDeal(ids);
  send("SHOW_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids)));
  std::set<Card*> dealt;
  for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame, step()) {
    EXPECT_TRUE(cardsIn(layer).empty());
    const std::vector<Card*> shown = cardsIn(deal);
    dealt = {shown.begin(), shown.end()};
  }
  const std::vector<Card*> hand = cardsIn(layer);
  EXPECT_EQ(std::set<Card*>(hand.begin(), hand.end()), dealt);
  EXPECT_TRUE(layer->isVisible());
  expectLaidOutAfresh(hand, ids);
  touch(0);
  EXPECT_TRUE(raised().empty());
  hold(ids);
  touch(0);
  EXPECT_FALSE(raised().empty());
}

// What happens to the hand while the deal runs holds at its end: a hand taken over is grey, a cleared one stays empty.
TEST_F(Hand, AHandWaitingForTheDealKeepsWhatCameMeanwhile) {
  const Cards ids = cards("KKQ5");
  const auto dealAndShow = [&](const char* meanwhile) {
    startDeal(ids);
    send("SHOW_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids)));
    send(meanwhile);
    for (int frame = 0; frame < 300 && !recorder.saw("SHOW_DEAL_ANIM_FINISH"); ++frame) step();
    recorder.clear();
  };
  dealAndShow("SHOW_TAKE_OVER");
  ASSERT_EQ(cardsIn(layer).size(), ids.size());
  EXPECT_TRUE(cardsIn(layer)[0]->getGray());
  send("SHOW_CANCEL_TAKE_OVER");
  dealAndShow("CLEAR_DECK");
  EXPECT_TRUE(cardsIn(layer).empty());
}

TEST_F(Hand, AnEmptyDealEndsAtOnce) {
  startDeal({});
  step(2);
  EXPECT_TRUE(layer->isVisible());
}

TEST_F(Hand, TheDealWaitsForClaimsToTheFirstPlay) {
  const auto& claims = recorder.collect<QVCARDFSTPLAY>("EVT_FIRST_PLAY");
  app->roomModel->setCurrentRoom({.playtype = PlayType::Qingdao, .shangban_time = 3});
  app->gameModel->setFstPlay(true);
  app->gameModel->setFstPlayUser(77);
  app->gameModel->setCardFirstPlay({RuleCard::createCardID(CardType::Hearts, CardValue::Three), 2});
  startDeal(cards("333"));
  wait(3);
  tap("icon/icon_cardtype_2_0.png");
  tap("icon/icon_cardtype_1_1.png");

  EXPECT_THAT(claims, ElementsAre(QVCARDFSTPLAY{cards("3")[0], 3}));
  EXPECT_FALSE(sees("icon/icon_cardtype_1_1.png"));
  EXPECT_FALSE(recorder.saw("SHOW_DEAL_ANIM_FINISH"));
  wait(1.2f);
  EXPECT_TRUE(recorder.saw("SHOW_DEAL_ANIM_FINISH"));
}

}  // namespace
