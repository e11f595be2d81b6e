/*
 * Puts questions to two kinds of seat and checks the events that come back. The computer seat
 * answers by itself after a delay. The offline seat shows a token, waits for a SELECT_ event and
 * passes the choice on as an OPT_ event. OfflineSeat is also the OfflineHand that its gamer
 * consults, so a test steers the gamer through the playing flag and reads asked to see what the
 * gamer reported.
 */
#include "Tests/support/AppFixture.h"
#include "Tests/support/CardText.h"
#include "game/rules/actors/AIGamer.h"
#include "game/rules/actors/LocalGamer.h"
#include "game/rules/values/TokenVO.h"

using namespace cardtext;
using namespace PlayOption;
using engine::RefPtr;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void choose(const char* event, engine::Payload payload = {}) { EventWrapper::dispatchEvent(event, std::move(payload)); }

using ComputerSeat = AppFixture;

class OfflineSeat : public AppFixture, public OfflineHand {
 protected:
  int getPoint(int) const override { return PointState::Natural; }
  bool isPlaying() const override { return playing; }
  bool getDeckSwitched() const override { return false; }
  void setDeckSwitchAsked(bool value) override { asked = value; }

  void hold(const char* hand) { gamer->setDeck(cards(hand), counts(hand)); }

  bool playing = false;
  bool asked = false;
  // playing and asked are declared above this line so that they are initialised before the gamer
  // receives *this.
  RefPtr<LocalGamer> gamer = LocalGamer::create(0, false, *this);
  const std::vector<TokenVO>& tokens = recorder.collect<TokenVO>("SHOW_TOKEN");
};

}  // namespace

TEST_F(ComputerSeat, AnswersOnceAfterItsThinkingDelay) {
  RefPtr<AIGamer> gamer = AIGamer::create(4, false);
  const auto& returns = recorder.collect<QVTRIBUTE>("AI_TRIBUTE_BACK");
  gamer->setSpeed(2);
  gamer->optPlay(3, {});
  gamer->optTributeBack(1, {4, 1, 2});
  wait(2.9f);
  EXPECT_FALSE(recorder.saw("AI_PLAY"));
  wait(10);
  // The long wait shows that one question gives one answer, even after plenty of time for a
  // second.
  EXPECT_EQ(recorder.count("AI_PLAY"), 1);
  EXPECT_EQ(recorder.last("AI_PLAY").asInt(), 4);
  EXPECT_THAT(returns, ElementsAre(QVTRIBUTE{4, 1, 2}));

  gamer->optBurn(1);
  // The seat is released while its burn answer is still pending, and that answer must then never
  // arrive.
  gamer.reset();
  wait(2);
  EXPECT_FALSE(recorder.saw("AI_BURN"));
}

TEST_F(OfflineSeat, WaitsForTheChoiceAndPassesItOnOnce) {
  const auto& answers = recorder.collect<OptionVO>("OPT_REVOLT");
  gamer->optRevolt(2);
  wait(5);
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_THAT(tokens[0].getOptList(), ElementsAre(TokenType::Revolt));
  EXPECT_EQ(tokens[0].getDelay(), 0);

  // A revolt choice without a payload is neither passed on nor taken as the answer, so the
  // question stays open for Stayed. Revolted then comes too late.
  choose("SELECT_REVOLT");
  choose("SELECT_REVOLT", RevoltState::Stayed);
  choose("SELECT_REVOLT", RevoltState::Revolted);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].getChoice(), RevoltState::Stayed);

  gamer->optBurnNot(2);
  // Unlike the revolt, this choice needs no payload.
  choose("SELECT_BURN_NOT");
  EXPECT_EQ(recorder.count("OPT_BURN_NOT"), 1);
}

TEST_F(OfflineSeat, PlaysItsLastThreesByItself) {
  const auto& plays = recorder.collect<OptionVO>("OPT_PLAY");
  // A hand of nothing but 3s is played without a token.
  hold("33");
  gamer->optPlay(2, {Prompt, Play});
  wait(1.1f);
  EXPECT_THAT(tokens, IsEmpty());
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].getPlay()->getCardIDs(), cards("33"));

  gamer->optPlay(2, {Pass, Prompt, Play});
  choose("SELECT_PASS");
  // The pass has closed the question, so this play is dropped and plays keeps its single entry.
  choose("SELECT_PLAY", PlayVO::create(Unset, cards("33")));
  EXPECT_EQ(recorder.count("OPT_PASS"), 1);
  EXPECT_EQ(plays.size(), 1u);
}

TEST_F(OfflineSeat, IsToldOfItsNaturalPointOnceItHoldsAFour) {
  gamer->setNaturalPoint(true);
  hold("5");
  gamer->optPlay(2, {Prompt, Play});
  EXPECT_FALSE(recorder.saw("SHOW_BIG_TIP"));
  hold("54");
  gamer->optPlay(2, {Prompt, Play});
  // The hand still holds its 4, but the tip is not repeated.
  gamer->optPlay(2, {Prompt, Play});
  EXPECT_EQ(recorder.count("SHOW_BIG_TIP"), 1);
}

TEST_F(OfflineSeat, OffersTheDeckSwitchUntilPlayBegins) {
  hold("5");
  gamer->showDeck();
  gamer->optPlay(2, {Prompt, Play});
  EXPECT_EQ(recorder.last("SHOW_OFFLINE_PROP_BUTTON").asInt(), 404);
  EXPECT_TRUE(asked);
  choose("SELECT_DECK_SWITCH", Choice::Yes);
  EXPECT_TRUE(recorder.saw("OPT_DECK_SWITCH"));

  gamer->optBurn(2);
  choose("CLEAR_OFFLINE_PROP_BUTTON");
  gamer->optDeclare(2);
  playing = true;
  gamer->optPlay(2, {Prompt, Play});
  // The button was shown once in the whole test: the later turns, before and after playing is set,
  // add nothing.
  EXPECT_EQ(recorder.count("SHOW_OFFLINE_PROP_BUTTON"), 1);
}
