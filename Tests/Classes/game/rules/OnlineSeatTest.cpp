/*
 * Drives a single NetGamer through its decisions: an opt call opens one, a SELECT event answers
 * it, and wait lets its time run out. The recorder collects the events by name, so the tests judge
 * the gamer by what it sends and shows. A last test covers how a deck sorts its suits.
 */
#include "Tests/support/AppFixture.h"
#include "Tests/support/CardText.h"
#include "app/Application.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/values/CardDeckVO.h"
#include "game/rules/values/TokenVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"

using namespace cardtext;
using namespace PlayOption;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OnlineSeat : public AppFixture {
 protected:
  // The members below are initialised before this body runs, so the recorder already collects
  // SHOW_TOKEN when the gamer starts.
  OnlineSeat() {
    gamer->start();
    app->gameModel->setDeck(cards("K54"));
  }

  void letAPlayRunOut() {
    // The limit is one second, so the wait of 1.1 passes it without an answer.
    gamer->optPlay(1, {Pass, Prompt, Play});
    wait(1.1f);
  }

  engine::RefPtr<NetGamer> gamer = NetGamer::create(0, true);
  // A reference to the recorder's own list, which grows as events arrive; tests need not fetch it
  // again.
  const std::vector<TokenVO>& tokens = recorder.collect<TokenVO>("SHOW_TOKEN");
};

using CardDeck = AppFixture;

}  // namespace

TEST_F(OnlineSeat, AnswersOnceWithTheChoiceOrTheDefault) {
  const auto& answers = recorder.collect<OptionVO>("NET_BURN");
  gamer->optBurn(2, 3);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].getDelay(), 2);
  EXPECT_EQ(tokens[0].getCount(), 3);
  EventWrapper::dispatchEvent("SELECT_BURN", Choice::Yes);
  wait(5);
  gamer->optBurn(2, 0);
  wait(5);
  // The second decision has already ended with No, so this late choice must not add a third
  // answer.
  EventWrapper::dispatchEvent("SELECT_BURN", Choice::Yes);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].getChoice(), Choice::Yes);
  EXPECT_EQ(answers[1].getChoice(), Choice::No);

  gamer->optBurnNot(0);
  EXPECT_TRUE(recorder.saw("NET_BURN_NOT"));
  EXPECT_EQ(tokens.size(), 2u);
}

TEST_F(OnlineSeat, SendsNothingForAWithdrawnDecision) {
  gamer->optBuyValue4(1);
  gamer->optPlay(1, {Prompt, Play});
  gamer->clearAllOptions();
  gamer->optBurn(1, 0);
  EventWrapper::dispatchEvent("NET_AUTO_BURN_CANCEL");
  // Drops what the opening calls sent, so that the list below shows only what follows the
  // withdrawal. SELECT_PASS in it is the test's own event.
  recorder.clear();
  gamer->optRevolt(-1);
  wait(2);
  EventWrapper::dispatchEvent("SELECT_PASS");
  EXPECT_THAT(recorder.names(), ElementsAre("SELECT_PASS"));
}

TEST_F(OnlineSeat, AsksToBeTakenOverAfterTwoTimeOutsInARow) {
  letAPlayRunOut();
  gamer->optPlay(1, {Pass, Prompt, Play});
  // An answer breaks the row, so the time-out after it counts as the first again.
  EventWrapper::dispatchEvent("SELECT_PASS");
  letAPlayRunOut();
  EXPECT_FALSE(recorder.saw("EVT_TAKE_OVER"));
  letAPlayRunOut();
  letAPlayRunOut();
  EXPECT_EQ(recorder.count("NET_AUTO_PLAY"), 4);
  // Three time-outs in a row still ask only once.
  EXPECT_EQ(recorder.count("EVT_TAKE_OVER"), 1);
}

TEST_F(OnlineSeat, DoesNotAskWhenThereIsNoChoice) {
  const auto& plays = recorder.collect<OptionVO>("NET_PLAY");
  app->gameModel->setDeck(cards("33"));
  gamer->optPlay(15, {Prompt, Play});
  // Far less than the 15 seconds allowed: a hand of only 3s that may not pass is played without
  // waiting.
  wait(1.1f);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].getPlay()->getCardIDs(), cards("33"));

  app->roomModel->setCurrentRoom({.roomtype = 4});
  gamer->optPlay(15, {Pass, Prompt, Play});
  EXPECT_TRUE(recorder.saw("NET_PASS"));
  EXPECT_THAT(tokens, IsEmpty());

  app->gameModel->setDeck(cards("55"));
  gamer->optPlay(15, {Prompt, Play});
  EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(OnlineSeat, ReturnsTributeByItselfOnlyWhenTheTimeRunsOut) {
  const auto& shown = recorder.collect<QVTRIBUTE>("SHOW_TRIBUTE_BACK");
  gamer->optTributeBack(1, {0, 3, 2, true});
  // The fifth field is the time limit of 1 passed to the call.
  EXPECT_THAT(shown, ElementsAre(QVTRIBUTE{0, 3, 2, true, 1}));
  EXPECT_TRUE(recorder.saw("SHOW_BIG_TIP"));
  EventWrapper::dispatchEvent("SELECT_TRIBUTE_BACK");
  wait(2);
  gamer->optTributeBack(1, {0, 1, 1});
  wait(2);
  // The first request was answered, so only the second one runs out.
  EXPECT_EQ(recorder.count("NET_AUTO_TRIBUTE_BACK"), 1);
}

TEST_F(OnlineSeat, ShowsNoHandToAWatcher) {
  gamer->showDeck();
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  gamer->showDeck();
  EXPECT_EQ(recorder.count("SHOW_DECK"), 1);
}

// The suit order is shared static state, so the loop first steps it to a known position.
TEST_F(CardDeck, RotatesItsSuitsExceptInAReplay) {
  while (RuleCard::getCompareType(CardType::Clubs) != 0) RuleCard::update();
  const auto sorted = [] {
    CardDeckVO* deck = CardDeckVO::create(Cards{21, 23, 146, 22});
    deck->sortDESC();
    return deck->getCardIDs();
  };
  EXPECT_THAT(sorted(), ElementsAre(146, 23, 21, 22));
  app->gameVideoModel->setVideoGame(true);
  EXPECT_THAT(sorted(), ElementsAre(146, 21, 22, 23));
}
