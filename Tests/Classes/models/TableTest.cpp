/*
 * Drives the models of the card table directly, in place of the server, and checks their state and
 * the events they send. The fixtures cover a hand in play, the seats and chat around it, and a
 * replay. Relative seats are counted round a table of six, and seats outside it are ignored. wait
 * lets timers run, while passSeconds moves only the clock, so each test uses the one that its
 * model depends on.
 */
#include <gmock/gmock.h>

#include "Engine/core/Scheduler.h"
#include "Tests/Classes/models/ModelFixture.h"
#include "Tests/support/CardText.h"
#include "app/Application.h"
#include "config/Props.h"
#include "game/rules/values/PlayVO.h"
#include "models/table/ChatModel.h"
#include "models/table/CompeteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserValueGroup.h"
#include "records/Compete.h"
#include "records/OnlineHand.h"
#include "records/PlayBack.h"
#include "records/Seat.h"
#include "records/Turn.h"
#include "records/Unset.h"

using cardtext::cards;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class OnlineHand : public ModelFixture {
 protected:
  // Bound when the fixture is built, so it must not be used after a restart of the application.
  GameModel& game = *app->gameModel;
};

// Adding B and 5 to 3KK gives BKK53. Of the removed K and A only one K is there; the A is skipped
// without an error, and BK53 remains.
TEST_F(OnlineHand, MyCardsStaySortedAndCounted) {
  game.setDeck(cards("3KK"));
  game.addCards(cards("B5"));
  game.removeCards(cards("KA"));
  EXPECT_EQ(game.getDeck(), cards("BK53"));
  EXPECT_EQ(game.getSameCount(), cardtext::counts("BK53"));

  game.setTributeBack({0, 3, 2}, "对家");
  // The given card leaves the deck and the count of cards still owed falls from 2 to 1. The second
  // card brings it to zero, which clears the whole debt, so seat_to is Unset.
  game.removeValidTributeBack(cards("3"));
  EXPECT_EQ(game.getTributeBack().count, 1);
  game.removeValidTributeBack(cards("5"));
  EXPECT_EQ(game.getTributeBack().seat_to, Unset);
  EXPECT_EQ(game.getDeck(), cards("BK"));
}

// Cards added before the deck is shown are ignored, and so is a second attempt to show it. The
// deck starts as 34, gains K and loses 4, which makes three notices: one for showing and two for
// changes.
TEST_F(OnlineHand, OnlyAShownDeckFollowsItsOwnersCards) {
  game.addCardIds(7, cards("A"));
  game.addOtherDeck(7, cards("34"));
  game.addOtherDeck(7, cards("2"));
  game.addCardIds(7, cards("K"));
  game.delCardIds(7, cards("4"));
  EXPECT_EQ(game.getOtherDeck(7), cards("K3"));
  EXPECT_EQ(recorder.count("NTF_OTHER_DECK"), 3);
}

TEST_F(OnlineHand, CountdownsStopAtZero) {
  // The remaining times fall by whole seconds. After 2.2 seconds two have been taken off, leaving
  // 0.5 of 2.5 and 1 of 3; the next step stops at 0 instead of going to -0.5.
  game.setToken(TokenType::Play, 2.5, {});
  game.setTriBackTimeRemain(3);
  wait(2.2);
  EXPECT_EQ(game.getDelayToken(), 0.5);
  EXPECT_EQ(game.getTriBackTimeRemain(), 1);
  wait(3);
  EXPECT_EQ(game.getDelayToken(), 0);
  EXPECT_EQ(game.getTriBackTimeRemain(), 0);
  // The timer must stop once both countdowns have ended, or it would go on ticking for nothing.
  EXPECT_EQ(engine::scheduler().timerCount(&game), 0u);
}

TEST_F(OnlineHand, BurnsAreCountedOrTakenFromTheServer) {
  // Figures of zero mean that the model counts by itself. Two burns give 2 and 2; the third has no
  // known burner and raises only the burned seat, to 3.
  game.setStatusBurn(2, 4, 0, 0);
  game.setStatusBurn(2, 4, 0, 0);
  game.setStatusBurn(Unset, 4, 0, 0);
  EXPECT_EQ(std::pair(game.getStatusBurnSucc(2), game.getStatusBeBurned(4)), std::pair(2, 3));
  // Figures above zero replace the own counts, here with 5 and 3. When clearing, a zero takes one
  // off, 5 to 4, while the figure 2 brings the burned seat from 3 to 1.
  game.setStatusBurn(2, 4, 5, 3);
  game.clearStatusBurn(2, 4, 0, 2);
  EXPECT_EQ(std::pair(game.getStatusBurnSucc(2), game.getStatusBeBurned(4)), std::pair(4, 1));
}

// The setters must drop such a seat before using it as an index, and the getters must answer with
// their neutral value.
TEST_F(OnlineHand, ASeatOutsideTheTableIndexesNothing) {
  for (int seat : {Unset, -1, 6}) {
    game.setRank(seat, 0);
    game.setDegreePoint(seat, 2);
    game.setStatusStifle(seat, seat);
    game.clearStatusBurn(seat, seat, 1, 1);
    EXPECT_FALSE(game.isRanked(seat));
    EXPECT_EQ(game.getDegreePoint(seat), 0);
    EXPECT_EQ(game.getStatusStifle(seat), Unset);
  }
  EXPECT_TRUE(game.getGokiMode());
}

TEST_F(OnlineHand, TheScreenIsProtectedAsTheRoomAsks) {
  // Plays the same steps at each protection level and returns the events they caused. The recorder
  // is cleared first, because the game model and the recorder are shared by all three runs.
  const auto eventsAtLevel = [&](int level) {
    recorder.clear();
    app->roomModel->setCurrentRoom({.hacklevel = level});
    game.setStarted(true);
    game.setCurrentToken(6);
    game.setPlayed(1, cards("ss"));
    game.setPlayed(2, cards("55"));
    game.setCurrentToken(5);
    game.setPlayed(3, cards("66"));
    return recorder.names();
  };
  // Level 1 never protects the screen, level 2 lifts the protection again during the hand, and
  // level 3 keeps it to the end of these steps. The exact lists also show that no other event is
  // sent.
  EXPECT_THAT(eventsAtLevel(1), IsEmpty());
  EXPECT_THAT(eventsAtLevel(2), ElementsAre("EVT_SCREENSECURE_ENABLE", "EVT_SCREENSECURE_DISABLE"));
  EXPECT_THAT(eventsAtLevel(3), ElementsAre("EVT_SCREENSECURE_ENABLE"));
}

TEST_F(OnlineHand, AShownPlayIsConfirmedOnceInAnyOrder) {
  game.setMyPlayOption({PlayOption::Play, cards("KK2")});
  // The comparison ignores the order of the cards. A match uses up the remembered play, so the
  // same answer does not match a second time.
  EXPECT_TRUE(game.isSamePlayOption({PlayOption::Play, cards("2KK")}));
  EXPECT_FALSE(game.isSamePlayOption({PlayOption::Play, cards("2KK")}));
  game.setMyPlayOption({PlayOption::Cover});
  // A cover is not confirmed even at the first attempt, although it equals the remembered option.
  EXPECT_FALSE(game.isSamePlayOption({PlayOption::Cover}));
}

TEST_F(OnlineHand, ASeriesSumsEachTeam) {
  std::map<int, RESULTALLITEM> items;
  // The map key and the item's seat differ by one, so a sum that goes by the key would swap the
  // teams.
  for (int seat : AllSeats) items[seat] = {.points = seat, .burns = 1, .group = 10 * seat, .seat = seatAfter(seat)};
  game.setGameSchedule(3, 4);
  game.setCurRoundResult(items);
  const RoundResult result = game.getCurRoundResult();
  EXPECT_EQ(result.round, 3);
  EXPECT_THAT(each(result.teams, &RESULTTEAM::side), ElementsAre(1, 0));
  // Keys 0, 2 and 4 give 6 points, 3 burns and a group of 40, in all 49; keys 1, 3 and 5 give 9 +
  // 3 + 50 = 62. Points and burns are summed, but the group counts once for a team: 40, not 0 + 20
  // + 40.
  EXPECT_THAT(each(result.teams, &RESULTTEAM::score), ElementsAre(6 + 3 + 40, 9 + 3 + 50));

  // With a seat missing the sums would be wrong, so there are no teams at all.
  items.erase(5);
  game.setCurRoundResult(items);
  EXPECT_THAT(game.getCurRoundResult().teams, IsEmpty());
}

using Table = ModelFixture;

TEST_F(Table, StandingUpFreesTheSeatAndAHandTakesOnlyPlayers) {
  GameTableModel& table = *app->gameTableModel;
  app->userModel->addTableUser(1, 0, UserValueGroup::Player);
  app->userModel->addTableUser(2, Unset, UserValueGroup::Spectator);
  table.updateUserSeated(1, 0);
  table.updateUserSeated(2, 1);
  // Seat 7 does not exist, so user 3 gets neither a seat nor a state.
  table.updateUserSeated(3, 7);
  table.updateUser(2, GameTableModel::Standing);
  table.setGameState(GameTableModel::HandRunning);

  // User 1 alone remains seated, which leaves five of the six seats. User 0 has no seat, although
  // there are empty ones.
  EXPECT_EQ(table.getFreeSeatCount(), 5);
  EXPECT_EQ(table.getUserSeat(0), Unset);
  EXPECT_EQ(table.getUserState(3), Unset);
  EXPECT_THAT(table.getUsersInStatus(GameTableModel::InHand), ElementsAre(1));
  EXPECT_EQ(app->privyModel->getStandUpNum(), 1);
}

TEST_F(Table, ChatKeepsTwentyLinesAndPacesNonMembers) {
  ChatModel& chat = *app->chatModel;
  for (int line = 1; line <= 21; ++line) chat.chat(line, "", Unset);
  EXPECT_FALSE(chat.isReportable(1));
  EXPECT_EQ(chat.getChatInfo().size(), 20u);

  chat.updateChatTime();
  passSeconds(10);
  // Ten seconds after the last chat are still too few and the eleventh frees it. A member phrase
  // does not wait.
  EXPECT_FALSE(chat.isChatEnabled(0));
  EXPECT_TRUE(chat.isChatEnabled(ChatModel::MemberPhrase));
  passSeconds(1);
  EXPECT_TRUE(chat.isChatEnabled(0));
}

TEST_F(Table, CompetitionRewardsAreWordedInOrderOfRank) {
  const QVCMPEPROP beans{prop::Beans, 1000};
  const QVCMPEPROP horns{prop::Horn, 2, 0, "喇叭"};
  // The rewards are given out of order to show that they are sorted by first rank. An end of -1
  // means no last rank and is worded "第11名后", while an equal start and end name a single rank.
  app->competeModel->setInfos(
      {{.competeid = 1, .type = 1, .reward = {{11, -1, {beans}}, {1, 1, {beans, horns}}, {2, 10, {horns}}}},
       {.competeid = 2, .type = 2, .reward = {{1, 1}}}});
  EXPECT_THAT(app->competeModel->getCompeteRewardTexts(1),
              ElementsAre("第1名：1000豆、喇叭x2", "第2-10名：喇叭x2", "第11名后：1000豆"));
  // A reward without any props produces no line.
  EXPECT_THAT(app->competeModel->getCompeteRewardTexts(2), IsEmpty());
}

class Replay : public ModelFixture {
 protected:
  // User -12 sits at seat 0 and user 11 at seat 1, while seat 9 of user 13 is outside the table.
  // The package has to be set before updateLocalUserId, which picks the viewed player from it.
  Replay() {
    const QVPLAYBACKPACKAGE package{
        .items = {{.userid = 11, .seatid = 1}, {.userid = -12, .seatid = 0}, {.userid = 13, .seatid = 9}},
        .frames = {{1, 0x04010106}, {2, 0}, {3, 0x04010106}, {4, 0}}};
    replay.setPlayBackPgeInfo(package, "url");
    replay.updateLocalUserId();
  }

  // Declared below the constructor, yet initialized before its body runs, so the body can already
  // use it.
  GameVideoModel& replay = *app->gameVideoModel;
};

TEST_F(Replay, IsShownFromTheViewedPlayersSeat) {
  // An empty package must not replace the loaded one: the viewed player is still -12 afterwards.
  replay.setPlayBackPgeInfo({}, "url");
  EXPECT_EQ(recorder.count("EVT_PROCESS_SAVERESULT"), 1);
  // User ids are unsigned, so the negative id of a computer player appears as its 64-bit wrapped
  // value.
  EXPECT_EQ(replay.getMyUserId(), static_cast<uint64_t>(-12));
  replay.setLocalUserId(11);
  // Seen from seat 1, seat 0 comes last: (0 - 1 + 6) % 6 = 5.
  EXPECT_EQ(replay.getSeatIdByUserId(-12), 5);
  EXPECT_EQ(replay.getSeatIdByUserId(13), Unset);
  // A viewed player without a valid seat leaves no point to count from, so even user 11 has none.
  replay.setLocalUserId(13);
  EXPECT_EQ(replay.getSeatIdByUserId(11), Unset);
}

TEST_F(Replay, ShowsEachNewHandOfASeatedPlayer) {
  // Collecting has to begin before the first hand is set, since only later events are gathered.
  const auto& shown = recorder.collect<PlayVO>("SHOW_TEST_DECK");
  // User 13 has no valid seat, so these cards are not shown; the four shown hands are all user
  // 11's.
  replay.setCardsByUserId(13, cards("3"));
  replay.setCardsByUserId(11, cards("3456789TJQ"));
  // The hand holds a single 3, so only one card goes and nine remain. The A makes ten, still
  // without the event; the K makes eleven, and the event comes with that count.
  replay.removeCards(11, cards("33"));
  replay.addCards(11, cards("A"));
  EXPECT_FALSE(recorder.saw("HIDE_NUM_REMAINCARD"));
  replay.addCards(11, cards("K"));

  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown.back().getCardIDs(), cards("AKQJT987654"));
  EXPECT_EQ(recorder.last("HIDE_NUM_REMAINCARD")["count"].asInt(), 11);
}

// Each entry is the round as it stood before its frame; undoing frames brings back the earliest of them.
TEST_F(Replay, SteppingBackRestoresTheRound) {
  replay.addPlayBackFrame({2, 3});
  replay.addPlayBackFrame({4, 5});
  // One step back restores the newest entry, 4 and 5. With both entries in place again, asking for
  // nine steps stops at the earliest, 2 and 3.
  replay.deletePlayBackFrame(1);
  EXPECT_EQ(std::pair(app->gameModel->getMaxID(), app->gameModel->getBurn()), std::pair(4, 5));
  replay.addPlayBackFrame({4, 5});
  replay.deletePlayBackFrame(9);
  EXPECT_EQ(std::pair(app->gameModel->getMaxID(), app->gameModel->getBurn()), std::pair(2, 3));
  app->gameModel->setMaxID(1);
  replay.deletePlayBackFrame(1);
  EXPECT_EQ(app->gameModel->getMaxID(), Unset) << "nothing left to undo";

  // The search goes backwards: from far past the end it finds the frame of time 3, from 1 that of
  // time 1. Before the start there is none, which shows as an Unset type.
  EXPECT_EQ(replay.getBackBurnFrame(99).timebase, 3);
  EXPECT_EQ(replay.getBackBurnFrame(1).timebase, 1);
  EXPECT_EQ(replay.getBackBurnFrame(-1).msgtype, Unset);
}

}  // namespace
