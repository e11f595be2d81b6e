#include "LocalServer/state/GuessCards.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"
#include "records/PlayType.h"

namespace server {
namespace {

using engine::Value;

// A card id: suit plus ten times the value; 12 is the 2, 13 and 14 the jokers, 0 and 1 the 3 and 4.
int card(int value, int suit = 1) { return suit + value * 10; }

struct GuessCardRoutesTest : WebServerFixture {
  Value guess(int type, int games, int stake, int decks = 1) {
    return post("/guesscard/guess", {{"guesscardtype", std::to_string(decks)},
                                     {"type", std::to_string(type)},
                                     {"game", std::to_string(games)},
                                     {"num", std::to_string(stake)}});
  }
};

TEST_F(GuessCardRoutesTest, TheOffersOfFourAndSixDecksWithNoGuessRunning) {
  logInAsGuest();
  const engine::ValueList configs = post("/guesscard/info")["cfg"].asList();
  ASSERT_EQ(configs.size(), 2U);
  EXPECT_EQ(configs[0]["guesscardtype"].asInt(), 1);
  EXPECT_EQ(configs[1]["guesscardtype"].asInt(), 2);
  EXPECT_EQ(configs[1]["playtype"].asList().at(0).asInt(), PlayType::SixDecks);
  EXPECT_EQ(configs[0]["guessitem"].asList().size(), 3U);
  EXPECT_EQ(configs[0]["schedule"]["type"].asInt(), -1);
}

TEST_F(GuessCardRoutesTest, AStakeIsPaidForAllItsGamesAndOnlyOneGuessRuns) {
  Account& player = logInAsGuest();
  player.prop(prop::SilverTicket) = 29;
  EXPECT_EQ(guess(1, 3, 10)["code"].asInt(), 5332);
  player.prop(prop::SilverTicket) = 30;
  EXPECT_EQ(guess(1, 3, 15)["code"].asInt(), 5330);  // A stake that is not offered.
  EXPECT_EQ(guess(9, 3, 10)["code"].asInt(), 5330);
  const Value placed = guess(1, 3, 10);
  ASSERT_EQ(placed["code"].asInt(), 0);
  EXPECT_EQ(placed["schedule"]["totalgames"].asInt(), 3);
  EXPECT_EQ(player.prop(prop::SilverTicket), 0);
  player.prop(prop::SilverTicket) = 100;
  EXPECT_EQ(guess(2, 3, 10)["code"].asInt(), 5331);
  EXPECT_EQ(post("/guesscard/info")["cfg"].asList().at(0)["schedule"]["name"].asString(), "2张大王");
}

TEST_F(GuessCardRoutesTest, EachDealCountsAGameAndAWinPaysTheStakeTimesTheMultiplier) {
  Account& player = logInAsGuest();
  player.prop(prop::SilverTicket) = 100;
  ASSERT_EQ(guess(1, 3, 20)["code"].asInt(), 0);  // Two big jokers, six times.
  const int64_t beans = player.beans;
  const std::vector<int> twoBigJokers{card(14, 6), card(14, 6), card(5), card(0)};
  // A six-deck table is not where this guess runs.
  EXPECT_FALSE(guesscards::settleDeal(player, PlayType::SixDecks, twoBigJokers));

  const auto won = guesscards::settleDeal(player, PlayType::OpenWithFours, twoBigJokers);
  ASSERT_TRUE(won);
  EXPECT_TRUE(won->won);
  EXPECT_EQ(won->paid, 120);
  EXPECT_EQ(player.beans, beans + 120);
  EXPECT_EQ(won->bet.guessedgames, 1);

  // A joker that came as tribute does not count.
  const auto lost = guesscards::settleDeal(player, PlayType::DoubleKill, {card(14, 6), card(14, 6) + 256});
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->won);
  EXPECT_EQ(player.beans, beans + 120);

  ASSERT_TRUE(guesscards::settleDeal(player, PlayType::OpenWithFours, {}));
  EXPECT_FALSE(guesscards::settleDeal(player, PlayType::OpenWithFours, twoBigJokers));  // All three are guessed.
  EXPECT_EQ(post("/guesscard/info")["cfg"].asList().at(0)["schedule"]["type"].asInt(), -1);
}

TEST_F(GuessCardRoutesTest, ThreesAndFoursAreNotCounted) {
  const guesscards::Offer& six = *guesscards::offerOf(2);
  const guesscards::Item& twos = *guesscards::itemOf(six, 3);  // Seven 2s.
  std::vector<int> hand(7, card(12));
  EXPECT_TRUE(guesscards::holds(twos, hand));
  hand.pop_back();
  hand.insert(hand.end(), {card(0), card(1), card(0)});
  EXPECT_FALSE(guesscards::holds(twos, hand));
  // The published chances are those of a random deal: more cards asked for, the less likely.
  EXPECT_NEAR(guesscards::chanceOf(*guesscards::offerOf(1), *guesscards::itemOf(*guesscards::offerOf(1), 1)), 0.1303,
              0.0005);
}

}  // namespace
}  // namespace server
