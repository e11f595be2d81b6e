#include <gtest/gtest.h>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/render/Changes.h"
#include "Engine/scene/Stage.h"
#include "Tests/support/CardText.h"
#include "Tests/support/EventRecorder.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/values/OptionVO.h"
#include "game/rules/values/PlayVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/PlayType.h"
#include "records/SeatStatus.h"

using namespace cardtext;

namespace {

// A four-deck table whose steps are run one by one.
class TableUnderTest : public OfflineLogic {
 public:
  explicit TableUnderTest(OfflineModel& model)
      : OfflineLogic({.playType = OfflinePlayType::FourDecks, .name = "开点发4", .cardRules = PlayType::OpenWithFours},
                     {.model = &model, .saved = false}) {}

  using OfflineLogic::buy;
  using OfflineLogic::declare;
  using OfflineLogic::onBuyItem;
  using OfflineLogic::prepareBuy;
  using OfflineLogic::selectBurnersAfterGive;
  using OfflineLogic::updateBurnables;
  using OfflineLogic::updatePlayToken;
  OfflineGameState& game() { return game_; }
};

class OfflineSteps : public testing::Test {
 protected:
  OfflineSteps() {
    engine::random::seed(1);
    model.loadData();
  }
  // The referee goes, listeners and all, before the model that it reads.
  ~OfflineSteps() override {
    table = nullptr;
    engine::drainAutoreleasePool();
  }

  static void answer(int seat, int choice) {
    EventWrapper::dispatchEvent("OPT_DECLARE", OptionVO::create(seat, choice));
  }
  static void computerAnswers(int seat) { EventWrapper::dispatchEvent("AI_DECLARE", seat); }

  OfflineModel model;
  engine::RefPtr<TableUnderTest> table = engine::make<TableUnderTest>(model);
};

}  // namespace

TEST_F(OfflineSteps, DeclaringTakesOneAnswerFromEachSeatThatIsAsked) {
  table->declare(false);
  answer(0, DeclareState::Declared);
  computerAnswers(2);
  EXPECT_EQ(model.getDeclare(0), DeclareState::Declared);
  EXPECT_EQ(model.getDeclare(2), DeclareState::Declined);

  answer(0, DeclareState::Declined);
  EXPECT_EQ(model.getDeclare(0), DeclareState::Declared);
}

// A deck switch during the step can bar a seat whose answer is on its way.
TEST_F(OfflineSteps, DeclaringKeepsTheBarOfASeatWhoseAnswerComesAfterIt) {
  table->declare(false);
  model.setDeclare(3, DeclareState::NotAllowed);
  model.setDeclare(0, DeclareState::NotAllowed);
  computerAnswers(3);
  answer(0, DeclareState::Declared);
  EXPECT_EQ(model.getDeclare(3), DeclareState::NotAllowed);
  EXPECT_EQ(model.getDeclare(0), DeclareState::NotAllowed);
}

// Neither when the play is made, nor when a seat behind it gives way to it.
TEST_F(OfflineSteps, BurningIsNotOfferedOnThePlayOfASeatThatHasFallen) {
  OfflineGameState& game = table->game();
  game.played_id = 1;
  game.round_max = pattern("AA");
  game.is_goki_pattern = true;
  model.setDeck(2, cards("BB"));
  table->updateBurnables();
  EXPECT_EQ(game.burn_selected_id, std::vector{2});
  table->selectBurnersAfterGive(2);
  EXPECT_EQ(game.burn_selected_id, (std::vector{3, 4}));

  game.is_operable[1] = false;
  table->updateBurnables();
  EXPECT_TRUE(game.burn_selected_id.empty());
  table->selectBurnersAfterGive(2);
  EXPECT_TRUE(game.burn_selected_id.empty());
}

// The failed burner's play need not be beaten, and the player's hand view has to learn that too.
TEST_F(OfflineSteps, AFailedBurnersPlayIsClearedFromTheTable) {
  OfflineGameState& game = table->game();
  game.process = Phase::Play;
  game.played_id = 1;
  game.round_max = pattern("AA");
  game.is_operable[1] = false;
  game.is_burn_failed[1] = true;
  game.current_id = 2;
  EventRecorder recorder;
  table->updatePlayToken();
  EXPECT_EQ(game.played_id, Unset);
  EXPECT_TRUE(game.round_max.isClear());
  EXPECT_TRUE(recorder.saw("CLEAR_ROUND_MAX"));
}

// A 2 or a joker that came in marked, as a tribute or a purchase, still pays for a purchase.
TEST_F(OfflineSteps, AMarkedWildCardPaysForAPurchase) {
  const Cards marked = RuleCard::transToTributes(cards("2"));
  model.setDeck(1, marked);
  const QVCARDMOVE move = table->onBuyItem(1, 4, CardValue::Two);
  EXPECT_EQ(move.cards, marked);
  EXPECT_TRUE(model.getDeck(1).empty());
  EXPECT_EQ(model.getDeck(4), marked);
}

// The cards that change hands go in where they sort, and the counts of both hands follow them.
TEST_F(OfflineSteps, APurchaseKeepsBothHandsSortedAndCounted) {
  model.setDeck(1, cards("KK433"));
  model.setDeck(4, cards("2Q55"));
  table->onBuyItem(1, 4, CardValue::Three);
  table->onBuyItem(4, 1, CardValue::Two);
  table->onBuyItem(1, 4, CardValue::Ace);

  EXPECT_EQ(model.getDeck(4), cards("Q553"));
  Cards paid = cards("KK43");
  paid.push_back(RuleCard::transToTribute(cards("2").front()));
  std::ranges::sort(paid, RuleCard::compare);
  EXPECT_EQ(model.getDeck(1), paid);
  for (int seat : {1, 4}) EXPECT_EQ(model.getSameCount(seat), RuleCardsPower::getCardCount(model.getDeck(seat)));
}

// A round of purchases worked out in the pause before it logs nothing until it comes, and then buys and logs as one
// worked out at once; one worked out from hands that have changed since is not the one that comes.
TEST_F(OfflineSteps, APurchaseRoundWorkedOutAheadIsTheOneThatComes) {
  struct Outcome {
    std::vector<std::string> linesAhead;
    std::vector<std::string> lines;
    PerSeat<Cards> hands;
    bool operator==(const Outcome&) const = default;
  };
  const auto buy = [](bool ahead, bool changedBetween) {
    OfflineModel model;
    model.loadData();
    const engine::RefPtr<TableUnderTest> table = engine::make<TableUnderTest>(model);
    model.setDeck(1, cards("2KK"));
    model.setDeck(4, cards("4333Q"));
    model.setDeck(2, cards("BAA"));
    Outcome outcome;
    std::vector<std::string>* lines = &outcome.linesAhead;
    engine::log::setObserver([&lines](engine::log::Level, const std::string& line) { lines->push_back(line); });
    if (ahead) table->prepareBuy();
    if (changedBetween) model.setDeck(4, cards("44Q"));
    lines = &outcome.lines;
    table->buy();
    engine::log::setObserver(nullptr);
    outcome.hands = model.getDeck();
    return outcome;
  };

  const Outcome atOnce = buy(false, false);
  EXPECT_NE(std::ranges::find(atOnce.lines, "1向4买3"), atOnce.lines.end());
  EXPECT_EQ(buy(true, false), atOnce);
  const Outcome changed = buy(false, true);
  EXPECT_NE(changed.hands, atOnce.hands);
  EXPECT_EQ(buy(true, true), changed);
}

// While a computer thinks about its play, the play that it will make is laid out for its seat in a frame that draws
// nothing, not in one that draws, and none for the player. Worked out ahead, it takes no chance from the game: the
// chances drawn after it are those drawn without it.
TEST_F(OfflineSteps, AComputersPlayIsLaidOutAheadInAFrameThatDrawsNothing) {
  struct Outcome {
    std::vector<std::pair<int, Cards>> laidOut;
    Cards played;
    int nextChance = 0;
  };
  const auto think = [](bool framesDrawNothing, const char* hand) {
    engine::random::seed(7);
    OfflineModel model;
    model.loadData();
    const engine::RefPtr<TableUnderTest> table = engine::make<TableUnderTest>(model);
    OfflineGameState& game = table->game();
    // The play of the seat before stands: whether to beat it, or to leave it to a partner, is partly chance.
    game.process = Phase::Play;
    game.current_id = 2;
    game.played_id = 1;
    game.round_max = pattern("55");
    model.setDeck(2, cards(hand));
    Outcome outcome;
    const engine::EventBus::Handle listener =
        engine::events().listen("PREPARE_CARD_PLAYED", [&](engine::Event* event) {
          const PlayVO* play = event->payload<PlayVO>();
          if (play) outcome.laidOut.emplace_back(play->getSeatID(), play->getCardIDs());
        });
    table->updatePlayToken();
    for (int frame = 0; frame < 3; ++frame) {
      engine::changes::note();
      engine::stage().step();
    }
    EXPECT_TRUE(outcome.laidOut.empty());
    for (int frame = 0; frame < 2; ++frame) {
      if (framesDrawNothing) engine::changes::take();
      engine::stage().step();
    }
    outcome.played = table->computerMove(2).cards;
    outcome.nextChance = engine::random::between(0, 1 << 30);
    const size_t beforePlayer = outcome.laidOut.size();
    game.current_id = 0;
    table->updatePlayToken();
    engine::changes::take();
    engine::stage().step();
    EXPECT_EQ(outcome.laidOut.size(), beforePlayer);
    engine::events().remove(listener);
    return outcome;
  };
  const Outcome drawn = think(false, "KK7");
  EXPECT_TRUE(drawn.laidOut.empty());
  const Outcome ahead = think(true, "KK7");
  ASSERT_EQ(ahead.laidOut.size(), 1u);
  EXPECT_EQ(ahead.laidOut[0].first, 2);
  EXPECT_FALSE(ahead.played.empty());
  EXPECT_EQ(ahead.laidOut[0].second, ahead.played);
  // Whether to break the three kings or leave the pair to a partner is chance.
  const Outcome byChance = think(false, "KKK7");
  const Outcome byChanceAhead = think(true, "KKK7");
  EXPECT_EQ(byChanceAhead.played, byChance.played);
  EXPECT_EQ(byChanceAhead.nextChance, byChance.nextChance);

  // A turn that ends while every frame draws hands the wait on to the next computer.
  OfflineGameState& game = table->game();
  game.process = Phase::Play;
  game.current_id = 2;
  game.played_id = 1;
  game.round_max = pattern("55");
  model.setDeck(2, cards("KK7"));
  model.setDeck(3, cards("QQ8"));
  std::vector<std::pair<int, Cards>> laidOut;
  const engine::EventBus::Handle listener = engine::events().listen("PREPARE_CARD_PLAYED", [&](engine::Event* event) {
    const PlayVO* play = event->payload<PlayVO>();
    if (play) laidOut.emplace_back(play->getSeatID(), play->getCardIDs());
  });
  table->updatePlayToken();
  engine::changes::note();
  engine::stage().step();
  game.current_id = 3;
  table->updatePlayToken();
  engine::changes::note();
  engine::stage().step();
  engine::changes::take();
  engine::stage().step();
  ASSERT_EQ(laidOut.size(), 1u);
  EXPECT_EQ(laidOut[0].first, 3);
  EXPECT_EQ(laidOut[0].second, table->computerMove(3).cards);
  engine::events().remove(listener);
}
