/*
 * Runs one competition at a time, for one player against computers. join takes the entry,
 * applyComputer fills the field, startStage opens the tables, onHandOver adds up scores, and
 * finishStage either starts the next stage or calls finish. Timers keyed to this object drive the
 * steps between them, and running_ holds the whole state; leave, quit and finish clear it together
 * with the timers. A player who logs in again is brought up to date by comeBack.
 */
#include "LocalServer/game/Competitions.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/state/ComputerPlayers.h"
#include "LocalServer/state/Push.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr int Beans = 800;
enum ResultType { Eliminated = 1, Promoted = 2, Final = 3 };
enum BoardStatus { Filling = 0, Playing = 1 };
constexpr int DouDiZhu = 1;
constexpr int CannotLeaveNow = 2;

// The hall's bean balance follows the fee and the prize.
NTFPropChange beansOf(const Account& player) {
  NTFPropChange change;
  change.set_userid(static_cast<int64_t>(player.id));
  PropChangeItem& beans = *change.add_props();
  beans.set_propid(Beans);
  beans.set_num(player.beans);
  return change;
}

}  // namespace

Competitions::Competitions(World& world, GameServer& game, DDZTables& tables, std::function<bool()> busy)
    : world_(world), game_(game), tables_(tables), busy_(std::move(busy)) {
  game.on<REQJoinCompete>([this](Account& player, const REQJoinCompete& request) { join(player, request); });
  game.on<REQLeaveCompete>([this](Account& player, const REQLeaveCompete&) { leave(player); });
  game.on<REQQuitCompete>([this](Account& player, const REQQuitCompete&) { quit(player); });
  // The handler set before is moved into the new one and runs first, so its answer to the login
  // goes out ahead of the competition's messages. The capture is made before the assignment, so
  // nothing is lost by moving from the same member.
  game.onLogin = [this, earlier = std::move(game.onLogin)](Account& player, const REQUserLogin& login) {
    if (earlier) earlier(player, login);
    comeBack(player);
  };
}

// The timers capture this object and must not outlive it.
Competitions::~Competitions() { engine::scheduler().unscheduleAll(this); }

void Competitions::join(Account& player, const REQJoinCompete& request) {
  const compete::Competition* competition = compete::find(request.cid());
  ACKJoinCompete answer;
  answer.set_cid(request.cid());
  int code = 0;
  // The first reason that fits is the one reported. The test for an unknown competition must come
  // before the branches that read its fields.
  if (running_ || busy_()) {
    code = Busy;
  } else if (!competition || request.applytype() != competition->applyType) {
    code = NotEligible;
  } else if (competition->applyType == compete::Paid) {
    // Beans equal to the fee are enough: with a fee of 1000, a player who has 1000 enters and is
    // left with 0.
    if (player.beans < competition->fee) code = FeeShort;
  } else if (compete::freeEntriesLeft(player, *competition) <= 0) {
    code = NotEligible;
  }
  answer.set_resultid(code);
  // A refusal ends here, before the fee or the free entry is touched.
  if (code != 0) return game_.send(answer);

  if (competition->applyType == compete::Paid) {
    player.beans -= competition->fee;
  } else {
    compete::takeFreeEntry(player);
  }
  world_.accounts.save(player);
  game_.send(answer);
  game_.send(beansOf(player));
  engine::log::info("Competitions::join >>> %s", competition->title);
  running_ = Running{.competition = competition,
                     .player = player.id,
                     .entrants = {{.user = player.id, .player = true, .nick = player.nick, .face = player.face}}};
  NTFPlayersChg count;
  count.set_currnum(1);
  tell(count);
  // Repeats until applyComputer stops it, so that the field fills up gradually.
  engine::scheduler().schedule(this, "apply", ApplySeconds, [this](float) { applyComputer(); });
}

// Adds at most one computer at each call: the first with an account that has not entered yet. In a
// competition for 9, the player is there from the start, so the eighth computer fills it; the
// timer then stops and the first stage is set to begin.
void Competitions::applyComputer() {
  if (!running_ || started()) return engine::scheduler().unschedule(this, "apply");
  for (const uint64_t id : computerPlayers(world_.accounts)) {
    if (entrant(id)) continue;
    const Account* computer = world_.accounts.find(id);
    if (!computer) continue;
    running_->entrants.push_back({.user = id, .nick = computer->nick, .face = computer->face});
    break;
  }
  NTFPlayersChg count;
  count.set_currnum(static_cast<int32_t>(running_->entrants.size()));
  tell(count);
  if (std::ssize(running_->entrants) < running_->competition->players) return;
  engine::scheduler().unschedule(this, "apply");
  engine::scheduler().scheduleOnce(this, "stage", StartSeconds, [this](float) { startStage(0); });
}

void Competitions::leave(Account& player) {
  ACKLeaveCompete answer;
  // Once play has begun, leaving is refused and nothing changes; quit is the way out from then on.
  if (started() && running_->player == player.id) {
    answer.set_resultid(CannotLeaveNow);
    return game_.send(answer);
  }
  // Nothing has been played: the fee goes back to him.
  const bool refunded = running_ && running_->player == player.id && running_->competition->applyType == compete::Paid;
  if (refunded) {
    player.beans += running_->competition->fee;
    world_.accounts.save(player);
  }
  if (running_ && running_->player == player.id) {
    // A timer left behind would run startStage, which reads running_ without checking it.
    engine::scheduler().unscheduleAll(this);
    running_.reset();
  }
  game_.send(answer);
  if (refunded) game_.send(beansOf(player));
}

// Works at any point, started or not, and gives no fee back. The answer goes out even when this
// player is in no competition.
void Competitions::quit(Account& player) {
  if (running_ && running_->player == player.id) {
    // Comes before the reset, since the list of tables lives in running_.
    closeTables();
    engine::scheduler().unscheduleAll(this);
    running_.reset();
  }
  game_.send(ACKQuitCompete());
}

// Stages start afresh: tables of three, the player's first, and each entrant's score at nought.
void Competitions::startStage(int index) {
  Running& run = *running_;
  run.stage = index;
  run.playerGames = 0;
  for (Entrant& entrant : run.entrants) entrant.score = 0;
  // Only full tables are opened: 9 entrants give first = 0, 3 and 6, while a remainder of fewer
  // than three would get no table.
  for (size_t first = 0; first + DDZSeatCount <= run.entrants.size(); first += DDZSeatCount) {
    DDZTable::Setup setup{.baseScore = stage().base, .tableId = nextTableId_++};
    for (size_t seat = 0; seat < DDZSeatCount; ++seat) {
      const Entrant& entrant = run.entrants[first + seat];
      const Account* account = world_.accounts.find(entrant.user);
      setup.seats.at(seat) = {.user = entrant.user,
                              .player = entrant.player,
                              .nick = entrant.nick,
                              .face = entrant.face,
                              .beans = account ? account->beans : 0};
    }
    setup.onHandOver = [this](DDZTable& table, const DDZHandOver& over) { onHandOver(table, over); };
    run.tables.push_back(tables_.open(std::move(setup)));
  }
  NTFBaseOutScore scores;
  scores.set_base(stage().base);
  scores.set_out(0);
  tell(scores);
  sendSchedule(true);
  sendTableScores(*run.tables.front());
  sendMyRank();
  // Hands start only when all tables are listed and the client has the stage's base, schedule and
  // scores.
  for (DDZTable* table : run.tables) table->startHand();
}

void Competitions::onHandOver(DDZTable& table, const DDZHandOver& over) {
  // A table may still report a hand after the competition has ended.
  if (!running_) return;
  for (size_t seat = 0; seat < DDZSeatCount; ++seat) {
    if (Entrant* sitter = entrant(over.users.at(seat))) sitter->score += over.scores.at(seat);
  }
  // Read now, because the table is not to be touched once it has been closed below.
  const bool mine = table.playerSeat() >= 0;
  if (mine) {
    ++running_->playerGames;
    sendTableScores(table);
    sendMyRank();
  }
  // The table's number is in the name, so tables that finish at the same time wait on timers of
  // their own.
  const std::string next = "next" + std::to_string(table.setup().tableId);
  // In a stage of 3 games, hands 1 and 2 lead to another, and hand 3 closes the table.
  if (over.number < stage().games) {
    // The bare pointer holds: a table with a hand to come is closed only by closeTables, and quit
    // drops the timers in the same call.
    DDZTable* again = &table;
    engine::scheduler().scheduleOnce(this, next, NextHandSeconds, [this, again, mine](float) {
      if (mine) sendSchedule(true);
      again->startHand();
    });
    return;
  }
  std::erase(running_->tables, &table);
  tables_.close(&table);
  if (!running_->tables.empty()) {
    if (mine) sendSchedule(false);
    // True from the closing of the player's table on, so he is told again as others close. With
    // three tables and his done first, he hears 2, then 1, and the last closing ends the stage.
    const bool waiting = std::ranges::none_of(running_->tables, [](DDZTable* t) { return t->playerSeat() >= 0; });
    if (waiting) {
      NTFPlayingTables playing;
      playing.set_currnum(static_cast<int32_t>(running_->tables.size()));
      tell(playing);
    }
    return;
  }
  engine::scheduler().scheduleOnce(this, "stage", StartSeconds, [this](float) { finishStage(); });
}

void Competitions::finishStage() {
  Running& run = *running_;
  // The player stands first among those of his score, so that the place that lets him rise keeps him in.
  std::ranges::stable_sort(run.entrants, [](const Entrant& a, const Entrant& b) {
    return a.score != b.score ? a.score > b.score : a.player && !b.player;
  });
  const int place = placeOf(run.player);
  const Entrant* me = entrant(run.player);
  const int score = me ? me->score : 0;
  const bool last = run.stage + 1 == std::ssize(run.competition->stages);
  // Being exactly on the limit is enough: with rising at 6, place 6 goes on and place 7 is out.
  // The last stage ends here whatever the place.
  if (last || place > stage().rising) return finish(place, score);
  NTFCompeteResult promoted;
  promoted.set_userid(static_cast<int64_t>(run.player));
  promoted.set_rank(place);
  promoted.set_score(score);
  promoted.set_type(Promoted);
  tell(promoted);
  // The sort has put those who rise in front, so cutting the tail removes the others. run.stage is
  // still the stage just played, which makes stage() give the right limit; startStage moves it on.
  run.entrants.resize(static_cast<size_t>(stage().rising));
  const int nextStage = run.stage + 1;
  engine::scheduler().scheduleOnce(this, "stage", NextStageSeconds,
                                   [this, nextStage](float) { startStage(nextStage); });
}

// The player's place is final: out before the last stage, or ranked in it. A prize is his at once, and so is the
// line in his records.
void Competitions::finish(int place, int score) {
  const compete::Competition& competition = *running_->competition;
  const bool last = running_->stage + 1 == std::ssize(competition.stages);
  const auto prize = std::ranges::find(competition.prizes, place, &compete::Prize::place);
  // Prizes count only in the last stage: place 3 in an earlier one wins nothing, even if the
  // competition has a prize for place 3.
  const int64_t won = last && prize != competition.prizes.end() ? prize->beans : 0;
  NTFCompeteResult result;
  result.set_userid(static_cast<int64_t>(running_->player));
  result.set_rank(place);
  result.set_score(score);
  result.set_type(last ? Final : Eliminated);
  if (Account* player = world_.accounts.find(running_->player)) {
    world_.accounts.together([&] {
      player->beans += won;
      // The record is written for a win of 0 too, and one save covers both it and the beans.
      compete::addRecord(*player, competition, place, won);
      world_.accounts.save(*player);
    });
  }
  if (won > 0) {
    Prop& reward = *result.add_rewards();
    reward.set_propid(Beans);
    reward.set_propnum(static_cast<int32_t>(won));
    reward.set_type(1);
    reward.set_name("豆");
  }
  tell(result);
  // Looked up again after the save, so the balance sent includes the prize. Without a prize the
  // balance has not changed and is not sent.
  if (const Account* player = world_.accounts.find(running_->player); player && won > 0) tell(beansOf(*player));
  closeTables();
  engine::scheduler().unscheduleAll(this);
  running_.reset();
}

void Competitions::closeTables() {
  if (!running_) return;
  // The list is emptied before the first table is closed, so it does not hold a table that is
  // already gone.
  for (DDZTable* table : std::exchange(running_->tables, {})) tables_.close(table);
}

// A player who logs in again finds the competition where it stands: the board, then his table's seats and hand, or
// the tables that he waits for.
void Competitions::comeBack(Account& player) {
  if (!running_ || running_->player != player.id) return;
  NTFCompeteBoardInfo board;
  board.set_cid(running_->competition->id);
  board.set_status(started() ? Playing : Filling);
  board.set_playtype(DouDiZhu);
  board.set_totalnum(running_->competition->players);
  tell(board);
  NTFPlayersChg count;
  count.set_currnum(static_cast<int32_t>(running_->entrants.size()));
  tell(count);
  if (!started()) return;
  NTFBaseOutScore scores;
  scores.set_base(stage().base);
  tell(scores);
  const auto mine = std::ranges::find_if(running_->tables, [](DDZTable* t) { return t->playerSeat() >= 0; });
  // The player's table is missing once he has played it out, and also between stages, when the
  // list is empty and the number sent is 0.
  if (mine == running_->tables.end()) {
    sendSchedule(false);
    NTFPlayingTables playing;
    playing.set_currnum(static_cast<int32_t>(running_->tables.size()));
    return tell(playing);
  }
  sendSchedule(true);
  sendTableScores(**mine);
  sendMyRank();
  (*mine)->sendSeats();
  (*mine)->sendBoard();
}

void Competitions::sendSchedule(bool playing) {
  NTFCompeteSchedule schedule;
  schedule.set_processid(running_->stage);
  // The hand in progress is counted: after two finished hands this says 3 while playing and 2
  // while waiting.
  schedule.set_games(playing ? running_->playerGames + 1 : running_->playerGames);
  schedule.set_playing(playing ? 1 : 0);
  tell(schedule);
}

void Competitions::sendTableScores(const DDZTable& table) {
  NTFCompeteInfo info;
  for (const DDZSitter& sitter : table.setup().seats) {
    CompeteInfoItem& item = *info.add_items();
    item.set_userid(static_cast<int64_t>(sitter.user));
    // A sitter who is no longer an entrant is shown with 0.
    item.set_score(entrant(sitter.user) ? entrant(sitter.user)->score : 0);
  }
  tell(info);
}

void Competitions::sendMyRank() {
  NTFMyRankInfo rank;
  rank.set_userid(static_cast<int64_t>(running_->player));
  rank.set_rank(placeOf(running_->player));
  const Entrant* me = entrant(running_->player);
  rank.set_score(me ? me->score : 0);
  tell(rank);
}

// The pointer leads into the entrants' vector and is good only until that is added to, sorted or
// cut.
Competitions::Entrant* Competitions::entrant(uint64_t user) {
  if (!running_) return nullptr;
  const auto found = std::ranges::find(running_->entrants, user, &Entrant::user);
  return found == running_->entrants.end() ? nullptr : &*found;
}

// Among those still in, by score; a tie goes to whoever stands first.
int Competitions::placeOf(uint64_t user) const {
  const auto& entrants = running_->entrants;
  const auto found = std::ranges::find(entrants, user, &Entrant::user);
  if (found == entrants.end()) return 0;
  const int score = found->score;
  // Only better scores are counted, so equal ones share a place: 30, 20, 20 and 10 give 1, 2, 2
  // and 4. A user who is not an entrant gets 0, which is no place at all.
  return 1 + static_cast<int>(std::ranges::count_if(entrants, [score](const Entrant& e) { return e.score > score; }));
}

}  // namespace server
