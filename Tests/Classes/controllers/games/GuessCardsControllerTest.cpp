/*
 * Covers card guessing at a table and the magic bean offer, both driven by events and prepared
 * replies. The fixture puts an online player in a running game of play type 3, which the prepared
 * guesses match. Guess tests follow the configuration into a dialog or a direct start, then a bet
 * into the model or an offer to buy. Magic bean tests count requests to show when a refresh is let
 * through.
 */
#include "Tests/support/ControllerFixture.h"
#include "config/Props.h"
#include "models/games/GuessCardsModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "records/GuessCards.h"
#include "records/Shop.h"

namespace {

constexpr const char* Config = "/guesscard/info";
constexpr const char* Guess = "/guesscard/guess";
constexpr const char* Apply = "/magicbin/apply";
constexpr const char* Refresh = "/magicbin/info";

// Guesses for play type 3.
constexpr const char* Guesses = R"("cfg": [{"guesscardtype": 1, "playtype": [3], "num": [100, 500], "game": [1, 3],
                                            "guessitem": [{"type": 2, "name": "有炸弹", "mul": 3}]}])";

class GuessCardsControllerTest : public ControllerFixture {
 protected:
  // The room's play type has to match the playtype list in Guesses, or the configuration would
  // yield no valid guess.
  GuessCardsControllerTest() {
    app->remoteModel->setOnline(true);
    PKROOM room;
    room.playtype = 3;
    app->roomModel->setCurrentRoom(room);
    app->gameModel->setInGame(true);
  }
};

TEST_F(GuessCardsControllerTest, AVisibleConfigurationOpensTheDialogAndAQuietOneDoesNot) {
  struct Case {
    int visible;
    bool dialog;
  };
  succeed(Config, Guesses);
  // The quiet request must not show the waiting state either, so that is checked before
  // settleHttp. In both modes the update notice comes last, after the dialog notice if there is
  // one.
  for (const auto& [visible, dialog] : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(visible);
    recorder.clear();
    dispatch("EVT_GUESS_CARDS_CONFIG", visible);
    EXPECT_EQ(isWaiting(), dialog);
    settleHttp();
    EXPECT_EQ(recorder.saw("NTF_GUESS_CARDS_DIALOG"), dialog);
    EXPECT_EQ(recorder.names().back(), "NTF_GUESS_CARDS_UPDATE");
    EXPECT_TRUE(app->guessCardsModel->isValid());  // The play type of the table is taken.
  }
}

TEST_F(GuessCardsControllerTest, ACheckWithAValidGuessStartsItWithoutTheDialog) {
  succeed(Config, Guesses);
  send("EVT_GUESS_CARDS_CHECK", true);
  EXPECT_TRUE(recorder.last("NTF_GUESS_CARDS_BEGIN").asBool());
  EXPECT_TRUE(recorder.saw("NTF_GUESS_CARDS_UPDATE"));
  EXPECT_FALSE(recorder.saw("NTF_GUESS_CARDS_DIALOG"));

  // No guess for the table's play type: the check starts nothing.
  recorder.clear();
  // The empty list replaces the earlier guesses. The update notice still goes out, so views hear
  // of the change even when nothing starts.
  succeed(Config, R"("cfg": [])");
  send("EVT_GUESS_CARDS_CHECK", true);
  EXPECT_FALSE(recorder.saw("NTF_GUESS_CARDS_BEGIN"));
  EXPECT_TRUE(recorder.saw("NTF_GUESS_CARDS_UPDATE"));

  fail(Config, 4, "竞猜未开放");
  send("EVT_GUESS_CARDS_CHECK", false);
  EXPECT_TRUE(shows("竞猜未开放"));
}

TEST_F(GuessCardsControllerTest, AGuessIsStoredOrOffersSilverTicketsWhenThereAreNone) {
  // The bet is passed by address and so must outlive the sends. Its values fit the prepared
  // guesses: type 2, 3 games out of 1 or 3, and 500 out of 100 or 500.
  const QVGUESSINPUT bet{.guesscardtype = 1, .type = 2, .game = 3, .num = 500};
  succeed(Guess, R"("guesscardtype": 1, "schedule": {"type": 2, "name": "有炸弹", "num": 500, "totalgames": 3})");
  send("EVT_GUESS_CARDS_INPUT", &bet);
  EXPECT_EQ(sent(Guess, "num"), "500");
  EXPECT_EQ(app->guessCardsModel->getNextGuessCard().totalgames, 3);
  EXPECT_TRUE(recorder.saw("NTF_GUESS_CARDS_STATE"));
  EXPECT_TRUE(recorder.saw("NTF_GUESS_CARDS_FINISH"));

  const auto& offers = recorder.collect<BuyRequest>("EVT_SHOW_BUY_DIALOG");
  // Code 5332 turns into a purchase offer at position 4 in place of a toast.
  fail(Guess, 5332, "银票不足");
  send("EVT_GUESS_CARDS_INPUT", &bet);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].position, 4);
  EXPECT_FALSE(shows("银票不足"));

  // Another refusal code shows its reason and adds no offer, so the count stays at 1.
  fail(Guess, 5333, "本局已竞猜");
  send("EVT_GUESS_CARDS_INPUT", &bet);
  EXPECT_TRUE(shows("本局已竞猜"));
  EXPECT_EQ(offers.size(), 1u);
}

TEST_F(GuessCardsControllerTest, TheMagicBeanOfferIsRefreshedAtMostEveryTenSeconds) {
  succeed(Apply, R"("status": 1, "validtime": 600, "description": "魔豆")");
  succeed(Refresh, R"("status": 1, "validtime": 590, "description": "魔豆")");
  send("NTF_GET_MAGICBEAN_INFO");
  EXPECT_TRUE(recorder.saw("SHOW_MAGICBEAN_DIALOG"));
  EXPECT_EQ(requestCount(Refresh), 1);  // Its own refresh follows.

  // No time has passed since the refresh that followed the apply, so this one is dropped.
  send("NTF_UPDATE_MAGICBEAN_INFO");
  EXPECT_EQ(requestCount(Refresh), 1);
  wait(11);
  send("NTF_UPDATE_MAGICBEAN_INFO");
  EXPECT_EQ(requestCount(Refresh), 2);

  send("NTF_GET_MAGICBEAN_INFO");  // While the offer runs.
  EXPECT_EQ(requestCount(Apply), 1);

  // The wait outlasts the ten second limit, so being offline is the only thing left to stop the
  // refresh.
  app->remoteModel->setOnline(false);
  wait(11);
  send("NTF_UPDATE_MAGICBEAN_INFO");
  EXPECT_EQ(requestCount(Refresh), 2);
}

TEST_F(GuessCardsControllerTest, AnOfferThatIsNotRunningIsNotShown) {
  succeed(Apply, R"("status": 0)");
  send("NTF_GET_MAGICBEAN_INFO");
  // A failed apply is as quiet as status 0: no dialog, no common error and no follow-up refresh.
  // The checks below cover both attempts.
  fail(Apply, -3);
  send("NTF_GET_MAGICBEAN_INFO");
  EXPECT_FALSE(recorder.saw("SHOW_MAGICBEAN_DIALOG"));
  EXPECT_FALSE(recorder.saw("EVT_COMMON_ERROR"));
  EXPECT_EQ(requestCount(Refresh), 0);
}

}  // namespace
