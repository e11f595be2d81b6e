// The online table's source of truth: frames from a real socket in, table events and requests out.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/TableChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/support/ConnectionFixture.h"
#include "Tests/support/EventRecorder.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/values/OptionVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/ResultVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/RoomModel.h"
#include "records/Process.h"
#include "records/TableEvents.h"
#include "records/Tribute.h"
#include "table/Game.h"
#include "table/cards/CardTribute.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A seat's play as the table was shown it.
struct Shown {
  int seat = Unset;
  Cards cards;
  // Lets the matchers compare whole plays, seat and cards together.
  bool operator==(const Shown&) const = default;
};

// Plays the server to a real game channel. A test usually calls enterRoom, seatEverybody and
// startHand in that order, then hands out tokens. The helpers that send also deliver, so what a
// message causes can be checked as soon as they return.
class GameTable : public ConnectionFixture {
 protected:
  // Being neither 0 nor the last seat, it keeps real and screen seats apart. Screen seat s is real
  // seat (s + 2) % 6: screen 0 is me, screen 1 is real seat 3 and screen 5 is real seat 1.
  static constexpr int MyRealSeat = 2;

  GameTable() {
    logIn();
    app->onlineModel->createGameChannel();
    // The online model holds the channel and ends it, so this pointer must not be used after
    // destroyGameChannel.
    channel = app->onlineModel->getGameChannel();
    listener.addEventListener("SHOW_CARD_PLAYED", [this](engine::Event* event) {
      // Copies the seat and the cards out while the event is under way, so nothing depends on the
      // payload afterwards.
      if (const PlayVO* play = event->payload<PlayVO>()) plays.push_back({play->getSeatID(), play->getCardIDs()});
    });
  }
  // The test of being kicked has destroyed the channel by now, so this call also has to work when
  // there is none.
  ~GameTable() override { app->onlineModel->destroyGameChannel(); }

  // The user on a real seat; I sit at MyRealSeat.
  static uint64_t userAt(int realSeat) { return realSeat == MyRealSeat ? MyUserId : 20000 + realSeat; }
  // The user whom I see at a screen seat.
  static uint64_t userOnScreen(int seat) { return userAt((seat + MyRealSeat) % SeatCount); }

  // The play type decides which events the channel sends for counts and marks, and whether allies
  // guide, so tests that depend on it set it before the messages they check.
  void enterRoom(int playType) {
    PKROOM room;
    room.roomid = 7;
    room.playtype = playType;
    app->roomModel->setCurrentRoom(room);
  }

  // The table as the server describes it when I join: six players in their seats.
  void seatEverybody() {
    BaoHuangTableInfo table;
    for (const int seat : AllSeats) {
      TableInfoItem* entry = table.add_info_list();
      entry->set_user_id(userAt(seat));
      entry->set_seat_id(seat);
      entry->set_identity_type(1);
      entry->set_state_type(GameTableModel::Seated);
    }
    // The seats travel as a serialized message inside a table event, not as a message of their
    // own.
    sendTableEvent(16, userAt(MyRealSeat), table.SerializeAsString());
  }

  void sendTableEvent(int type, uint64_t user, const std::string& payload = {}, int seat = 0) {
    NTFTableEvent events;
    TableEventItem* item = events.add_event_list();
    item->set_event_type(type);
    item->set_user_id(user);
    item->set_seat_id(seat);
    item->set_pb_buffer(payload);
    server.send(events);
    server.deliver();
  }

  // Two numbers that are easily mixed up: seq belongs to the token and comes back in my play,
  // while frameSeq numbers the frame and comes back in a rejoin. Several users may hold one token,
  // as they do while the first play is settled.
  void sendToken(int type, std::vector<uint64_t> users, int seq, int seconds, uint32_t frameSeq = 0) {
    NTFToken token;
    for (const uint64_t user : users) token.add_user_id(user);
    token.set_token_type(type);
    token.set_token_seq(seq);
    token.set_time(seconds);
    server.send(token, frameSeq);
    server.deliver();
  }

  // Builds the message from protobuf's text format, where user ids have to be written out as
  // digits; 10001 in these texts is MyUserId.
  template <class Message>
  void deliver(const std::string& textFormat, uint32_t frameSeq = 0) {
    server.send<Message>(textFormat.c_str(), frameSeq);
    server.deliver();
  }

  // Both messages wait for one deliver(), so they arrive together, the start of the game ahead of
  // its cards.
  void startHand(const Cards& hand) {
    server.send(NTFGameInit());
    NTFDealCards deal;
    for (const int card : hand) deal.add_card_id(card);
    server.send(deal);
    server.deliver();
  }

  // What the seat actor answers when the player taps the play button.
  static void choosePlay(const Cards& cards) {
    // The option carries my seat, while the play inside it is left without one.
    EventWrapper::dispatchEvent("NET_PLAY",
                                OptionVO::create(LocalSeat, engine::RefPtr<PlayVO>(PlayVO::create(Unset, cards))));
  }

  GameChannel* channel = nullptr;
  // Declared before the lists below, which refer into it: members are initialized in the order of
  // their declaration.
  EventRecorder events;
  const std::vector<QVPROCESS>& phases = events.collect<QVPROCESS>("SHOW_PROCESS");
  const std::vector<QVTRIBUTELIST>& records = events.collect<QVTRIBUTELIST>("SHOW_TRIBUTE_RECORD");
  const std::vector<QVMYPLAYOPTION>& myPlays = events.collect<QVMYPLAYOPTION>("SHOW_MY_PLAY_OPTION");
  std::vector<Shown> plays;
  EventWrapper listener;  // Hears what a recorder cannot keep.
};

// Cards by type + value * 10.
constexpr int SpadeThree = 1;
// Values count from 0 for a three, so a five has value 2: type 2 gives 2 + 2 * 10 = 22 and type 3
// gives 23, a pair. A king has value 10, hence 101 and 102.
constexpr int HeartFive = 22;
constexpr int ClubFive = 23;
constexpr int SpadeKing = 101;
constexpr int HeartKing = 102;

TEST_F(GameTable, SeatsAreSeenFromMine) {
  seatEverybody();
  EXPECT_EQ(app->userModel->getMySeatId(), MyRealSeat);
  // Real seat 3 is (3 - 2) % 6 = 1 and real seat 1 is (1 - 2 + 6) % 6 = 5.
  EXPECT_EQ(app->userModel->getSeatIdByUserId(userAt(3)), 1);
  EXPECT_EQ(app->userModel->getSeatIdByUserId(userAt(1)), 5);
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::Seated);
  EXPECT_GE(events.count("SHOW_ROLE"), SeatCount);
}

// A joker's type with a plain value, or a suit with a joker's value, has no face: it is left out of the hand.
TEST_F(GameTable, IdsThatAreNoCardOfTheDeckAreLeftOutOfADeal) {
  enterRoom(1);
  seatEverybody();
  // The mark changes the joker's id, yet it remains a card of the deck, so the filter must let it
  // through with the mark on.
  const int markedJoker = RuleCard::transToTribute(RuleCard::createCardID(CardType::BigJoker, CardValue::BigJoker));
  startHand({SpadeThree, markedJoker, RuleCard::createCardID(CardType::BigJoker, CardValue::Three),
             RuleCard::createCardID(CardType::Spades, CardValue::SmallJoker)});
  EXPECT_THAT(app->gameModel->getDeck(), UnorderedElementsAre(SpadeThree, markedJoker));
}

TEST_F(GameTable, AHandFromTheFirstPlayToTheResult) {
  enterRoom(1);
  seatEverybody();
  startHand({SpadeThree, HeartFive, ClubFive, SpadeKing});
  EXPECT_TRUE(events.saw("EVT_GAME_START"));
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::InHand);
  EXPECT_EQ(events.last("SHOW_DEAL_ANIM").asList().size(), 4u);

  // The first play: who shows the most 3s leads. The local server never sends it.
  sendToken(19, {userOnScreen(0), userOnScreen(1)}, 1, 5);
  // One token for two users makes a single phase, not one for each holder.
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases.back().process, 18);
  EXPECT_TRUE(app->gameModel->getFstPlay());
  deliver<NTFFirstPlay>("userid: " + std::to_string(userOnScreen(1)) + " cardid: 1 cnt: 2");
  EXPECT_TRUE(events.saw("NTF_FIRST_PLAY"));
  // A heading opens the record. It names no card, which is written as -1.
  EXPECT_EQ(records.front(), (QVTRIBUTELIST{QVTRIBUTELIST::Heading, {{-1, "亮3上班"}}}));
  EXPECT_EQ(records.back(), (QVTRIBUTELIST{QVTRIBUTELIST::Other, {{SpadeThree, "下家亮出2张"}}}));

  // My lead: shown at once, sent with the token's number, and not shown a second time when the server agrees.
  sendToken(5, {MyUserId}, 7, 20);
  EXPECT_EQ(phases.back().seat, LocalSeat);
  // The options are compared in their order as well.
  EXPECT_EQ(app->gameModel->getOptionEnable(), (std::vector<int>{7, 2}));
  choosePlay({HeartFive, ClubFive});
  const REQPlayCards sent = server.expect<REQPlayCards>();
  EXPECT_THAT(sent.card_id(), ElementsAre(HeartFive, ClubFive));
  // The number of the token that allowed the play, so the server can tell which turn it answers.
  EXPECT_EQ(sent.token_seq(), 7);
  ASSERT_EQ(myPlays.size(), 1u);
  EXPECT_EQ(myPlays.back().cards, (Cards{HeartFive, ClubFive}));
  // The server's echo of my own play. Nothing may reach SHOW_CARD_PLAYED from it, because
  // SHOW_MY_PLAY_OPTION has shown the cards already.
  deliver<NTFPlayCards>("user_id: 10001 card_id: 22 card_id: 23");
  EXPECT_THAT(plays, IsEmpty());
  EXPECT_THAT(app->gameModel->getDeck(), UnorderedElementsAre(SpadeKing, SpadeThree));

  // The next seat may cover (扣牌), another plays over it.
  sendToken(21, {userOnScreen(1)}, 8, 20);
  EXPECT_EQ(phases.back().process, 11);
  EXPECT_EQ(phases.back().seat, 1);
  deliver<NTFCoverCards>("user_id: " + std::to_string(userOnScreen(1)));
  EXPECT_EQ(events.last("SHOW_CARD_COVERED").asInt(), 1);
  deliver<NTFPlayCards>("user_id: " + std::to_string(userOnScreen(4)) + " card_id: 102");
  EXPECT_THAT(plays, ElementsAre(Shown{4, {HeartKing}}));

  // My team took the first three places.
  NTFResult result;
  for (const int seat : AllSeats) {
    ResultItem* item = result.add_result_list();
    item->set_user_id(userAt(seat));
    // Real seats 0, 2 and 4, my team, get ranks 1, 2 and 3; seats 1, 3 and 5 get 4, 5 and 6. Seat
    // 3, for example, is 3 / 2 + 4 = 5 in whole numbers.
    item->set_rank(seat % 2 == 0 ? seat / 2 + 1 : seat / 2 + 4);
    item->set_money_group_chg(seat % 2 == 0 ? 100 : -100);
  }
  // Both flags read the other way round on the wire: this 0 comes out as true below, and the 1 for
  // the double kill as false.
  result.set_has_top3_tribute(0);
  result.set_has_double_kill(1);
  // The counted reference keeps the result alive after its event has ended, so the checks can
  // follow the delivery.
  engine::RefPtr<ResultVO> shown;
  const Listening heard("SHOW_GAME_RESULT", [&](engine::Event* event) { shown = event->payload<ResultVO>(); });
  server.send(result);
  server.deliver();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->getRltTypeA(), TeamResult::WonTop3);
  EXPECT_EQ(shown->getRltTypeB(), TeamResult::LostToTop3);
  EXPECT_TRUE(shown->getTop3Tribute());
  EXPECT_FALSE(shown->getHasDoubleKill());
  std::vector<int> realSeats;
  for (const auto& line : shown->getResultRanks()) realSeats.push_back(line->getSeatID());
  // Not the order of the ranks: seat 0 came first and stands third. My team is listed from my own
  // seat onwards, 2, 4, 0, and then the other team likewise, 3, 5, 1.
  EXPECT_THAT(realSeats, ElementsAre(2, 4, 0, 3, 5, 1));
  EXPECT_EQ(app->gameTableModel->getGameState(), GameTableModel::HandOver);
}

// The table views hear every event of a hand with the payload that they read: one of another type would be a logged
// error, and fail the test.
TEST_F(GameTable, TheTableViewsDrawAHandFromTheServer) {
  // Both views are on show before the first frame, so they hear the seating and the deal as well
  // as the plays.
  show(build<Game>());
  show(CardTribute::create());
  enterRoom(1);
  seatEverybody();
  startHand({SpadeThree, HeartFive, ClubFive, SpadeKing, HeartKing});
  wait(6);
  deliver<NTFTribute>("type: 1 tribute_list { from_id: " + std::to_string(userOnScreen(1)) +
                      " to_id: 10001 need_num: 1 card_id: 112 }");
  sendToken(19, {MyUserId}, 1, 5);
  deliver<NTFFirstPlay>("userid: 10001 cardid: 1 cnt: 1");
  sendToken(5, {MyUserId}, 2, 20);
  wait(0.5f);
  choosePlay({HeartFive, ClubFive});
  // Takes my request off the server's side before its echo is sent; what it contains is checked in
  // the test above.
  server.expect<REQPlayCards>();
  deliver<NTFPlayCards>("user_id: 10001 card_id: 22 card_id: 23");
  deliver<NTFRemainCount>("user_id: 10001 count: 4");
  sendToken(21, {userOnScreen(1)}, 3, 20);
  deliver<NTFCoverCards>("user_id: " + std::to_string(userOnScreen(1)));
  deliver<NTFPlayCards>("user_id: " + std::to_string(userOnScreen(2)) + " card_id: 71 card_id: 72");
  deliver<NTFStatusPoint>("user_id: " + std::to_string(userOnScreen(2)) + " status_id: 1");
  deliver<NTFRank>("user_id: " + std::to_string(userOnScreen(2)) + " rank: 1");
  sendToken(6, {MyUserId}, 4, 20);
  wait(1);
  shot("online_hand");
  EXPECT_TRUE(shows("下家"));
}

TEST_F(GameTable, AResultWithoutSixPlayersShowsNoSettlement) {
  seatEverybody();
  // One line for a table of six. The hand still ends, but the settlement is held back.
  deliver<NTFResult>("result_list { user_id: 10001 rank: 1 }");
  EXPECT_TRUE(events.saw("EVT_GAME_OVER"));
  EXPECT_FALSE(events.saw("SHOW_GAME_RESULT"));
}

TEST_F(GameTable, AnAllyGuidesInAGuidedRoomAndTheLastPartnerIsNamed) {
  enterRoom(5);
  seatEverybody();
  startHand({SpadeThree, SpadeKing});
  const std::vector<QVGUIDEALLY>& guidance = events.collect<QVGUIDEALLY>("NTF_GUIDE_ALLY");
  deliver<NTFGuideAlly>("fromid: " + std::to_string(userOnScreen(2)) + " toid: 10001 cardid: 1 cardid: 101");
  ASSERT_EQ(guidance.size(), 1u);
  EXPECT_THAT(guidance.back().cards, UnorderedElementsAre(SpadeKing, SpadeThree));
  // The event carries the id as a signed number, so it is cast back before it is compared with the
  // unsigned user id.
  EXPECT_EQ(static_cast<uint64_t>(events.last("NTF_GUIDE_POP").asInt64()), userOnScreen(2));

  // I go out, then my partner on screen seat 2: of his partners only the one on seat 4 is left.
  deliver<NTFRank>("user_id: 10001 rank: 1");
  // With my own rank in, two partners are still playing, on screen seats 2 and 4, so neither is
  // the last one yet.
  EXPECT_FALSE(events.saw("NTF_GUIDE_LAST"));
  deliver<NTFRank>("user_id: " + std::to_string(userOnScreen(2)) + " rank: 2");
  EXPECT_EQ(static_cast<uint64_t>(events.last("NTF_GUIDE_LAST").asInt64()), userOnScreen(4));
}

// Play types 3 to 5 count cards and mark seats in their own way.
TEST_F(GameTable, PlayTypesDecideHowCountsAndMarksAreShown) {
  // What one play type is expected to do: the event that tells a seat's remaining cards, and
  // whether a declaration is marked at the seat.
  struct Case {
    int playType;
    const char* remainingEvent;  // Null for none.
    bool marksDeclaring;
  };
  // All types run on one channel, one after another, so each round enters its room and seats
  // everybody afresh.
  for (const Case& type :
       {Case{1, "SHOW_REMAINCARD_LESSTEN", true}, Case{3, "SHOW_REMAINCARD_COUNT", false}, Case{4, nullptr, true},
        Case{5, "SHOW_REMAINCARD_COUNT", false}, Case{6, "SHOW_REMAINCARD_LESSTEN", false}}) {
    SCOPED_TRACE(type.playType);
    enterRoom(type.playType);
    seatEverybody();
    // Seating sends events of its own, and the round before has left some; neither may enter the
    // counts below.
    events.clear();
    const std::string user = std::to_string(userOnScreen(3));
    deliver<NTFRemainCount>("user_id: " + user + " count: 11");
    deliver<NTFRemainCount>("user_id: " + user + " count: 10");
    deliver<NTFDeclare>("user_id: " + user + " result_id: 0");
    // Two counts are sent, 11 and 10, and at most one may be told. Adding up both names also
    // catches a second event of the other kind. The payload below shows that the one told is the
    // 10.
    EXPECT_EQ(events.count("SHOW_REMAINCARD_LESSTEN") + events.count("SHOW_REMAINCARD_COUNT"),
              type.remainingEvent ? 1 : 0);
    if (type.remainingEvent) {
      EXPECT_EQ(events.last(type.remainingEvent)["seat"].asInt(), 3);
      EXPECT_EQ(events.last(type.remainingEvent)["count"].asInt(), 10);
    }
    EXPECT_EQ(events.saw("SHOW_STATUS_COUNT"), type.marksDeclaring);
  }
}

TEST_F(GameTable, ARejoinSendsThePendingPlayAgainAndRestoresTheBoard) {
  enterRoom(1);
  seatEverybody();
  startHand({SpadeThree, HeartFive, ClubFive, SpadeKing});
  // Token 9 travels in frame 41, two values chosen apart so that the checks below can tell which
  // one came back.
  sendToken(6, {MyUserId}, 9, 20, 41);
  choosePlay({SpadeKing});
  // Takes the first sending off the queue. The server never confirms it, so the play is still
  // pending when the connection breaks.
  server.expect<REQPlayCards>();

  app->remoteModel->setOnlineState(RemoteModel::InHand);
  loseConnection();
  EXPECT_TRUE(events.saw("NTF_CONNECT_BROKEN"));
  acceptLogin();
  EXPECT_TRUE(events.saw("EVT_CHECK_INGAME"));

  // After the login the channel is told to rejoin here by hand; the event above is the sign that
  // it is time to ask.
  channel->DoRejoinGame();
  const REQRejoinGame rejoin = server.expect<REQRejoinGame>();
  // The rejoin names the last numbered frame, 41, not the token's 9.
  EXPECT_EQ(rejoin.seq_id(), 41u);
  EXPECT_EQ(rejoin.seat_id(), app->remoteModel->getMatchInfo().seatid);
  deliver<ACKRejoinGame>("result_id: 0");
  // Once the rejoin is accepted, the unconfirmed play goes out again, unchanged and still under
  // token 9.
  const REQPlayCards again = server.expect<REQPlayCards>();
  EXPECT_THAT(again.card_id(), ElementsAre(SpadeKing));
  EXPECT_EQ(again.token_seq(), 9);
  EXPECT_EQ(events.last("RLT_REJOIN_GAME")["rlt"].asInt(), 0);

  // The server answers with the board: seat 4 holds the round with a pair, seat 5 passed, and it is my turn.
  NTFBoardInfo board;
  for (const int seat : AllSeats) {
    BoardInfoItem* item = board.add_info_item();
    item->set_user_id(userOnScreen(seat));
    item->set_remain_cnt(seat == 0 ? 3 : 20);
    item->set_rank(0);
    // 1 stands for a seat that has played, with its cards added below, 2 for one that has passed,
    // and 0 for the others. So seats 1 and 4 have played, and seat 5 has passed.
    item->set_option_state(seat == 4 ? 1 : seat == 5 ? 2 : seat == 1 ? 1 : 0);
    if (seat == 4) {
      item->add_card_id(HeartKing);
      item->add_card_id(SpadeKing);
    }
    if (seat == 1) item->add_card_id(HeartFive);
    item->set_state_revolt(1);
    item->set_state_declare(1);
    item->set_state_point(0);
    item->set_cnt_burn_succ(0);
    item->set_cnt_be_burned(0);
    item->set_cnt_stifle_succ(0);
    item->set_cnt_be_stifled(0);
  }
  board.set_last_user_id(userOnScreen(4));
  // The board carries the running turn as well, so my phase comes back without a token message of
  // its own.
  board.set_curr_token_type(6);
  board.set_curr_token_user_id(MyUserId);
  board.set_curr_token_time(15);
  for (const int card : {SpadeThree, HeartFive, ClubFive}) board.add_remain_card_id(card);
  // From here on, the list holds what the board alone brings back.
  plays.clear();
  server.send(board);
  server.deliver();

  EXPECT_THAT(app->gameModel->getDeck(), UnorderedElementsAre(ClubFive, HeartFive, SpadeThree));
  // Seat 4, which holds the round, is shown last; the seats without a play bring no event.
  EXPECT_THAT(plays, ElementsAre(Shown{1, {HeartFive}}, Shown{4, {HeartKing, SpadeKing}}));
  EXPECT_EQ(events.last("SHOW_CARD_PASSED").asInt(), 5);
  EXPECT_EQ(phases.back().seat, LocalSeat);
  EXPECT_EQ(phases.back().process, 11);
  EXPECT_EQ(app->gameModel->getOptionEnable(), (std::vector<int>{3, 7, 2}));
}

TEST_F(GameTable, ACoverOrWantingTheDoorIsNotSentAgainAfterARejoin) {
  seatEverybody();
  startHand({SpadeThree});
  sendToken(21, {MyUserId}, 3, 20);
  EventWrapper::dispatchEvent("NET_COVER");
  // Takes the cover request away, so that a frame found after the rejoin could only be a repeat. A
  // pending play is repeated there, a cover is not.
  EXPECT_EQ(server.expect<REQCoverCards>().token_seq(), 3);
  deliver<ACKRejoinGame>("result_id: 0");
  EXPECT_THAT(server.takeFrames(), IsEmpty());
  EXPECT_TRUE(events.saw("RLT_REJOIN_GAME"));
}

TEST_F(GameTable, TributesAndPurchasesMoveCardsAndWriteTheRecord) {
  seatEverybody();
  startHand({SpadeThree, SpadeKing});
  const std::string giver = std::to_string(userOnScreen(1));
  deliver<NTFTribute>("type: 1 tribute_list { from_id: " + giver +
                      " to_id: 10001 need_num: 2 card_id: 102 pointdegree: 0 }");
  // Two cards were asked for and one was given: my hand grows from 2 to 3, and the missing card
  // gets a line of its own below, with -1 for no card.
  EXPECT_EQ(app->gameModel->getDeck().size(), 3u);
  EXPECT_THAT(records, ElementsAre(QVTRIBUTELIST{QVTRIBUTELIST::OurGain, {{HeartKing, "下家向我进"}}},
                                   QVTRIBUTELIST{QVTRIBUTELIST::Other, {{-1, "下家无王无2，不再向我进贡"}}}));
  EXPECT_TRUE(events.saw("SHOW_CARD_MOVES"));

  // A record replayed after a rejoin animates nothing.
  events.clear();
  // The same giver and card as before; the type is what sets the replay apart. The record is still
  // written.
  deliver<NTFTribute>("type: -65535 tribute_list { from_id: " + giver + " to_id: 10001 need_num: 1 card_id: 102 }");
  EXPECT_FALSE(events.saw("SHOW_CARD_MOVES"));
  EXPECT_TRUE(events.saw("SHOW_TRIBUTE_RECORD"));
}

TEST_F(GameTable, MyReturnedTributeIsAskedForAndSent) {
  seatEverybody();
  startHand({SpadeThree, HeartFive, SpadeKing});
  const std::vector<QVPROCESS>& mine = events.collect<QVPROCESS>("SHOW_MY_PROCESS");
  deliver<NTFTributeBackDebt>("from_id: 10001 to_id: " + std::to_string(userOnScreen(3)) +
                              " need_num: 1 token_seq: 12 time: 15");
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine.back().process, Phase::TributeBack);
  // The number asked for is kept with the game, where the choice of cards can be held against it.
  EXPECT_EQ(app->gameModel->getTributeBack().count, 1);

  // Sent by address, so it has to live until the dispatch returns. It names my seat as the giver
  // and screen seat 3 as the receiver.
  const QVCARDMOVE choice{LocalSeat, 3, {SpadeThree}, 1};
  EventWrapper::dispatchEvent("SELECT_TRIBUTE_BACK", &choice);
  const REQTributeBack sent = server.expect<REQTributeBack>();
  EXPECT_THAT(sent.card_id(), ElementsAre(SpadeThree));
  // The number comes from the debt message itself, as no token was handed out for it.
  EXPECT_EQ(sent.token_seq(), 12);
  EXPECT_FALSE(sent.time_out());

  // A debt of somebody else's asks me nothing.
  deliver<NTFTributeBackDebt>("from_id: " + std::to_string(userOnScreen(1)) + " to_id: 10001 need_num: 1");
  EXPECT_EQ(mine.size(), 1u);
}

TEST_F(GameTable, BeingKickedEndsTheChannelInsideItsOwnMessage) {
  seatEverybody();
  EventWrapper kicked;
  // Destroys the channel from within a notice that it sends while handling a message. After that
  // notice the channel must not touch its own members again.
  kicked.addEventListener("NTF_BE_KICKED", [] { app->onlineModel->destroyGameChannel(); });
  KickInfo kick;
  kick.set_user_id(MyUserId);
  kick.set_reason(2);
  // The event names user 0's seat, while the user who is kicked stands in the payload. That one is
  // me, so the payload must be what counts.
  sendTableEvent(9, userAt(0), kick.SerializeAsString());
  // Asks the model, since the fixture's own pointer now refers to a channel that is gone.
  EXPECT_EQ(app->onlineModel->getGameChannel(), nullptr);
  EXPECT_EQ(app->remoteModel->getOnlineState(), RemoteModel::NotAtTable);

  // What comes for the table afterwards goes nowhere.
  events.clear();
  sendTableEvent(3, userAt(0));
  EXPECT_FALSE(events.saw("SHOW_READY"));
}

}  // namespace
