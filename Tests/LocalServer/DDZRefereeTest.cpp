// The Dou Di Zhu referee: its hands over many seeded deals, its rules in small positions, and a table that a client
// plays over the game connection.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "DDZ/rules/RuleEngine.h"
#include "Engine/core/Random.h"
#include "LocalServer/Server.h"
#include "LocalServer/game/ddz/DDZComputer.h"
#include "Tests/support/TemporaryFolder.h"
#include "ddzProtocol.pb.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Phase = DDZHand::Phase;

int total(const std::array<int, DDZSeatCount>& scores) { return std::accumulate(scores.begin(), scores.end(), 0); }

// Plays one deal with the computers on every seat, checking at each move that the cards are the hand's.
struct Played {
  DDZHand hand;
  // Counts rockets too, since both double the multiple.
  int bombs = 0;
  int moves = 0;
};

// With lastDeal set, a deal that nobody bids for appoints a landlord instead of being abandoned.
Played playOut(int firstBidder, bool lastDeal) {
  Played played{DDZHand::deal(firstBidder, lastDeal)};
  DDZHand& hand = played.hand;
  // Ends in Playing or in Abandoned; an abandoned deal skips the loop below.
  while (hand.phase() == Phase::Bidding) {
    const int seat = hand.turn();
    const int score = ddz_computer::bid(hand, seat);
    EXPECT_TRUE(hand.acceptsBid(seat, score));
    hand.bid(seat, score);
  }
  // The limit stops a hand that would never end. Its phase then stays Playing, which the caller's
  // check for Over reports.
  while (hand.phase() == Phase::Playing && played.moves < 200) {
    const int seat = hand.turn();
    const Cards cards = ddz_computer::play(hand, seat);
    EXPECT_TRUE(hand.accepts(seat, cards)) << "seat " << seat << " plays " << testing::PrintToString(cards);
    // A refused play is not applied; leaving the loop keeps the hand out of play() with cards it
    // does not accept.
    if (!hand.accepts(seat, cards)) break;
    const int pattern = DDZHand::rules().matchPattern(cards);
    played.bombs += pattern == DDZPattern::Bomb || pattern == DDZPattern::Rocket;
    hand.play(seat, cards);
    ++played.moves;
  }
  return played;
}

TEST(DDZReferee, ManySeededDealsEndWithLegalPlaysAndScoresThatSumToZero) {
  int abandoned = 0, springs = 0, bombed = 0, landlordWins = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::random::seed(seed);
    int unbid = 0;
    // Follows the table's rule of at most three deals: the first bidder moves on by one seat, and
    // after two unbid deals the third is the last. A hand that is played ends the seed's turn.
    for (int deal = 0; deal < 3; ++deal) {
      const Played played = playOut(deal % DDZSeatCount, unbid == 2);
      const DDZHand& hand = played.hand;
      if (hand.phase() == Phase::Abandoned) {
        ++abandoned;
        ++unbid;
        continue;
      }
      ASSERT_EQ(hand.phase(), Phase::Over) << "seed " << seed;
      EXPECT_TRUE(hand.cards(hand.winner()).empty());
      const std::array<int, DDZSeatCount> scores = hand.scores(10);
      EXPECT_EQ(total(scores), 0) << "seed " << seed;
      const int stake = 10 * hand.multiple();
      // The landlord settles with two farmers, so he wins or loses twice the stake.
      EXPECT_EQ(std::abs(scores[static_cast<size_t>(hand.lord())]), 2 * stake);
      // The multiple is the bid (1 when appointed), doubled by each bomb and by a spring.
      const int bid = hand.appointed() ? 1 : hand.highestBid();
      const int spring = hand.resultType() == DDZResultType::Ordinary ? 1 : 2;
      // With a bid of 2, one bomb and no spring this is 2 * 2 * 1 = 4; at base 10 the stake is 40,
      // and the landlord's score is 80 or -80.
      EXPECT_EQ(hand.multiple(), bid * (1 << played.bombs) * spring) << "seed " << seed;
      springs += spring == 2;
      bombed += played.bombs > 0;
      landlordWins += hand.winner() == hand.lord();
      break;
    }
  }
  // The seeds reach every kind of end.
  EXPECT_GT(abandoned, 0);
  EXPECT_GT(springs, 0);
  EXPECT_GT(bombed, 0);
  EXPECT_GT(landlordWins, 0);
  // Each seed plays one hand at most, so fewer than 200 wins leave room for the farmers to have
  // won some.
  EXPECT_LT(landlordWins, 200);
}

// A position: seat 0 holds a bomb of 3s, a pair of 4s and a 5; seat 1 a run and some; seat 2 the jokers and some.
DDZHand position(int firstBidder = 0, bool lastDeal = false) {
  // The tens of a card's number give its rank and the last digit tells equal ranks apart: 1 to 4
  // are the 3s, 11 and 12 the 4s, 21 the 5. Hands this short let a test play them out by hand.
  return DDZHand({Cards{1, 2, 3, 4, 11, 12, 21}, Cards{31, 41, 51, 61, 71, 81}, Cards{135, 146, 92, 93, 72}},
                 Cards{101, 102, 103}, firstBidder, lastDeal);
}

TEST(DDZReferee, BidsBeatTheHighestAndThreeEndsThem) {
  DDZHand hand = position(1);
  EXPECT_FALSE(hand.acceptsBid(0, 1));  // Not his turn.
  hand.bid(1, 2);
  // A bid must be above the highest, here 2, and no more than 3.
  EXPECT_FALSE(hand.acceptsBid(2, 2));
  EXPECT_FALSE(hand.acceptsBid(2, 4));
  hand.bid(2, 3);
  // Seat 0 is never asked: 3 cannot be beaten, so the bidding closes at once. Seat 2's five cards
  // and the three of the bottom make eight.
  EXPECT_EQ(hand.phase(), Phase::Playing);
  EXPECT_EQ(hand.lord(), 2);
  EXPECT_EQ(hand.multiple(), 3);
  EXPECT_EQ(hand.turn(), 2);
  EXPECT_EQ(hand.cards(2).size(), 8u);  // The bottom is his.
}

TEST(DDZReferee, NobodyBiddingAbandonsTheDealButTheLastAppointsTheFirstBidder) {
  for (const bool last : {false, true}) {
    DDZHand hand = position(2, last);
    // The seats in their bidding order, which starts at 2; a score of 0 is a pass.
    for (const int seat : {2, 0, 1}) hand.bid(seat, 0);
    EXPECT_EQ(hand.phase(), last ? Phase::Playing : Phase::Abandoned);
    // An abandoned deal has no landlord to check.
    if (!last) continue;
    EXPECT_TRUE(hand.appointed());
    EXPECT_EQ(hand.lord(), 2);
    EXPECT_EQ(hand.multiple(), 1);
  }
}

TEST(DDZReferee, APlayMustBeTheSeatsOwnCardsOfAPatternThatBeatsTheRound) {
  DDZHand hand = position(0);
  // Seat 0 becomes landlord at a multiple of 1 and takes the bottom, three more cards of one rank.
  hand.bid(0, 1);
  hand.bid(1, 0);
  hand.bid(2, 0);
  struct Case {
    int seat;
    Cards cards;
    bool accepted;
  };
  // accepts() only asks and leaves the hand as it was, so all the cases meet the same opening
  // lead.
  for (const Case& test : std::initializer_list<Case>{{1, {31}, false},      // not his turn
                                                      {0, {}, false},        // a lead is no pass
                                                      {0, {31}, false},      // not his card
                                                      {0, {11, 21}, false},  // no pattern
                                                      {0, {11, 11}, false},  // one card twice
                                                      {0, {11, 12}, true}}) {
    EXPECT_EQ(hand.accepts(test.seat, test.cards), test.accepted) << testing::PrintToString(test.cards);
  }
  hand.play(0, {11, 12});
  EXPECT_FALSE(hand.accepts(1, {31}));  // A single does not follow a pair.
  EXPECT_TRUE(hand.accepts(1, {}));
  hand.play(1, {});
  EXPECT_TRUE(hand.accepts(2, {135, 146}));
  hand.play(2, {135, 146});
  EXPECT_EQ(hand.multiple(), 2);                // The rocket doubles.
  EXPECT_FALSE(hand.accepts(0, {1, 2, 3, 4}));  // Nothing beats the rocket.
  hand.play(0, {});
  hand.play(1, {});
  // Two passes give the round back to the rocket's player.
  EXPECT_TRUE(hand.leads());
  EXPECT_EQ(hand.turn(), 2);
  hand.play(2, {92, 93});
  // A bomb beats a pair of higher rank and doubles the multiple again: 1 * 2 * 2 = 4.
  hand.play(0, {1, 2, 3, 4});
  EXPECT_EQ(hand.multiple(), 4);
  hand.play(1, {});
  hand.play(2, {});
  // Two passes gave seat 0 the lead. The singles rise from 21 to 31 to 72, and 72 is seat 2's last
  // card.
  hand.play(0, {21});
  hand.play(1, {31});
  hand.play(2, {72});
  ASSERT_EQ(hand.phase(), Phase::Over);
  EXPECT_EQ(hand.winner(), 2);
  // The landlord played more than once: no spring.
  EXPECT_EQ(hand.resultType(), DDZResultType::Ordinary);
  // The stake is 5 * 4 = 20: the landlord lost, so he pays it to each farmer.
  EXPECT_THAT(hand.scores(5), ElementsAre(-40, 20, 20));
}

TEST(DDZReferee, SpringsDoubleTheMultiple) {
  // The landlord goes out at once: the farmers never played.
  DDZHand lord({Cards{1, 2, 3, 4}, Cards{31}, Cards{41}}, Cards{11, 12, 13}, 0, false);
  lord.bid(0, 2);
  lord.bid(1, 0);
  lord.bid(2, 0);
  lord.play(0, {1, 2, 3, 4});  // A bomb: 4.
  // Passes are not plays, so the farmers still count as never having played.
  lord.play(1, {});
  lord.play(2, {});
  lord.play(0, {11, 12, 13});
  EXPECT_EQ(lord.resultType(), DDZResultType::LordSpring);
  // The bid of 2, doubled by the bomb and again by the spring: 2 * 2 * 2 = 8. At base 1 the
  // landlord gets 8 from each farmer.
  EXPECT_EQ(lord.multiple(), 8);
  EXPECT_THAT(lord.scores(1), ElementsAre(16, -8, -8));
  // The landlord played once, and a farmer went out.
  DDZHand farmers({Cards{1, 31}, Cards{41, 42}, Cards{51}}, Cards{11, 12, 13}, 0, false);
  farmers.bid(0, 1);
  farmers.bid(1, 0);
  farmers.bid(2, 0);
  farmers.play(0, {1});
  farmers.play(1, {41});
  // Seat 2 goes out with his one card while the landlord has made just his opening play. The bid
  // of 1 doubles to 2, and the landlord pays 2 to each farmer.
  farmers.play(2, {51});
  EXPECT_EQ(farmers.resultType(), DDZResultType::FarmersSpring);
  EXPECT_THAT(farmers.scores(1), ElementsAre(-4, 2, 2));
}

template <class Message>
Message parsed(const std::string& body) {
  // A message with unset required fields still parses; bytes of another shape fail the test, and
  // what was read is returned all the same.
  Message message;
  EXPECT_TRUE(message.ParsePartialFromString(body));
  return message;
}

// The player at seat 0 of a table with two computers, over a real connection.
struct DDZTableTest : testing::Test {
  DDZTableTest() {
    // Makes the deals, and with them the tests' course, the same on every run.
    engine::random::seed(11);
    EXPECT_TRUE(server.start(folder.path(), 0));
    Account& account = server.world.accounts.create("guest:ddz", "游客");
    server.world.accounts.save(account);
    me = account.id;
    REQUserLogin login;
    login.set_user_id(static_cast<int64_t>(me));
    login.set_session_key(server.world.accounts.issueToken(account, tokens::GameSession));
    CCSocketX socket;
    EXPECT_TRUE(socket.Connect(Loopback, server.world.gamePort));
    client.emplace(std::move(socket));
    client->send(login);
    // The login is finished before the table opens, so the client is there for the first message
    // of a hand.
    EXPECT_EQ(next()->header.msgId, messageId<ACKUserLogin>);

    DDZTable::Setup setup;
    // The flag marks the person; the other two seats are played by the computers.
    setup.seats = {DDZSitter{me, true, "我", 1, 1000}, DDZSitter{901, false, "电脑1", 2},
                   DDZSitter{902, false, "电脑2", 3}};
    setup.baseScore = 10;
    // Collects what the table reports, to be compared with what the client is told.
    setup.onHandOver = [this](DDZTable&, const DDZHandOver& over) { ended.push_back(over); };
    table = server.ddz.open(setup);
  }

  std::optional<Frame> next(int patienceFrames = 60 * 200) {
    // Reads first and advances the server only when nothing is waiting. The default patience is
    // 12000 frames, or 800 steps of 15, for each message.
    for (int frames = 0; frames < patienceFrames && client->isOpen(); frames += 15) {
      if (auto frame = client->receive()) return frame;
      server.advance(15);
      server.waitForInput({client->handle()}, 1);
    }
    return std::nullopt;
  }

  // The next Dou Di Zhu message, skipping others, which are kept.
  std::optional<DDZGameMessage> nextGame() {
    // Messages of other kinds, such as NTFTrusteeship, go to `others`, where a test can look for
    // them after the hand.
    while (std::optional<Frame> frame = next()) {
      if (frame->header.msgId == messageId<DDZGameMessage>) return parsed<DDZGameMessage>(frame->body);
      others.push_back(*frame);
    }
    return std::nullopt;
  }

  void send(int msgId, const google::protobuf::Message& body) {
    // A game message travels in an envelope: its own id and its serialized body are fields of
    // DDZGameMessage.
    DDZGameMessage envelope;
    envelope.set_msgid(msgId);
    envelope.set_msgbody(body.SerializePartialAsString());
    client->send(envelope);
  }

  // Plays to the result: bids nothing, leads and follows with the rule engine's first prompt. Stops early, with no
  // result, when `stop` says so.
  std::optional<NTFDDZResult> play(bool answers = true, const std::function<bool(const DDZGameMessage&)>& stop = {}) {
    // The cards to beat in the current round; empty when the player is to lead.
    Cards seeds;
    while (std::optional<DDZGameMessage> message = nextGame()) {
      // Asked before the message is handled, so the message that stops the play changes none of
      // the fields below.
      if (stop && stop(*message)) return std::nullopt;
      switch (message->msgid()) {
        case 0x04000002: {
          const auto deal = parsed<NTFDDZDeal>(message->msgbody());
          // Replaces the old cards, as an abandoned deal is followed by a new one.
          mine.assign(deal.cardid().begin(), deal.cardid().end());
          send(13, NTFDDZGameInit());
          break;
        }
        case 0x04000005: {
          const auto lord = parsed<NTFDDZLord>(message->msgbody());
          lordType = lord.lordtype();
          // The bottom goes to the landlord, so the player adds it only when he is the one. The
          // ids differ in sign, which std::cmp_equal compares by value.
          if (std::cmp_equal(lord.userid(), me)) mine.insert(mine.end(), lord.cardid().begin(), lord.cardid().end());
          break;
        }
        case 0x04000006:
        case 0x04000007: {
          const auto played = parsed<NTFDDZPlay>(message->msgbody());
          const Cards cards(played.cardid().begin(), played.cardid().end());
          // A pass carries no cards and must leave the play to beat as it is.
          if (!cards.empty()) seeds = lastPlay = cards;
          playedCards += static_cast<int>(cards.size());
          // The player's cards leave `mine` when the server announces the play, not when it is
          // sent, so plays made for him after his time ran out are followed too.
          if (std::cmp_equal(played.userid(), me))
            std::erase_if(mine, [&](int c) { return std::ranges::count(cards, c); });
          counts[played.userid()] = played.cardcnt();
          break;
        }
        case 0x04000009: ++abandons; break;
        case 0x04000003: {
          const auto token = parsed<NTFDDZToken>(message->msgbody());
          // Types 2 and 3 open a round with nothing to beat. This comes before the check of whose
          // turn it is, so that the round is followed at the other seats' turns too.
          if (token.type() == 3 || token.type() == 2) seeds.clear();
          if (!answers || !std::cmp_equal(token.userid(0), me)) break;
          // Type 1 asks for a bid. The answer of 0 means that the player becomes landlord only by
          // appointment.
          if (token.type() == 1) {
            REQDDZJDZ bid;
            bid.set_score(0);
            send(4, bid);
            break;
          }
          const RuleEngine& rules = DDZHand::rules();
          const Plays prompts = rules.promptCollection(mine, seeds, {}, rules.matchPattern(seeds));
          REQDDZFollow answer;
          // With no prompt the answer stays empty, which is a pass.
          if (!prompts.empty()) answer.mutable_cardid()->Add(prompts.front().begin(), prompts.front().end());
          // Message 6 is a lead and 7 follows a play.
          send(seeds.empty() ? 6 : 7, answer);
          break;
        }
        case 0x04000008: return parsed<NTFDDZResult>(message->msgbody());
        default: break;
      }
    }
    // Reached when the messages stop or the connection closes before a result.
    ADD_FAILURE() << "the hand did not end";
    return std::nullopt;
  }

  TemporaryFolder folder;
  Server server;
  std::optional<Connection> client;
  uint64_t me = 0;
  DDZTable* table = nullptr;
  std::vector<DDZHandOver> ended;
  std::vector<Frame> others;
  Cards mine;
  // Cards left with each user after his latest play or pass; a user who has had no turn has no
  // entry.
  std::map<int64_t, int> counts;
  int abandons = 0;
  int lordType = 0;
  // Cards played by all three seats together.
  int playedCards = 0;
  // The latest play that was not a pass; unlike `seeds`, a new round does not clear it.
  Cards lastPlay;
};

TEST_F(DDZTableTest, APlayerPlaysAHandToItsResultWhichTheTableReports) {
  table->startHand();
  const std::optional<Frame> seating = next();
  ASSERT_EQ(seating->header.msgId, messageId<NTFTableEvent>);
  std::vector<int> kinds;
  const auto events = parsed<NTFTableEvent>(seating->body);
  for (const TableEventItem& item : events.event_list()) kinds.push_back(item.event_type());
  // Each of the three seats brings the same four events, in this order and in a single message.
  EXPECT_THAT(kinds, ElementsAre(2, 15, 14, 17, 2, 15, 14, 17, 2, 15, 14, 17));

  const std::optional<NTFDDZResult> result = play();
  ASSERT_TRUE(result);
  ASSERT_EQ(ended.size(), 1u);
  int sum = 0;
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    const DDZResultItem& item = result->items(seat);
    EXPECT_EQ(item.score(), ended[0].scores.at(static_cast<size_t>(seat)));
    // A farmer may have had no turn when the hand ends; he then still holds the 17 cards dealt to
    // him.
    EXPECT_EQ(item.cardid_size(), counts.contains(item.userid()) ? counts[item.userid()] : 17);
    sum += item.score();
  }
  EXPECT_EQ(sum, 0);
  // The cards followed message by message run out exactly when the server's result shows none left
  // at seat 0.
  EXPECT_TRUE(mine.empty() == (result->items(0).cardid_size() == 0));
}

TEST_F(DDZTableTest, APlayerWhoLetsHisTimeRunOutTwiceIsTakenOverAndCanTakeTheSeatBack) {
  table->startHand();
  // The player sends no answers, so each of his turns runs until the server acts for him.
  ASSERT_TRUE(play(false));
  const auto takeOvers = std::ranges::count_if(others, [](const Frame& frame) {
    return frame.header.msgId == messageId<NTFTrusteeship> && parsed<NTFTrusteeship>(frame.body).code() == 0;
  });
  // The takeover is announced once and not again at his later turns.
  EXPECT_EQ(takeOvers, 1);
  EXPECT_TRUE(table->takenOver());
  REQTrusteeship back;
  back.set_code(1);
  client->send(back);
  // Gives the server up to 60 frames to read the request; whatever message arrives is of no
  // interest.
  next(60);
  EXPECT_FALSE(table->takenOver());
}

TEST_F(DDZTableTest, DealsThatNobodyBidsForAreAbandonedAndTheThirdAppointsALandlord) {
  // The computers bid on all but weak hands; seed until three deals in a row go unbid by them and the player.
  const auto unbid = [](int firstBidder) {
    // Deals as the table will, with seat 0 passing just as play() does, so the outcome can be
    // foreseen without a table.
    DDZHand hand = DDZHand::deal(firstBidder, false);
    while (hand.phase() == Phase::Bidding)
      hand.bid(hand.turn(), hand.turn() == 0 ? 0 : ddz_computer::bid(hand, hand.turn()));
    return hand.phase() == Phase::Abandoned;
  };
  uint64_t seed = 1;
  for (;; ++seed) {
    engine::random::seed(seed);
    // The three calls draw from one random sequence, each with the next first bidder. A deal that
    // gets a bid ends the check, and the next seed is tried.
    if (unbid(0) && unbid(1) && unbid(2)) break;
  }
  // Seeded again because the search has used up the numbers that the table must now draw.
  engine::random::seed(seed);
  table->startHand();
  ASSERT_TRUE(play());
  // Two deals are dropped; the third is the last one and makes its first bidder landlord.
  EXPECT_EQ(abandons, 2);
  EXPECT_EQ(lordType, 1);
}

TEST_F(DDZTableTest, AReturningPlayerGetsTheBoardInPlayingOrderAndTheAnswer) {
  table->startHand();
  int plays = 0;
  // Leaves the hand in the middle, at its fourth play; passes count as plays here.
  play(true, [&plays](const DDZGameMessage& message) {
    return (message.msgid() == 0x04000006 || message.msgid() == 0x04000007) && ++plays == 4;
  });
  send(18, REQDDZRejoinGame());
  std::optional<DDZGameMessage> board = nextGame();
  while (board && board->msgid() != 0x0400000B) board = nextGame();
  ASSERT_TRUE(board);
  const auto info = parsed<NTFDDZBoardInfo>(board->msgbody());
  EXPECT_EQ(info.lordcard_size(), 3);
  EXPECT_THAT(Cards(info.deckcard().begin(), info.deckcard().end()), testing::UnorderedElementsAreArray(mine));
  ASSERT_EQ(info.usercard_size(), 3);
  int held = 0;
  for (const DDZUserCard& seat : info.usercard()) held += seat.cardcnt();
  // The bottom is in the landlord's hand by now, so the three hands make up the pack of 54 less
  // what was played.
  EXPECT_EQ(held, 54 - playedCards);
  // The play to beat comes last, so that it is the one that the client remembers.
  Cards lastOnBoard;
  // Each seat that shows cards overwrites the one before, which leaves the last in the message's
  // order.
  for (const DDZUserCard& seat : info.usercard()) {
    if (seat.cardid_size() > 0) lastOnBoard.assign(seat.cardid().begin(), seat.cardid().end());
  }
  if (!lastOnBoard.empty()) EXPECT_THAT(lastOnBoard, ElementsAreArray(lastPlay));
  // The board comes first, then the answer to the request: 0x12 is 18, the number sent above.
  EXPECT_EQ(nextGame()->msgid(), 0x02000012);
}

TEST_F(DDZTableTest, ATableOfComputersPlaysAtThePaceOfPeopleAndTellsThePlayerNothing) {
  DDZTable::Setup setup;
  setup.seats = {DDZSitter{903, false, "电脑3"}, DDZSitter{904, false, "电脑4"}, DDZSitter{905, false, "电脑5"}};
  setup.onHandOver = [this](DDZTable&, const DDZHandOver& over) { ended.push_back(over); };
  server.ddz.open(setup)->startHand();
  int frames = 0;
  // Advances 60 frames at a time until the hand is reported, for 36000 frames at most.
  for (; ended.empty() && frames < 60 * 60 * 10; frames += 60) server.advance(60);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(total(ended[0].scores), 0);
  // Some twenty moves and the bids, each as long as a person takes.
  EXPECT_GT(frames, 60 * 40);
  // The fixture's own table never started and the login's answer was already read, so any message
  // here would come from the computers' table.
  EXPECT_FALSE(client->receive());
}

TEST_F(DDZTableTest, ChatComesBackToAllAndAThrownExpressionUsesOneOfThePlayersOwn) {
  table->startHand();
  REQDDZChat chat;
  chat.set_chat_msg_id(3009);
  send(14, chat);
  std::optional<DDZGameMessage> answer = nextGame();
  while (answer && answer->msgid() != 0x0200000E) answer = nextGame();
  ASSERT_TRUE(answer);
  EXPECT_EQ(parsed<ACKDDZCustomChat>(answer->msgbody()).result_id(), 0);
  // The echo follows the answer directly and goes to the sender as well.
  const auto echo = parsed<NTFDDZChat>(nextGame()->msgbody());
  EXPECT_EQ(echo.chat_msg_id(), 3009);
  EXPECT_TRUE(std::cmp_equal(echo.send_user_id(), me));

  Account& player = *server.world.accounts.find(me);
  const int64_t roses = player.prop(1004);
  REQDDZUseProp nobody;
  // A user who sits at no table. This throw goes first, so that a cost for it would show in the
  // count at the end.
  nobody.set_to_user_id(12345);
  nobody.set_prop_id(1004);
  send(15, nobody);
  REQDDZUseProp thrown;
  thrown.set_to_user_id(901);
  thrown.set_prop_id(1004);
  send(15, thrown);
  std::optional<DDZGameMessage> seen = nextGame();
  while (seen && seen->msgid() != 0x0400000F) seen = nextGame();
  ASSERT_TRUE(seen);
  // The first throw announced is the second one sent, so the other was not shown to the table.
  EXPECT_EQ(parsed<NTFDDZUseProp>(seen->msgbody()).to_user_id(), 901);
  // The throw at a user who is not at the table used nothing.
  EXPECT_EQ(player.prop(1004), roses - 1);
}

}  // namespace
}  // namespace server
