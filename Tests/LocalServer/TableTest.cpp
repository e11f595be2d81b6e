#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "LocalServer/Server.h"
#include "LocalServer/state/Families.h"
#include "LocalServer/state/PrivyRooms.h"
#include "LocalServer/state/ReplayStore.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/web/routes/Membership.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/Faces.h"
#include "config/Props.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/hand/RuleRank.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/ResultVO.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

Cards cardsOf(const google::protobuf::RepeatedField<int32_t>& cards) { return {cards.begin(), cards.end()}; }

// The decks repeat, so a card id can stand in a hand more than once.
void takeOut(Cards& hand, const Cards& played) {
  for (int card : played) {
    if (const auto found = std::ranges::find(hand, card); found != hand.end()) hand.erase(found);
  }
}

template <class Message>
Message parsed(const Frame& frame) {
  Message message;
  EXPECT_TRUE(message.ParsePartialFromString(frame.body));
  return message;
}

// A client that plays its seat as a careful player would: it leads with the hints of its own hand and follows with
// them or passes, and says no to every other question.
struct TableTest : testing::Test {
  // One seed gives the same deals every run.
  TableTest() {
    engine::random::seed(Seed);
    startServer();
  }

  void startServer() {
    server = std::make_unique<Server>();
    ASSERT_TRUE(server->start(folder.path(), 0));
  }

  Connection logIn(const std::string& device = "guest:table") {
    Accounts& accounts = server->world.accounts;
    Account* account = accounts.findByIdentity(device);
    if (!account) {
      account = &accounts.create(device, "游客");
      accounts.save(*account);
    }
    me = account->id;
    REQUserLogin login;
    login.set_user_id(static_cast<int64_t>(account->id));
    login.set_session_key(accounts.issueToken(*account, tokens::GameSession));
    CCSocketX socket;
    EXPECT_TRUE(socket.Connect(Loopback, server->world.gamePort));
    Connection client(std::move(socket));
    client.send(login);
    EXPECT_EQ(parsed<ACKUserLogin>(next(client).value()).result_id(), 0);
    return client;
  }

  // Steps the server's clock a little at a time until a frame comes; nothing when it hangs up.
  std::optional<Frame> next(Connection& client, int patienceFrames = 60 * 120) {
    for (int frames = 0; frames < patienceFrames && client.isOpen(); frames += StepFrames) {
      if (auto frame = client.receive()) return frame;
      server->advance(StepFrames);
      server->waitForInput({client.handle()}, 1);
    }
    return std::nullopt;
  }

  // Frames up to and with the first of this id.
  std::vector<Frame> until(Connection& client, uint32_t id) {
    std::vector<Frame> frames;
    while (std::optional<Frame> frame = next(client)) {
      frames.push_back(*frame);
      if (frame->header.msgId == id) return frames;
    }
    ADD_FAILURE() << "no frame " << id;
    return frames;
  }

  static Frame firstOf(const std::vector<Frame>& frames, uint32_t id) {
    const auto found = std::ranges::find(frames, id, [](const Frame& frame) { return frame.header.msgId; });
    if (found != frames.end()) return *found;
    ADD_FAILURE() << "no frame " << id;
    return {};
  }

  void match(Connection& client, int roomId) {
    REQMatchTable request;
    request.set_roomid(roomId);
    client.send(request);
    EXPECT_EQ(parsed<ACKMatchTable>(next(client).value()).code(), 0);
    EXPECT_EQ(parsed<NTFMatchTable>(next(client).value()).ri().roomid(), roomId);
    const NTFTableEvent seating = parsed<NTFTableEvent>(next(client).value());
    ASSERT_EQ(seating.event_list_size(), 1 + 6 * 3 + 1);
    EXPECT_EQ(seating.event_list(0).event_type(), 16);
    EXPECT_EQ(seating.event_list(seating.event_list_size() - 1).event_type(), 2);
    // Each computer shows a face of its own, named as an account's is.
    std::set<std::string> faces;
    for (const TableEventItem& item : seating.event_list()) {
      UserInfo profile;
      if (item.event_type() != 15 || std::cmp_equal(item.user_id(), me) || !profile.ParseFromString(item.pb_buffer()))
        continue;
      EXPECT_EQ(profile.avatar(), config::getFaceAvatarName(profile.face()));
      faces.insert(profile.avatar());
    }
    EXPECT_EQ(faces.size(), 5u);
    EXPECT_FALSE(faces.contains(""));
    // His own figures are his record, which the client takes for his.
    const Account& account = *server->world.accounts.find(me);
    for (const TableEventItem& item : seating.event_list()) {
      GoujiGameInfo figures;
      if (item.event_type() != 14 || !std::cmp_equal(item.user_id(), me) || !figures.ParseFromString(item.pb_buffer()))
        continue;
      EXPECT_EQ(figures.games(), account.figure("game"));
      EXPECT_EQ(figures.wins(), account.figure("win"));
      EXPECT_EQ(figures.losses(), account.figure("lose"));
      EXPECT_EQ(figures.draws(), account.figure("draw"));
      EXPECT_EQ(figures.escapes(), account.figure("escape"));
    }
  }

  // He sits down, is dealt, and his connection goes, as when the application is killed.
  void dropOutOfAHand() {
    Connection client = logIn();
    match(client, 101);
    client.send(REQReady());
    until(client, messageId<NTFDealCards>);
  }

  // One hand has been booked in full, neither escaped nor left out, and his beans moved by its record.
  void expectOneHandSettled(int64_t beansBefore) {
    const Account& account = *server->world.accounts.find(me);
    EXPECT_EQ(account.figure("game"), 1);
    EXPECT_EQ(account.figure("escape"), 0);
    const std::vector<engine::ValueMap> records = replays::recordsOf(server->world.accounts, account);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(account.beans, beansBefore + records[0].at("moneychg").asInt64());
  }

  // Asks for the room until the hand that runs on without him is over, which nothing that he hears tells of; how many
  // times he was told to wait for it.
  int refusalsWhileHisHandRuns(Connection& client, int roomId) {
    constexpr int HandRuns = 2;
    REQMatchTable request;
    request.set_roomid(roomId);
    int refusals = 0;
    for (int code = HandRuns; code == HandRuns && refusals < 60;) {
      client.send(request);
      const std::vector<Frame> frames = until(client, messageId<ACKMatchTable>);
      for (const Frame& frame : frames) EXPECT_EQ(frame.header.msgId, messageId<ACKMatchTable>) << "told of the hand";
      code = parsed<ACKMatchTable>(frames.back()).code();
      if (code == HandRuns) {
        ++refusals;
        server->advance(60 * 10);
      } else {
        EXPECT_EQ(code, 0);
      }
    }
    EXPECT_LT(refusals, 60) << "the hand never ended";
    return refusals;
  }

  // Plays the hand to its result, or up to the first frame that stops it. The answer to each token is counted by what
  // the server made of it.
  NTFResult playHand(Connection& client, const std::function<bool(const Frame&)>& stopsAt = {}) {
    while (std::optional<Frame> frame = next(client)) {
      const uint32_t id = frame->header.msgId;
      heard.push_back(*frame);
      if (stopsAt && stopsAt(*frame)) return {};
      if (id == messageId<NTFDealCards>) {
        const NTFDealCards deal = parsed<NTFDealCards>(*frame);
        hand.assign(deal.card_id().begin(), deal.card_id().end());
        client.send(REQDealEnd());
      } else if (id == messageId<NTFBuyCards>) {
        client.send(REQBuyEnd());
      } else if (id == messageId<NTFResetCards>) {
        const NTFResetCards reset = parsed<NTFResetCards>(*frame);
        hand.assign(reset.card_id().begin(), reset.card_id().end());
      } else if (id == messageId<NTFPlayCards>) {
        const NTFPlayCards play = parsed<NTFPlayCards>(*frame);
        const Cards cards(play.card_id().begin(), play.card_id().end());
        roundMax = RuleCardPattern::getPatternFormatted(cards);
        if (std::cmp_equal(play.user_id(), me)) {
          ++plays;
          takeOut(hand, cards);
          unanswered = false;
        }
      } else if (id == messageId<NTFPassCards>) {
        if (std::cmp_equal(parsed<NTFPassCards>(*frame).user_id(), me)) unanswered = false;
      } else if (id == messageId<NTFGiveCards>) {
        if (std::cmp_equal(parsed<NTFGiveCards>(*frame).user_id(), me)) unanswered = false;
      } else if (id == messageId<NTFTributeBackDebt>) {
        const NTFTributeBackDebt debt = parsed<NTFTributeBackDebt>(*frame);
        owed = debt.need_num();
        if (std::cmp_equal(debt.from_id(), me)) returnTribute(client, debt.token_seq(), std::exchange(overpays, false));
      } else if (id == messageId<ACKTributeBack>) {
        // Some of the cards were refused: the answer asks for the rest.
        const ACKTributeBack answer = parsed<ACKTributeBack>(*frame);
        returnsRefused += answer.code() != 0;
        returnsAccepted += answer.code() == 0;
        refusedReturns.insert(refusedReturns.end(), answer.invalidcardid().begin(), answer.invalidcardid().end());
        owed = answer.need_num();
        if (answer.code() != 0 && owed > 0) returnTribute(client, answer.token_seq());
      } else if (id == messageId<NTFTemporaryResult>) {
        ++interimResults;
      } else if (id == messageId<NTFBoardInfo>) {
        const NTFBoardInfo board = parsed<NTFBoardInfo>(*frame);
        hand.assign(board.remain_card_id().begin(), board.remain_card_id().end());
      } else if (id == messageId<NTFToken>) {
        answer(client, parsed<NTFToken>(*frame));
      } else if (id == messageId<NTFResult>) {
        return parsed<NTFResult>(*frame);
      }
    }
    ADD_FAILURE() << "the hand did not end";
    return {};
  }

  void answer(Connection& client, const NTFToken& token) {
    if (token.token_type() == 5) roundMax = RuleCardPattern::getPatternClear();
    if (std::ranges::find(token.user_id(), static_cast<int64_t>(me)) == token.user_id().end()) return;
    const int seq = token.token_seq();

    const auto decline = [&]<class Request>(Request request) {
      request.set_result_id(1);
      request.set_token_seq(seq);
      client.send(request);
    };
    switch (token.token_type()) {
      case 0: return;
      case 3: return decline(REQRevolt());
      case 4: return decline(REQDeclare());
      case 8:
      case 15: return decline(REQBurnCards());
      case 17: return decline(REQBuy4());
      case 14: return;  // The debt asks for the cards.
      case 18: return decline(REQDoor());
      case 5:
      case 6:
      case 7:
      case 20: return playOrPass(client, token.token_type(), seq);
      default: ADD_FAILURE() << "a token of type " << token.token_type();
    }
  }

  // The smallest cards that are owed, but none of a value that was refused; or one card more.
  void returnTribute(Connection& client, int seq, bool overpaid = false) {
    Cards sorted = hand;
    std::ranges::sort(sorted, {}, [this](int card) {
      const int value = RuleCard::getCardValue(card);
      const bool refused =
          std::ranges::any_of(refusedReturns, [&](int id) { return RuleCard::getCardValue(id) == value; });
      return std::pair(refused, value);
    });
    REQTributeBack back;
    for (int i = 0; i < owed + overpaid && i < std::ssize(sorted); ++i) back.add_card_id(sorted[i]);
    back.set_token_seq(seq);
    client.send(back);
  }

  // As the hand view does: only what the rules let through is offered, the hints first, then each value whole or in
  // part. The first one that the server refuses is left out of the next try.
  void playOrPass(Connection& client, int type, int seq) {
    // Asked again before his move was shown: the last try was refused.
    tries = unanswered ? tries + 1 : 0;
    unanswered = true;
    const bool leads = type == 5;
    const QVCARDPATTERN toBeat = leads ? RuleCardPattern::getPatternClear() : roundMax;
    std::vector<Cards> plays;
    if (type != 20) {
      for (bool pointOpen : {false, true}) {
        const IntelliPlay::Hints hints =
            leads ? IntelliPlay::getPlayPromptCardId(hand, !pointOpen, false, RuleCardPattern::getPatternClear())
                  : IntelliPlay::getBeatPromptCardId(hand, roundMax, false, !pointOpen);
        plays.insert(plays.end(), hints.begin(), hints.end());
      }
      for (int card : hand) {
        Cards same;
        std::ranges::copy_if(hand, std::back_inserter(same), [card](int other) {
          return RuleCard::getCardValue(other) == RuleCard::getCardValue(card);
        });
        for (size_t count = same.size(); count > 0; --count) plays.emplace_back(same.begin(), same.begin() + count);
      }
      plays.push_back(hand);
      const ValueCounts counts = RuleCardsPower::getCardCount(hand);
      std::erase_if(plays, [&](const Cards& play) {
        return play.empty() || RuleCardsPlay::isPlayable(play, counts, toBeat) != PlayCheck::Playable;
      });
    }
    // Following, now and then the player passes although he could beat.
    const bool passes = !leads && (plays.empty() || tries > 0 || seq % 3 == 0);
    if (!passes && tries < std::ssize(plays)) {
      REQPlayCards play;
      for (int card : plays[tries]) play.add_card_id(card);
      play.set_token_seq(seq);
      return client.send(play);
    }
    ASSERT_FALSE(leads) << "nothing to lead with";
    REQPassCards pass;
    pass.set_token_seq(seq);
    client.send(pass);
  }

  static constexpr int StepFrames = 15;
  static constexpr uint64_t Seed = 7;
  TemporaryFolder folder;
  std::unique_ptr<Server> server;
  uint64_t me = 0;
  Cards hand;
  QVCARDPATTERN roundMax = RuleCardPattern::getPatternClear();
  int plays = 0;
  int owed = 0;
  int interimResults = 0;
  int returnsRefused = 0;
  int returnsAccepted = 0;
  bool overpays = false;  // The next return has one card too many.
  Cards refusedReturns;
  int tries = 0;
  bool unanswered = false;   // The player's last answer has not been shown yet.
  std::vector<Frame> heard;  // By playHand.
};

// What the client knows of each seat from the notices of the hand.
struct Seats {
  struct Seat {
    int point = 0;  // As NTFStatusPoint numbers it, natural and open combined.
    int declared = 2;
    bool revolted = false;
    bool door = false;
    int burns = 0;
    int burned = 0;
    int stifles = 0;
    bool stifled = false;
  };

  explicit Seats(const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
      const uint32_t id = frame.header.msgId;
      if (id == messageId<NTFGameInit>) {
        seats.clear();
        burning.reset();
      } else if (id == messageId<NTFStatusPoint>) {
        const NTFStatusPoint status = parsed<NTFStatusPoint>(frame);
        int& point = seats[status.user_id()].point;
        const bool natural = point >= 3 || status.status_id() >= 3;
        const int open = status.status_id() == 0 ? 0 : status.status_id() == 3 ? point % 3 : status.status_id() % 3;
        point = natural ? 3 + open : open;
      } else if (id == messageId<NTFDeclare>) {
        seats[parsed<NTFDeclare>(frame).user_id()].declared = parsed<NTFDeclare>(frame).result_id();
      } else if (id == messageId<NTFRevolt>) {
        seats[parsed<NTFRevolt>(frame).user_id()].revolted = parsed<NTFRevolt>(frame).result_id() == 0;
      } else if (id == messageId<NTFDoor>) {
        seats[parsed<NTFDoor>(frame).user_id()].door = parsed<NTFDoor>(frame).result_id() == 0;
      } else if (id == messageId<NTFStatusBurn>) {
        const NTFStatusBurn burn = parsed<NTFStatusBurn>(frame);
        if (burn.status_id() > 1) continue;
        seats[burn.user_from_id()].burns = burn.user_from_total_tribute();
        seats[burn.user_to_id()].burned = burn.user_to_total_tribute();
      } else if (id == messageId<NTFStifle>) {
        ++seats[parsed<NTFStifle>(frame).user_from_id()].stifles;
        seats[parsed<NTFStifle>(frame).user_to_id()].stifled = true;
      } else if (id == messageId<NTFScheduleBurn>) {
        const NTFScheduleBurn schedule = parsed<NTFScheduleBurn>(frame);
        EXPECT_EQ(schedule.schedule(), burning ? 2 : 1) << "a burn ends only after it began, and one at a time";
        if (schedule.schedule() == 2) EXPECT_EQ(std::pair(schedule.from_id(), schedule.to_id()), *burning);
        burning =
            schedule.schedule() == 1 ? std::optional{std::pair(schedule.from_id(), schedule.to_id())} : std::nullopt;
      }
    }
  }

  std::map<int64_t, Seat> seats;
  std::optional<std::pair<int64_t, int64_t>> burning;  // Burner and burned.
};

TEST_F(TableTest, AHandOfEachPlayTypeEndsInAResultAndItsBeansOutliveTheServer) {
  int64_t beans = 0;
  bool moved = false;
  std::vector<FinishedHand> told;
  server->world.afterHand.push_back([&](World&, Account& player, const FinishedHand& hand) {
    EXPECT_EQ(player.id, me);
    told.push_back(hand);
  });
  for (int room : {101, 201, 601}) {
    SCOPED_TRACE(room);
    Connection client = logIn();
    beans = server->world.accounts.find(me)->beans;
    match(client, room);
    client.send(REQReady());
    EXPECT_EQ(parsed<ACKReady>(next(client).value()).result_id(), 0);

    plays = 0;
    const NTFResult result = playHand(client);
    ASSERT_EQ(result.result_list_size(), 6);
    EXPECT_EQ(result.result_list(0).user_id(), static_cast<int64_t>(me));
    EXPECT_GT(plays, 0);
    // Six places from 1 to 6, and rows whose money adds up to what each seat's beans did.
    std::set<int> places;
    for (const ResultItem& item : result.result_list()) {
      places.insert(item.rank());
      const int64_t fee = item.user_id() == static_cast<int64_t>(me) ? item.money_roomcost_chg() : 0;
      EXPECT_EQ(item.money_group_chg() + item.money_point_chg() + item.money_burn_chg() + item.money_stifle_chg() + fee,
                item.money_chg());
      moved |= item.money_chg() != fee;
    }
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Each row counts a win, a loss or a draw by its team's places, as the settlement titles the hand.
    PerSeat<int> byPlace{};
    for (int seat : AllSeats) byPlace[seat] = result.result_list(seat).rank() - 1;
    for (int seat : AllSeats) {
      const ResultItem& item = result.result_list(seat);
      const int ours = RuleRank::teamResult(0, byPlace);
      const int outcome = seat % 2 == 0 ? ours : TeamResult::mirrored(ours);
      EXPECT_EQ(item.win_chg() + item.loss_chg() + item.draw_chg(), 1);
      EXPECT_EQ(item.win_chg() == 1, outcome == TeamResult::Won || outcome == TeamResult::WonTop3) << seat;
      EXPECT_EQ(item.draw_chg() == 1, outcome == TeamResult::Draw) << seat;
    }
    const NTFTableEvent ended = parsed<NTFTableEvent>(next(client).value());
    EXPECT_EQ(ended.event_list(0).event_type(), 13);
    // The beans come just before the result, which the client reads them for.
    ASSERT_GE(heard.size(), 2U);
    const Frame& beforeResult = heard[heard.size() - 2];
    ASSERT_EQ(beforeResult.header.msgId, messageId<NTFMoneyChange>);
    const NTFMoneyChange money = parsed<NTFMoneyChange>(beforeResult);
    EXPECT_EQ(money.money_chg(), result.result_list(0).money_chg());
    beans += money.money_chg();
    EXPECT_EQ(money.curr_money(), beans);
    // The features that count hands hear of it as the player saw it.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().room.roomid, room);
    EXPECT_EQ(told.back().place, result.result_list(0).rank());
    EXPECT_EQ(told.back().score, result.result_list(0).score_chg());
    EXPECT_EQ(told.back().beans, money.money_chg());
    EXPECT_FALSE(told.back().escaped);
  }
  EXPECT_EQ(told.size(), 3U);
  EXPECT_TRUE(moved) << "three hands without a bean won or lost";
  server.reset();
  startServer();
  EXPECT_EQ(server->world.accounts.find(me)->beans, beans);
  EXPECT_EQ(server->world.accounts.find(me)->figure("game"), 3);
  const Account& account = *server->world.accounts.find(me);
  EXPECT_EQ(account.figure("win") + account.figure("lose") + account.figure("draw"), 3);
}

// A player who cannot pay the fee and what he lost pays down to 0, the fee first, and his row says so and still adds
// up to what he paid. The fee of both rooms is 50; the seeded hand of the first is a draw, of the second a loss. After
// the result, which shows him broke, comes the day's relief.
TEST_F(TableTest, APlayerWhoCannotPayGoesBrokeAndHisRowAddsUpToWhatHePaid) {
  int reliefs = 0;
  struct Case {
    int room;
    int64_t beans;
    int64_t feePaid;
  };
  for (const Case& broke : {Case{101, 30, 30}, Case{601, 100, 50}}) {
    SCOPED_TRACE(broke.room);
    Connection client = logIn();
    server->world.accounts.find(me)->beans = 30000;  // Enough to be let in.
    match(client, broke.room);
    server->world.accounts.find(me)->beans = broke.beans;
    client.send(REQReady());
    const NTFResult result = playHand(client);
    ASSERT_EQ(result.result_list_size(), 6);
    const ResultItem& mine = result.result_list(0);
    ASSERT_LE(mine.score_chg(), 0) << "the seeded hand is not won";
    EXPECT_EQ(mine.money_chg(), -broke.beans);
    EXPECT_EQ(mine.money_roomcost_chg(), -broke.feePaid);
    EXPECT_EQ(mine.money_state(), 1);
    EXPECT_EQ(mine.is_bust(), 1);
    EXPECT_EQ(mine.money_group_chg() + mine.money_point_chg() + mine.money_burn_chg() + mine.money_stifle_chg(),
              broke.feePaid - broke.beans);
    std::optional<NTFMoneyChange> relieved;
    while (std::optional<Frame> frame = next(client)) {
      if (frame->header.msgId == messageId<NTFMoneyChange>) relieved = parsed<NTFMoneyChange>(*frame);
      if (frame->header.msgId != messageId<NTFFreeCharge>) continue;
      const NTFFreeCharge notice = parsed<NTFFreeCharge>(*frame);
      EXPECT_EQ(notice.money_chg(), 3000);
      EXPECT_EQ(notice.count_th(), ++reliefs);
      EXPECT_EQ(notice.count_all(), 5);
      break;
    }
    ASSERT_TRUE(relieved) << "the beans of the relief come before its notice";
    EXPECT_EQ(relieved->curr_money(), 3000);
    EXPECT_EQ(server->world.accounts.find(me)->beans, 3000);
  }
  EXPECT_EQ(reliefs, 2);
}

TEST_F(TableTest, ASeriesPlaysItsHandsWithTributesBetweenThemAndEndsWithOneResult) {
  Connection client = logIn();
  match(client, 103);
  client.send(REQReady());
  // His first return is refused, and the answer asks him again for what he owes.
  overpays = true;
  const NTFResult result = playHand(client);
  EXPECT_FALSE(overpays) << "he had nothing to return";
  EXPECT_EQ(returnsRefused, 1);
  EXPECT_EQ(returnsAccepted, 1);
  EXPECT_EQ(interimResults, 2);
  EXPECT_EQ(result.result_list_size(), 6);
  EXPECT_EQ(server->world.accounts.find(me)->figure("game"), 3);

  // Seated again, he starts the next series when he is ready.
  client.send(REQReady());
  EXPECT_EQ(parsed<ACKReady>(until(client, messageId<ACKReady>).back()).result_id(), 0);
  until(client, messageId<NTFDealCards>);
}

TEST_F(TableTest, APlayerWhoReconnectsIsShownTheBoardAndPlaysOn) {
  Connection first = logIn();
  match(first, 101);
  first.send(REQReady());
  while (plays == 0) {
    const Frame frame = next(first).value();
    if (frame.header.msgId == messageId<NTFDealCards>) {
      hand = cardsOf(parsed<NTFDealCards>(frame).card_id());
      first.send(REQDealEnd());
    } else if (frame.header.msgId == messageId<NTFBuyCards>) {
      first.send(REQBuyEnd());
    } else if (frame.header.msgId == messageId<NTFResetCards>) {
      hand = cardsOf(parsed<NTFResetCards>(frame).card_id());
    } else if (frame.header.msgId == messageId<NTFPlayCards>) {
      const NTFPlayCards play = parsed<NTFPlayCards>(frame);
      if (std::cmp_equal(play.user_id(), me)) {
        ++plays;
        takeOut(hand, cardsOf(play.card_id()));
      }
    } else if (frame.header.msgId == messageId<NTFToken>) {
      answer(first, parsed<NTFToken>(frame));
    }
  }
  const Cards held = hand;
  first.close();

  Connection second = logIn();
  REQRejoinGame rejoin;
  rejoin.set_user_id(static_cast<int64_t>(me));
  second.send(rejoin);
  EXPECT_EQ(parsed<ACKRejoinGame>(until(second, messageId<ACKRejoinGame>).back()).result_id(), 0);
  // He is shown who sits where, but not sat down: that would ask him to get ready in the middle of the hand.
  constexpr int SitDown = 2;
  const NTFTableEvent seating = parsed<NTFTableEvent>(until(second, messageId<NTFTableEvent>).back());
  EXPECT_GT(seating.event_list_size(), 0);
  for (const auto& entry : seating.event_list()) EXPECT_NE(entry.event_type(), SitDown);
  // Everyone is in the hand, so that he rejoins it again should he drop again.
  BaoHuangTableInfo seats;
  ASSERT_TRUE(seats.ParseFromString(seating.event_list(0).pb_buffer()));
  for (const TableInfoItem& seat : seats.info_list()) EXPECT_EQ(seat.state_type(), 4);
  const NTFBoardInfo board = parsed<NTFBoardInfo>(until(second, messageId<NTFBoardInfo>).back());
  EXPECT_EQ(board.info_item_size(), 6);
  // The computers may have played on while he was away; he came back before his seat was played for him, and his hand
  // is the one he left. Back at his table, he may spend what the hand does not hold while he plays it.
  EXPECT_THAT(cardsOf(board.remain_card_id()), testing::UnorderedElementsAreArray(held));
  const Account& player = *server->world.accounts.find(me);
  const PKROOM& room = *findRoom(101);
  EXPECT_EQ(server->world.spendableBeans(player), player.beans - room.cost - 4 * room.base_point);
  hand = cardsOf(board.remain_card_id());
  EXPECT_EQ(playHand(second).result_list_size(), 6);
}

// The questions before the first play go to the computers too, in the same token as the player's, and everyone asked
// is heard to answer once; points and burns are told as they change.
TEST_F(TableTest, EveryoneAskedIsHeardToAnswerAndPointsAndBurnsAreTold) {
  constexpr int Revolt = 3, Declare = 4, BuyFour = 17, Door = 18;
  int computersAsked = 0, points = 0, burns = 0;
  for (int room : {101, 201, 601}) {
    SCOPED_TRACE(room);
    Connection client = logIn();
    match(client, room);
    client.send(REQReady());
    heard.clear();
    playHand(client);

    std::map<std::pair<int, int64_t>, int> open;  // Questions not answered yet, by token type and user.
    const auto answered = [&](int type, int64_t user) {
      EXPECT_GT(open[std::pair(type, user)]--, 0) << "an answer to no question: " << type << " of " << user;
    };
    for (const Frame& frame : heard) {
      const uint32_t id = frame.header.msgId;
      if (id == messageId<NTFToken>) {
        const NTFToken token = parsed<NTFToken>(frame);
        if (!std::set{Revolt, Declare, BuyFour, Door}.contains(token.token_type())) continue;
        for (int64_t user : token.user_id()) {
          ++open[std::pair(token.token_type(), user)];
          computersAsked += std::cmp_not_equal(user, me);
        }
      } else if (id == messageId<NTFRevolt>) {
        answered(Revolt, parsed<NTFRevolt>(frame).user_id());
      } else if (id == messageId<NTFDeclare>) {
        answered(Declare, parsed<NTFDeclare>(frame).user_id());
      } else if (id == messageId<NTFBuy4>) {
        answered(BuyFour, parsed<NTFBuy4>(frame).user_id());
      } else if (id == messageId<NTFDoor>) {
        answered(Door, parsed<NTFDoor>(frame).user_id());
      } else if (id == messageId<NTFStatusPoint>) {
        const NTFStatusPoint point = parsed<NTFStatusPoint>(frame);
        EXPECT_THAT(point.status_id(), testing::AllOf(testing::Ge(1), testing::Le(5)));
        ++points;
      } else if (id == messageId<NTFStatusBurn>) {
        const NTFStatusBurn burn = parsed<NTFStatusBurn>(frame);
        if (burn.status_id() == 0) EXPECT_GT(burn.user_from_total_tribute(), 0);
        ++burns;
      }
    }
    for (const auto& [question, left] : open) EXPECT_EQ(left, 0) << question.first << " of " << question.second;
    // Every burn that began has ended by the result.
    EXPECT_FALSE(Seats(heard).burning);
  }
  EXPECT_GT(computersAsked, 0);
  EXPECT_GT(points, 0);
  EXPECT_GT(burns, 0);
}

// A player who comes back finds every seat as he left it: points, declarations, burns and stifles, and a burn that
// is still going on.
TEST_F(TableTest, ARejoinedBoardShowsEverySeatAsItWas) {
  Connection first = logIn();
  match(first, 103);
  first.send(REQReady());
  // He goes as a burn begins; in this deal, after points have opened and failed, with one of them natural.
  playHand(first, [&](const Frame& frame) {
    return frame.header.msgId == messageId<NTFScheduleBurn> && parsed<NTFScheduleBurn>(frame).schedule() == 1;
  });
  const Seats before(heard);
  ASSERT_TRUE(before.burning) << "the deal has changed: no burn to leave in";
  first.close();

  Connection second = logIn();
  REQRejoinGame rejoin;
  rejoin.set_user_id(static_cast<int64_t>(me));
  second.send(rejoin);
  until(second, messageId<NTFTableEvent>);  // Who sits where.
  const NTFTableEvent back = parsed<NTFTableEvent>(until(second, messageId<NTFTableEvent>).back());
  ASSERT_EQ(back.event_list_size(), 1);
  EXPECT_EQ(back.event_list(0).event_type(), 11);
  const NTFBoardInfo board = parsed<NTFBoardInfo>(until(second, messageId<NTFBoardInfo>).back());
  ASSERT_EQ(board.info_item_size(), 6);
  // A computer is to play in the burn, and the board says so.
  EXPECT_THAT(board.curr_token_type(), testing::AnyOf(5, 6, 7, 20));
  EXPECT_NE(board.curr_token_user_id(), static_cast<int64_t>(me));
  EXPECT_GT(board.curr_token_time(), 0);
  for (const BoardInfoItem& item : board.info_item()) {
    SCOPED_TRACE(item.user_id());
    const Seats::Seat seat = before.seats.contains(item.user_id()) ? before.seats.at(item.user_id()) : Seats::Seat();
    EXPECT_EQ(item.state_point(), seat.point);
    EXPECT_EQ(item.state_declare(), seat.declared);
    EXPECT_EQ(item.state_revolt() == 0, seat.revolted);
    EXPECT_EQ(item.state_door() == 0, seat.door);
    EXPECT_EQ(item.cnt_burn_tribute(), seat.burns);
    EXPECT_EQ(item.cnt_be_burned_tribute(), seat.burned);
    EXPECT_EQ(item.cnt_stifle_succ(), seat.stifles);
    EXPECT_EQ(item.cnt_be_stifled() != 0, seat.stifled);
    const bool burner = before.burning && before.burning->first == item.user_id();
    const bool burned = before.burning && before.burning->second == item.user_id();
    EXPECT_EQ(item.option_state() == 4 || item.option_state() == 5, burner);
    EXPECT_EQ(item.state_beburn() != 0, burned);
  }
  hand = cardsOf(board.remain_card_id());
  EXPECT_EQ(playHand(second).result_list_size(), 6);
}

// A client that restarted knows nothing of its hand and asks for a table: the hand is played on for him, which he is
// told nothing of, until it is settled in full, neither escaped nor void; then he is seated again and a new one plays.
TEST_F(TableTest, APlayerWhoLostHisHandFindsItPlayedOnAndSettled) {
  dropOutOfAHand();
  Connection client = logIn();
  const int64_t before = server->world.accounts.find(me)->beans;
  EXPECT_GT(refusalsWhileHisHandRuns(client, 101), 0);
  expectOneHandSettled(before);
  until(client, messageId<NTFTableEvent>);
  client.send(REQReady());
  EXPECT_EQ(playHand(client).result_list_size(), 6);
}

// One who never comes back has his hand played for him all the same, at once as a taken-over seat is, and settled in
// the time that its play takes. While he plays it, the fee and the room's worst hand as an escape prices it are held;
// once he has gone, all his beans, which the hand may take.
TEST_F(TableTest, AHandThatThePlayerDroppedOutOfIsSettledThoughHeNeverComesBack) {
  Connection client = logIn();
  match(client, 101);
  client.send(REQReady());
  until(client, messageId<NTFDealCards>);
  const Account& player = *server->world.accounts.find(me);
  const int64_t before = player.beans;
  const PKROOM& room = *findRoom(101);
  EXPECT_EQ(server->world.spendableBeans(player), before - room.cost - 4 * room.base_point);
  client.close();
  server->advance(1);
  EXPECT_EQ(server->world.spendableBeans(player), 0);
  int seconds = 0;
  for (; seconds < 3600 && player.figure("game") == 0; ++seconds) server->advance(60);
  EXPECT_LT(seconds, 5 * 60);
  expectOneHandSettled(before);
  EXPECT_EQ(server->world.spendableBeans(player), player.beans);
}

TEST_F(TableTest, TheAutomaticRoomDealsWithoutAReady) {
  Connection client = logIn();
  match(client, 102);
  const std::vector<Frame> frames = until(client, messageId<NTFDealCards>);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().header.msgId, messageId<ACKReady>);
}

TEST_F(TableTest, AMoveThatDoesNotFitIsRefusedAndASilentPlayerIsPlayedFor) {
  Connection client = logIn();
  match(client, 101);
  client.send(REQReady());
  std::optional<NTFToken> mine;
  while (!mine) {
    const Frame frame = next(client).value();
    if (frame.header.msgId == messageId<NTFDealCards>) {
      const NTFDealCards deal = parsed<NTFDealCards>(frame);
      hand.assign(deal.card_id().begin(), deal.card_id().end());
      client.send(REQDealEnd());
    } else if (frame.header.msgId == messageId<NTFBuyCards>) {
      client.send(REQBuyEnd());
    } else if (frame.header.msgId == messageId<NTFToken>) {
      const NTFToken token = parsed<NTFToken>(frame);
      if (token.user_id_size() == 1 && std::cmp_equal(token.user_id(0), me) && token.token_type() >= 5)
        mine = token;
      else if (token.user_id_size() == 1 && std::cmp_equal(token.user_id(0), me))
        answer(client, token);
    }
  }
  // A card that is not his, a stale sequence and a stray purchase end are none of them a move.
  const int notHeld = std::ranges::find(hand, 0) == hand.end() ? 0 : 1 + *std::ranges::max_element(hand);
  REQPlayCards foreign;
  foreign.add_card_id(notHeld);
  foreign.set_token_seq(mine->token_seq());
  client.send(foreign);
  const NTFToken again = parsed<NTFToken>(next(client).value());
  EXPECT_EQ(again.token_seq(), mine->token_seq() + 1);
  REQPassCards stale;
  stale.set_token_seq(mine->token_seq());
  client.send(stale);
  client.send(REQBuyEnd());

  // Nothing more from him: his time runs out, and the server moves for him.
  for (;;) {
    const Frame frame = next(client).value();
    if (frame.header.msgId == messageId<NTFPlayCards>) {
      EXPECT_EQ(parsed<NTFPlayCards>(frame).user_id(), static_cast<int64_t>(me));
      break;
    }
    if (frame.header.msgId == messageId<NTFPassCards>) {
      EXPECT_EQ(parsed<NTFPassCards>(frame).user_id(), static_cast<int64_t>(me));
      break;
    }
    EXPECT_NE(frame.header.msgId, messageId<NTFToken>) << "a turn came before he was played for";
  }
}

TEST_F(TableTest, ATakenOverPlayerIsPlayedForUntilHeTakesBack) {
  Connection client = logIn();
  match(client, 601);
  REQTrusteeship takeOver;
  takeOver.set_code(0);
  client.send(takeOver);
  EXPECT_EQ(parsed<NTFTrusteeship>(until(client, messageId<NTFTrusteeship>).back()).code(), 0);
  client.send(REQReady());
  // Without a single answer from him, the hand reaches its result; his seat beats others' plays as a computer's would,
  // rather than passing whenever it may.
  constexpr int FollowTokens[] = {6, 7};
  int moves = 0;
  int followsBeaten = 0;
  bool follows = false;
  while (std::optional<Frame> frame = next(client)) {
    const uint32_t id = frame->header.msgId;
    if (id == messageId<NTFDealCards>) client.send(REQDealEnd());
    if (id == messageId<NTFBuyCards>) client.send(REQBuyEnd());
    if (id == messageId<NTFToken>) {
      const NTFToken token = parsed<NTFToken>(*frame);
      if (token.user_id_size() == 1 && std::cmp_equal(token.user_id(0), me)) {
        follows = std::ranges::count(FollowTokens, token.token_type()) > 0;
      }
    }
    if (id == messageId<NTFPlayCards> && std::cmp_equal(parsed<NTFPlayCards>(*frame).user_id(), me)) {
      ++moves;
      followsBeaten += follows;
    }
    if (id == messageId<NTFPassCards>) moves += std::cmp_equal(parsed<NTFPassCards>(*frame).user_id(), me);
    if (id == messageId<NTFResult>) break;
  }
  EXPECT_GT(moves, 0);
  EXPECT_GT(followsBeaten, 0);
  takeOver.set_code(1);
  client.send(takeOver);
  EXPECT_EQ(parsed<NTFTrusteeship>(until(client, messageId<NTFTrusteeship>).back()).code(), 1);
}

TEST_F(TableTest, AFamilysBadgeGoesWithItsMembersHorns) {
  Connection client = logIn();
  {
    Families families(server->world);
    families.found(*server->world.accounts.find(me), "老友会", "友", 1);
    families.save();
  }
  match(client, 101);
  client.send(REQReady());
  until(client, messageId<NTFDealCards>);
  server->world.accounts.find(me)->prop(prop::Horn) = 1;
  REQUseHorn horn;
  horn.set_horn_type(1);
  horn.set_horn_content("大家好");
  client.send(horn);
  PlayerHorn words;
  words.ParseFromString(parsed<NTFUseHorn>(until(client, messageId<NTFUseHorn>).back()).horn_content());
  EXPECT_EQ(words.user_info().userid(), static_cast<int64_t>(me));
  EXPECT_EQ(words.user_info().family().short_(), "友");
  EXPECT_EQ(words.user_info().family().name(), "老友会");
  EXPECT_EQ(words.user_info().family().badgetype(), 1);
  EXPECT_EQ(words.user_info().family().authority(), family::Owner);
}

// The eleventh of the day costs two, and the answer counts the day's horns for the price shown next.
TEST_F(TableTest, AHornsPriceRisesWithTheDaysHorns) {
  Connection client = logIn();
  match(client, 101);
  Account& account = *server->world.accounts.find(me);
  account.prop(prop::Horn) = 12;
  REQUseHorn horn;
  horn.set_horn_type(1);
  horn.set_horn_content("大家好");
  ACKUseHorn answer;
  for (int sent = 1; sent <= 11; ++sent) {
    client.send(horn);
    answer = parsed<ACKUseHorn>(until(client, messageId<ACKUseHorn>).back());
    ASSERT_EQ(answer.result_id(), 0) << sent;
    EXPECT_EQ(answer.custom_horn_cnt(), sent);
  }
  EXPECT_EQ(answer.curr_horn_cnt(), 12 - 10 - 2);
  client.send(horn);
  EXPECT_EQ(parsed<ACKUseHorn>(until(client, messageId<ACKUseHorn>).back()).result_id(), 1);
}

TEST_F(TableTest, ChatThrowsAndHornsAreEchoedAndEscapingCostsBeans) {
  Connection client = logIn();
  match(client, 101);
  client.send(REQReady());
  until(client, messageId<NTFDealCards>);
  REQChat chat;
  chat.set_chat_msg_id(3);
  client.send(chat);
  const NTFChat heard = parsed<NTFChat>(until(client, messageId<NTFChat>).back());
  EXPECT_EQ(heard.chat_msg_id(), 3);
  EXPECT_EQ(heard.send_user_id(), static_cast<int64_t>(me));

  // A throw without the prop costs beans, and raises the thrower's charm.
  Account& account = *server->world.accounts.find(me);
  account.prop(prop::Praise) = 0;
  const int64_t beforeThrow = account.beans;
  REQUseProp thrown;
  thrown.set_to_user_id(static_cast<int64_t>(Table::computerId(1)));
  thrown.set_prop_id(prop::Praise);
  client.send(thrown);
  const NTFUseProp hit = parsed<NTFUseProp>(until(client, messageId<NTFUseProp>).back());
  EXPECT_EQ(hit.to_user_id(), thrown.to_user_id());
  EXPECT_GT(parsed<NTFCharmChg>(until(client, messageId<NTFCharmChg>).back()).curr_charm(), 0);
  EXPECT_EQ(account.beans, beforeThrow - ThrowCost);

  // A horn needs a horn to blow; a ready-made one is worded by the server.
  REQUseHorn horn;
  horn.set_horn_type(1);
  horn.set_horn_content("大家好");
  account.prop(prop::Horn) = 0;
  client.send(horn);
  EXPECT_EQ(parsed<ACKUseHorn>(until(client, messageId<ACKUseHorn>).back()).result_id(), 1);
  account.prop(prop::Horn) = 2;
  client.send(horn);
  EXPECT_EQ(parsed<ACKUseHorn>(until(client, messageId<ACKUseHorn>).back()).result_id(), 0);
  PlayerHorn words;
  words.ParseFromString(parsed<NTFUseHorn>(until(client, messageId<NTFUseHorn>).back()).horn_content());
  EXPECT_EQ(words.content(), "大家好");
  REQUseHorn record;
  record.set_horn_type(18);
  record.set_player_horn_type(3);
  client.send(record);
  EXPECT_EQ(parsed<ACKUseHorn>(until(client, messageId<ACKUseHorn>).back()).result_id(), 0);
  const NTFUseHorn boast = parsed<NTFUseHorn>(until(client, messageId<NTFUseHorn>).back());
  EXPECT_EQ(boast.horn_type(), 18);
  TemplateHorn worded;
  worded.ParseFromString(boast.horn_content());
  EXPECT_EQ(worded.templatetype(), 3);
  EXPECT_NE(worded.template_().find("个人战绩"), std::string::npos);

  // The price asked before an escape is the price taken.
  client.send(REQEscapeCostConfig());
  const ACKEscapeCostConfig price = parsed<ACKEscapeCostConfig>(until(client, messageId<ACKEscapeCostConfig>).back());
  const int64_t before = server->world.accounts.find(me)->beans;
  client.send(REQLeaveGame());
  EXPECT_EQ(parsed<ACKLeaveGame>(until(client, messageId<ACKLeaveGame>).back()).result_id(), 5);
  client.send(REQEscape());
  // The client hears nothing of the table after the answer: the beans must have come before it.
  const std::vector<Frame> escaped = until(client, messageId<ACKEscape>);
  EXPECT_EQ(parsed<ACKEscape>(escaped.back()).result_id(), 0);
  const NTFMoneyChange money = parsed<NTFMoneyChange>(firstOf(escaped, messageId<NTFMoneyChange>));
  EXPECT_EQ(money.money_chg(), -int64_t{price.moneymul()} * findRoom(101)->base_point);
  EXPECT_EQ(server->world.accounts.find(me)->beans, before + money.money_chg());
}

// After an escape the computers play the hand out without him; he hears nothing of it, may not sit down again until it
// is over, and pays the escape and no more.
TEST_F(TableTest, AnEscapedHandPlaysOutWithoutHimBeforeHeIsSeatedAgain) {
  Connection client = logIn();
  match(client, 101);
  client.send(REQReady());
  playHand(client, [&](const Frame&) { return plays > 0; });
  const int64_t before = server->world.accounts.find(me)->beans;
  client.send(REQEscape());
  const std::vector<Frame> escaped = until(client, messageId<ACKEscape>);
  EXPECT_EQ(parsed<ACKEscape>(escaped.back()).result_id(), 0);
  const int64_t paid = parsed<NTFMoneyChange>(firstOf(escaped, messageId<NTFMoneyChange>)).money_chg();
  EXPECT_LT(paid, 0);

  EXPECT_GT(refusalsWhileHisHandRuns(client, 101), 0);
  const Account& account = *server->world.accounts.find(me);
  EXPECT_EQ(account.beans, before + paid);
  EXPECT_EQ(account.figure("game"), 1);
  EXPECT_EQ(account.figure("escape"), 1);

  // The table is his again, with a new hand.
  until(client, messageId<NTFTableEvent>);
  client.send(REQReady());
  plays = 0;
  EXPECT_EQ(playHand(client).result_list_size(), 6);
  EXPECT_GT(plays, 0);
}

// Each request of the table, with a body that does not parse, closes the connection; nothing crashes.
TEST_F(TableTest, MalformedRequestsCloseTheConnection) {
  const uint32_t ids[] = {messageId<REQMatchTable>, messageId<REQReady>,       messageId<REQPlayCards>,
                          messageId<REQPassCards>,  messageId<REQGiveCards>,   messageId<REQRevolt>,
                          messageId<REQDeclare>,    messageId<REQBurnCards>,   messageId<REQTributeBack>,
                          messageId<REQChat>,       messageId<REQUseProp>,     messageId<REQUseHorn>,
                          messageId<REQRejoinGame>, messageId<REQTrusteeship>, messageId<REQEscape>,
                          messageId<REQLeaveGame>,  messageId<REQDealEnd>,     messageId<REQBuy4>,
                          messageId<REQDoor>,       messageId<REQBuyEnd>,      messageId<REQEscapeCostConfig>};
  for (const uint32_t id : ids) {
    SCOPED_TRACE(id);
    Connection client = logIn();
    match(client, 101);
    const std::string bytes = encodeFrame(id, 9, "\x0A\xFF\xFF\xFF\xFF\xFF");
    ASSERT_EQ(write(client.handle(), bytes.data(), bytes.size()), std::ssize(bytes));
    while (next(client, 600)) {
    }
    EXPECT_FALSE(client.isOpen());
  }
}

// Requests that parse but do not fit: each is refused or ignored, and the hand plays on to its result.
TEST_F(TableTest, RequestsThatDoNotFitLeaveTheHandWhole) {
  Connection client = logIn();
  match(client, 201);
  client.send(REQReady());
  REQPlayCards many;
  for (int i = 0; i < 5000; ++i) many.add_card_id(i % 7 - 3);
  REQPlayCards none;
  REQTributeBack unasked;
  unasked.add_card_id(1);
  REQMatchTable elsewhere;
  elsewhere.set_roomid(-5);
  REQUseProp nobody;
  nobody.set_prop_id(-1);
  nobody.set_to_user_id(-9);
  REQTrusteeship odd;
  odd.set_code(99);
  REQUseHorn silent;
  silent.set_horn_type(1);
  silent.set_horn_content(std::string(5000, 'x'));
  REQChat chat;
  chat.set_chat_msg_id(-1);
  const auto sendAll = [&](int seq) {
    many.set_token_seq(seq);
    none.set_token_seq(seq);
    client.send(many);
    client.send(none);
    client.send(unasked);
    client.send(elsewhere);
    client.send(nobody);
    client.send(odd);
    client.send(silent);
    client.send(chat);
    client.send(REQRejoinGame());
    client.send(REQReady());
    client.send(REQDealEnd());
    client.send(REQBuyEnd());
  };
  sendAll(0);
  int sent = 0;
  while (sent < 3) {
    const Frame frame = next(client).value();
    if (frame.header.msgId == messageId<NTFDealCards>) {
      hand = cardsOf(parsed<NTFDealCards>(frame).card_id());
      client.send(REQDealEnd());
    } else if (frame.header.msgId == messageId<NTFBuyCards>) {
      client.send(REQBuyEnd());
    } else if (frame.header.msgId == messageId<NTFResetCards>) {
      hand = cardsOf(parsed<NTFResetCards>(frame).card_id());
    } else if (frame.header.msgId == messageId<NTFPlayCards>) {
      const NTFPlayCards play = parsed<NTFPlayCards>(frame);
      if (std::cmp_equal(play.user_id(), me)) takeOut(hand, cardsOf(play.card_id()));
    } else if (frame.header.msgId == messageId<NTFToken>) {
      const NTFToken token = parsed<NTFToken>(frame);
      if (std::ranges::find(token.user_id(), static_cast<int64_t>(me)) == token.user_id().end()) continue;
      if (token.token_type() == 0) continue;
      sendAll(token.token_seq());
      ++sent;
    }
  }
  EXPECT_EQ(playHand(client).result_list_size(), 6);
}

TEST_F(TableTest, AKickTakesAMembershipOrACardAndAnotherComputerSitsDown) {
  Connection client = logIn();
  match(client, 101);
  Account& account = *server->world.accounts.find(me);
  account.prop(prop::KickCard) = 0;
  const auto kick = [&](uint64_t user) {
    REQKickOff request;
    request.set_to_user_id(static_cast<int64_t>(user));
    client.send(request);
    return parsed<ACKKickOff>(until(client, messageId<ACKKickOff>).back()).result_id();
  };
  constexpr int NoKickCard = 1;
  constexpr int NotAtTable = 2;
  constexpr int HandRuns = 3;
  EXPECT_EQ(kick(Table::computerId(2)), NoKickCard);

  account.prop(prop::KickCard) = 1;
  ASSERT_EQ(kick(Table::computerId(2)), 0);
  EXPECT_EQ(account.prop(prop::KickCard), 0);
  const NTFTableEvent kicked = parsed<NTFTableEvent>(until(client, messageId<NTFTableEvent>).back());
  ASSERT_EQ(kicked.event_list_size(), 1);
  KickInfo info;
  info.ParseFromString(kicked.event_list(0).pb_buffer());
  EXPECT_EQ(info.user_id(), static_cast<int64_t>(Table::computerId(2)));
  const NTFTableEvent arrived = parsed<NTFTableEvent>(until(client, messageId<NTFTableEvent>).back());
  int64_t newcomer = 0;
  for (const TableEventItem& item : arrived.event_list()) {
    if (item.event_type() == 2) newcomer = item.user_id();
  }
  EXPECT_NE(newcomer, 0);
  EXPECT_NE(newcomer, static_cast<int64_t>(Table::computerId(2)));
  EXPECT_EQ(kick(Table::computerId(2)), NotAtTable) << "he has gone";

  // A member kicks without a card.
  membership::grantMonths(account, 1);
  EXPECT_EQ(kick(static_cast<uint64_t>(newcomer)), 0);
  EXPECT_EQ(account.prop(prop::KickCard), 0);

  client.send(REQReady());
  until(client, messageId<NTFDealCards>);
  EXPECT_EQ(kick(Table::computerId(3)), HandRuns);
}

TEST_F(TableTest, ARoomThatIsNotThereOrTooDearIsRefused) {
  Connection client = logIn();
  server->world.accounts.find(me)->beans = 10;
  // The client reads 3 as too few beans; 2 would tell him that an escaped hand is still running.
  constexpr int NoSuchRoom = 1;
  constexpr int TooFewBeans = 3;
  for (auto [room, code] : {std::pair{0, NoSuchRoom}, {999, NoSuchRoom}, {104, TooFewBeans}}) {
    REQMatchTable request;
    request.set_roomid(room);
    client.send(request);
    EXPECT_EQ(parsed<ACKMatchTable>(next(client).value()).code(), code) << room;
  }
  client.send(REQReady());
  EXPECT_NE(parsed<ACKReady>(next(client).value()).result_id(), 0);
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// A private room at the player's table: he enters standing, sits where he chooses, and computers take the other seats.
struct PrivyTableTest : TableTest {
  int makeRoom(PrivyRoom room) { return PrivyRooms(server->world.accounts).create(std::move(room)).number; }
  // A run of four duels, scored by team, with the terms of the hall's duel.
  static constexpr int Fee = 1'000;
  static constexpr int64_t Limit = 20'000;
  int makeDuel() {
    return makeRoom({.kind = PrivyKind::Duel,
                     .playType = 1,
                     .fee = Fee,
                     .games = 4,
                     .scoring = 1,
                     .options = "",
                     .deductLimit = Limit});
  }

  void join(Connection& client, int number) {
    REQPrivyJoinGame request;
    request.set_user_id(static_cast<int64_t>(me));
    request.set_session_key("");
    request.set_client_version(0);
    request.set_table_id(number);
    client.send(request);
    EXPECT_EQ(parsed<ACKPrivyJoinGame>(next(client).value()).result_id(), 0);
    const NTFTableEvent standing = parsed<NTFTableEvent>(next(client).value());
    ASSERT_GE(standing.event_list_size(), 1);
    BaoHuangTableInfo seating;
    seating.ParseFromString(standing.event_list(0).pb_buffer());
    EXPECT_EQ(seating.info_list(0).state_type(), 5) << "he comes in standing";
  }

  template <class Answer, class Request>
  int answerTo(Connection& client, const Request& request) {
    client.send(request);
    return parsed<Answer>(until(client, messageId<Answer>).back()).result_id();
  }

  int sitDown(Connection& client, int seat) {
    REQPrivySitDown request;
    request.set_seat_id(seat);
    return answerTo<ACKPrivySitDown>(client, request);
  }

  // He sits at seat 0, the computers take the others, and his ready starts a hand that is played to its result.
  NTFResult sitAndPlay(Connection& client, int number) {
    join(client, number);
    EXPECT_EQ(sitDown(client, 0), 0);
    computersSitting(client);
    client.send(REQReady());
    return playHand(client);
  }

  // His account, holding so many beans.
  Account& withBeans(int64_t beans) {
    Account& player = *server->world.accounts.find(me);
    player.beans = beans;
    server->world.accounts.save(player);
    return player;
  }

  // He sits at seat 0, the computers take the others, and his ready deals him a hand.
  void dealtIn(Connection& client, int number) {
    join(client, number);
    ASSERT_EQ(sitDown(client, 0), 0);
    computersSitting(client);
    client.send(REQReady());
    until(client, messageId<NTFDealCards>);
  }

  // The seats in the order that the computers took them, each of them ready.
  std::vector<int> computersSitting(Connection& client) {
    std::vector<int> seats;
    std::set<int64_t> ready;
    while (seats.size() < 5 || ready.size() < 5) {
      const std::optional<Frame> frame = next(client);
      if (!frame) break;
      if (frame->header.msgId != messageId<NTFTableEvent>) continue;
      const NTFTableEvent events = parsed<NTFTableEvent>(*frame);
      for (const TableEventItem& item : events.event_list()) {
        if (std::cmp_equal(item.user_id(), me)) continue;
        if (item.event_type() == 2) seats.push_back(item.seat_id());
        if (item.event_type() == 3) ready.insert(item.user_id());
      }
    }
    return seats;
  }
};

TEST_F(PrivyTableTest, ThePlayerSitsWhereHeChoosesAndComputersFillTheOtherSeatsInTurn) {
  Connection client = logIn();
  const int number =
      makeRoom({.kind = PrivyKind::Beans, .playType = 1, .base = 100, .fee = 25, .escape = false, .options = ""});
  join(client, number);
  client.send(REQReady());
  EXPECT_EQ(parsed<ACKReady>(next(client).value()).result_id(), 1) << "standing, he cannot be ready";
  ASSERT_EQ(sitDown(client, 2), 0);
  EXPECT_EQ(computersSitting(client), (std::vector<int>{3, 4, 5, 0, 1}));
  EXPECT_EQ(sitDown(client, 4), 1) << "he sits already";
  REQPrivyExchangeSeat taken;
  taken.set_to_seat_id(3);
  EXPECT_EQ(answerTo<ACKPrivyExchangeSeat>(client, taken), 8);

  // Standing up frees his seat, which he takes again.
  ASSERT_EQ(answerTo<ACKPrivyStandUp>(client, REQPrivyStandUp()), 0);
  const NTFTableEvent stood = parsed<NTFTableEvent>(next(client).value());
  EXPECT_EQ(stood.event_list(0).event_type(), 5);
  EXPECT_EQ(stood.event_list(0).seat_id(), 2);
  EXPECT_EQ(sitDown(client, 3), 7) << "a computer's seat";
  ASSERT_EQ(sitDown(client, 2), 0);

  // His ready deals, and the room refuses to let him go before the hand is over.
  client.send(REQReady());
  EXPECT_EQ(parsed<ACKReady>(until(client, messageId<ACKReady>).back()).result_id(), 0);
  playHand(client, [this](const Frame& frame) {
    if (frame.header.msgId != messageId<NTFDealCards>) return false;
    const NTFDealCards deal = parsed<NTFDealCards>(frame);
    hand.assign(deal.card_id().begin(), deal.card_id().end());
    return true;
  });
  EXPECT_EQ(answerTo<ACKEscape>(client, REQEscape()), 1);
  EXPECT_EQ(answerTo<ACKPrivyStandUp>(client, REQPrivyStandUp()), 3);
  client.send(REQDealEnd());
  const NTFResult settled = playHand(client);
  ASSERT_EQ(settled.result_list_size(), 6);
  const ResultItem& mine = settled.result_list(0);
  EXPECT_EQ(mine.user_id(), static_cast<int64_t>(me));
  EXPECT_EQ(mine.money_roomcost_chg(), -25);
  EXPECT_EQ(mine.money_point_chg(), mine.score_point() * 100) << "at the room's base";
}

TEST_F(PrivyTableTest, APracticeRunPlaysForNothingEndsWithItsTotalsAndCloses) {
  Connection client = logIn();
  const int64_t beans = server->world.accounts.find(me)->beans;
  const int number = makeRoom({.kind = PrivyKind::Practice, .playType = 1, .games = 1, .options = ""});
  const NTFResult result = sitAndPlay(client, number);
  ASSERT_EQ(result.result_list_size(), 6);
  for (const ResultItem& item : result.result_list()) EXPECT_EQ(item.money_chg(), 0);
  const NTFFinalResult final = parsed<NTFFinalResult>(until(client, messageId<NTFFinalResult>).back());
  ASSERT_EQ(final.result_list_size(), 6);
  for (const FinalResultItem& line : final.result_list()) {
    const auto row = std::ranges::find(result.result_list(), line.userid(), &ResultItem::user_id);
    ASSERT_NE(row, result.result_list().end());
    EXPECT_EQ(line.pointscore(), row->score_point());
    EXPECT_EQ(line.lastscore(), row->score_group());
    EXPECT_EQ(line.displaymoney(), 0);
  }
  EXPECT_EQ(server->world.accounts.find(me)->beans, beans);
  EXPECT_FALSE(PrivyRooms(server->world.accounts).find(number)) << "the run is over";
  client.send(REQReady());
  EXPECT_EQ(parsed<ACKReady>(until(client, messageId<ACKReady>).back()).result_id(), 1);
}

// In a duel each winner takes the beans of the opponent across from him, never more than the limit nor than the
// loser has; the player pays the fee besides. The hand's record scores by team, as the room does, and is dated on the
// machine's clock.
TEST_F(PrivyTableTest, ADuelsWinnersTakeTheBeansAcrossFromThemUpToTheLimit) {
  // A machine far from Beijing, with summer time.
  struct InNewYork {
    InNewYork() {
      setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
      tzset();
    }
    ~InNewYork() {
      unsetenv("TZ");
      tzset();
    }
  } zone;
  Connection client = logIn();
  constexpr int64_t Beans = 6'000;
  Account& player = withBeans(Beans);
  const int number = makeDuel();
  const NTFResult result = sitAndPlay(client, number);
  ASSERT_EQ(result.result_list_size(), 6);
  // The lines come in seat order, and he sits at seat 0.
  for (int seat = 0; seat < 3; ++seat) {
    const ResultItem& near = result.result_list(seat);
    const ResultItem& across = result.result_list(seat + 3);
    ASSERT_NE(near.score_group() > 0, across.score_group() > 0) << "a winner faces a loser";
    const ResultItem& loser = near.score_group() < 0 ? near : across;
    const int64_t taken = std::min(Limit, std::cmp_equal(loser.user_id(), me) ? Beans - Fee : Table::ComputerBeans);
    EXPECT_EQ(near.money_group_chg(), near.score_group() > 0 ? taken : -taken) << seat;
    EXPECT_EQ(across.money_group_chg(), -near.money_group_chg()) << seat;
  }
  const ResultItem& mine = result.result_list(0);
  EXPECT_EQ(mine.money_roomcost_chg(), -Fee);
  EXPECT_EQ(mine.money_chg(), mine.money_group_chg() - Fee);
  EXPECT_EQ(player.beans, Beans + mine.money_chg());

  const std::vector<engine::ValueMap> records = replays::recordsOf(server->world.accounts, player);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].at("scoringmodel").asInt(), 1);
  EXPECT_EQ(records[0].at("moneychg").asInt(), mine.money_chg());
  EXPECT_EQ(records[0].at("roominfo")["privytype"].asInt(), PrivyKind::Duel);
  // Dated on the machine's clock.
  std::tm started{};
  strptime(records[0].at("playtime").asString().c_str(), "%Y-%m-%d %H:%M:%S", &started);
  started.tm_isdst = -1;
  const std::time_t read = std::mktime(&started);
  EXPECT_LE(std::abs(engine::clock::nowSeconds() - read), 600) << records[0].at("playtime").asString();
}

// A duel that he drops out of, as a kill of the application drops it, is played on for him and settled as a duel, and
// the room counts the hand. He cannot join a room again until it is over.
TEST_F(PrivyTableTest, ADuelThatHeDropsOutOfIsPlayedOnAndSettled) {
  Connection first = logIn();
  const int number = makeDuel();
  dealtIn(first, number);
  first.close();

  Connection second = logIn();
  Account& player = *server->world.accounts.find(me);
  const int64_t before = player.beans;
  REQPrivyJoinGame again;
  again.set_user_id(static_cast<int64_t>(me));
  again.set_session_key("");
  again.set_client_version(0);
  again.set_table_id(number);
  constexpr int Failed = 1;
  int refusals = 0;
  while (answerTo<ACKPrivyJoinGame>(second, again) == Failed && refusals < 60) {
    ++refusals;
    server->advance(60 * 10);
  }
  EXPECT_GT(refusals, 0);
  EXPECT_LT(refusals, 60) << "the duel never ended";
  const std::vector<engine::ValueMap> records = replays::recordsOf(server->world.accounts, player);
  ASSERT_EQ(records.size(), 1U);
  const int64_t change = records[0].at("moneychg").asInt64();
  EXPECT_EQ(records[0].at("roominfo")["privytype"].asInt(), PrivyKind::Duel);
  EXPECT_EQ(player.beans, before + change);
  EXPECT_EQ(player.figure("escape"), 0);
  EXPECT_EQ(PrivyRooms(server->world.accounts).find(number)->played, 1);
}

// A duel that his connection drops out of is played for him at once, his seat answering as a taken-over seat does,
// and settled in full in the time that its play takes, with nobody asking for a table. Until then what it may take from
// him, the fee and the limit, is not his to spend.
TEST_F(PrivyTableTest, ADuelThatHisConnectionDropsOutOfIsSettledInItsOwnTimeAndHoldsItsStakeTillThen) {
  Connection first = logIn();
  constexpr int64_t Beans = 30'000;
  Account& player = withBeans(Beans);
  const int number = makeDuel();
  dealtIn(first, number);
  EXPECT_EQ(server->world.spendableBeans(player), Beans - Fee - Limit);
  first.close();

  int seconds = 0;
  for (; seconds < 3600 && player.figure("game") == 0; ++seconds) server->advance(60);
  // The hand takes about three minutes at the computers' pace.
  EXPECT_LT(seconds, 5 * 60);
  const std::vector<engine::ValueMap> records = replays::recordsOf(server->world.accounts, player);
  ASSERT_EQ(records.size(), 1U);
  const int64_t change = records[0].at("moneychg").asInt64();
  EXPECT_THAT(change, testing::AnyOf(-Fee - Limit, -Fee, Limit - Fee)) << "settled as a duel";
  EXPECT_EQ(player.beans, Beans + change);
  EXPECT_EQ(server->world.spendableBeans(player), player.beans);
  EXPECT_EQ(PrivyRooms(server->world.accounts).find(number)->played, 1);
}

// The standing room is played by six computers while he watches: he is asked nothing and pays nothing, and the next
// hand follows.
TEST_F(PrivyTableTest, TheStandingRoomPlaysItsHandsWhileHeWatches) {
  Connection client = logIn();
  const int64_t beans = server->world.accounts.find(me)->beans;
  REQViewerJoinTable request;
  request.set_user_id(static_cast<int64_t>(me));
  request.set_session_key("");
  request.set_client_version(0);
  request.set_table_id(PrivyRooms::StandingNumber);
  client.send(request);
  EXPECT_EQ(parsed<ACKViewerJoinTable>(next(client).value()).result_id(), 0);
  const NTFTableEvent seating = parsed<NTFTableEvent>(next(client).value());
  BaoHuangTableInfo table;
  table.ParseFromString(seating.event_list(0).pb_buffer());
  ASSERT_EQ(table.info_list_size(), 6) << "he and five computers: one seat stands empty as he arrives";
  EXPECT_EQ(table.info_list(0).user_id(), static_cast<int64_t>(me));
  EXPECT_EQ(table.info_list(0).identity_type(), 2) << "he is the watcher, listed before the seats";
  std::set<int> seats;
  for (int entry = 1; entry < 6; ++entry) seats.insert(table.info_list(entry).seat_id());
  EXPECT_EQ(seats.size(), 5U);
  for (int hand = 0; hand < 2; ++hand) {
    bool asked = false;
    const NTFResult result = playHand(client, [&](const Frame& frame) {
      if (frame.header.msgId == messageId<NTFToken>) {
        const NTFToken token = parsed<NTFToken>(frame);
        asked |= std::ranges::find(token.user_id(), static_cast<int64_t>(me)) != token.user_id().end();
      }
      return false;
    });
    EXPECT_EQ(result.result_list_size(), 6);
    EXPECT_FALSE(asked);
  }
  EXPECT_EQ(server->world.accounts.find(me)->beans, beans);
  EXPECT_EQ(answerTo<ACKViewerLeaveTable>(client, REQViewerLeaveTable()), 0);
}

}  // namespace
}  // namespace server
