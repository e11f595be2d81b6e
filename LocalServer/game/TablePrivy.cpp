// A private room at the player's table. He enters standing; once he takes a seat, computers take the free seats one by
// one and get ready, and his own ready starts the hand. The room settles its hands by its kind, and a room with a run
// of games shows its totals after the last one and closes.
#include <algorithm>

#include "Engine/core/Base64.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "game/rules/privy/PrivyRuleSwitches.h"
#include "offline/referee/OfflineLogic.h"
#include "records/Privy.h"

namespace server {

using namespace wire;

namespace {

namespace JoinResult {
constexpr int Entered = 0;
constexpr int Failed = 1;
constexpr int Full = 12;
}  // namespace JoinResult

namespace SitResult {
constexpr int Seated = 0;
constexpr int Failed = 1;
constexpr int HandRunning = 4;
constexpr int NotAtTable = 5;
constexpr int Taken = 7;
}  // namespace SitResult

namespace StandResult {
constexpr int Stood = 0;
constexpr int NotSeated = 2;
constexpr int HandRunning = 3;
}  // namespace StandResult

namespace ExchangeResult {
constexpr int Moved = 0;
constexpr int HandRunning = 4;
constexpr int NotAtTable = 5;
constexpr int NotSeated = 7;
constexpr int Taken = 8;
}  // namespace ExchangeResult

constexpr int StandUpEvent = 5;
constexpr int Standing = 5;  // TableInfoItem.state_type
constexpr int PlayerIdentity = 1;
constexpr int WatcherIdentity = 2;
constexpr int SeatedState = 2;
constexpr float WatchedPauseSeconds = 3;
constexpr float ComputerSitsSeconds = 1;
constexpr int ReturningSeat = 3;  // Of the standing room, empty as a watcher arrives.
constexpr int TributeSeries = 5;  // A room with tribute plays its hands in series of five, as the guide says.
constexpr int AdvertHorn = 18;
// The advert's template kind by the room's: beans, practice, duel.
constexpr int AdvertKinds[] = {1, 5, 4};

void addEntry(BaoHuangTableInfo& seating, uint64_t user, int seat, int identity, int state) {
  TableInfoItem& entry = *seating.add_info_list();
  entry.set_user_id(static_cast<int64_t>(user));
  entry.set_seat_id(seat);
  entry.set_identity_type(identity);
  entry.set_state_type(state);
}

// A user at the table who has no seat.
TableEventItem arrival(uint64_t user) {
  BaoHuangTableInfo seating;
  addEntry(seating, user, -1, PlayerIdentity, Standing);
  return event(TableEvent::Seating, user, -1, seating);
}

template <class Answer>
Answer answered(int result) {
  Answer answer;
  answer.set_result_id(result);
  return answer;
}

}  // namespace

int Table::wireSeat(int seat) const { return (seat + privySeat_.value_or(0)) % SeatCount; }

int Table::handsInSeries() const {
  if (!privy_) return std::max(1, room_->totalgames);
  if (!privy_->tribute) return 1;
  return privy_->games > 0 ? std::clamp(privy_->games - privy_->played, 1, TributeSeries) : TributeSeries;
}

void Table::listenToPrivy() {
  game_.on<REQPrivyJoinGame>([this](Account& player, const REQPrivyJoinGame& request) { joinPrivy(player, request); });
  game_.on<REQPrivySitDown>([this](Account&, const REQPrivySitDown& request) { sitDown(request.seat_id()); });
  game_.on<REQPrivyStandUp>([this](Account&, const REQPrivyStandUp&) { standUp(); });
  game_.on<REQPrivyExchangeSeat>(
      [this](Account&, const REQPrivyExchangeSeat& request) { exchangeSeat(request.to_seat_id()); });
  game_.on<REQViewerJoinTable>(
      [this](Account& player, const REQViewerJoinTable& request) { watchStanding(player, request); });
  // Only the standing room is watched here; any other leave is not this table's to answer.
  game_.on<REQViewerLeaveTable>([this](Account&, const REQViewerLeaveTable&) {
    if (!watched_) return;
    dropHand();
    game_.send(ACKViewerLeaveTable());
  });
}

// He arrives between two hands: the computer across from the watched seat has stepped away and comes back after a
// pause, so that the seat stands empty for a while; then the hands follow each other while he stays.
void Table::watchStanding(Account& player, const REQViewerJoinTable& request) {
  std::optional<PrivyRoom> room = PrivyRooms(world_.accounts).find(request.table_id());
  if (!room || !room->standing || playOnLostHand(player) || escaped_) {
    return game_.send(answered<ACKViewerJoinTable>(JoinResult::Failed));
  }
  dropHand();
  player_ = &player;
  room_ = room->room();
  privy_ = std::move(room);
  watched_ = takenOver_ = true;
  privySeat_ = 0;
  for (int seat = 1; seat < SeatCount; ++seat) computerSeats_.insert(seat);
  ACKViewerJoinTable answer = answered<ACKViewerJoinTable>(JoinResult::Entered);
  answer.set_can_chat(room_->chatlevel);
  answer.set_degree(room_->cheatlevel);
  game_.send(answer);

  // He is listed first: the client empties the bottom seat for a watcher, and the watched player then fills it.
  NTFTableEvent events;
  BaoHuangTableInfo seating;
  addEntry(seating, player.id, -1, WatcherIdentity, Standing);
  for (int seat : AllSeats) {
    if (seat != ReturningSeat) addEntry(seating, userOf(seat), wireSeat(seat), PlayerIdentity, SeatedState);
  }
  *events.add_event_list() = event(TableEvent::Seating, player.id, -1, seating);
  for (int seat : AllSeats) {
    if (seat != ReturningSeat) sendProfile(events, seat);
  }
  game_.send(events);
  engine::scheduler().scheduleOnce(this, "watched seat returns", WatchedPauseSeconds, [this](float) {
    if (!watched_ || playing_) return;
    NTFTableEvent back;
    *back.add_event_list() = arrival(userOf(ReturningSeat));
    sendProfile(back, ReturningSeat);
    *back.add_event_list() = event(TableEvent::SitDown, userOf(ReturningSeat), wireSeat(ReturningSeat));
    *back.add_event_list() = event(TableEvent::Ready, userOf(ReturningSeat), wireSeat(ReturningSeat));
    game_.send(back);
    engine::scheduler().scheduleOnce(this, "watched hand", ComputerSitsSeconds, [this](float) { startWatchedHand(); });
  });
}

void Table::startWatchedHand() {
  if (!watched_ || playing_) return;
  NTFTableEvent events;
  *events.add_event_list() = event(TableEvent::GameStart, userOf(Player), wireSeat(Player));
  game_.send(events);
  logic_ = nullptr;
  queue([this] { startHand(); });
}

// The player comes in standing, and sees who else is there: nobody until he sits.
void Table::joinPrivy(Account& player, const REQPrivyJoinGame& request) {
  std::optional<PrivyRoom> room = PrivyRooms(world_.accounts).find(request.table_id());
  // As at a hall table, a hand that the client has lost is played on for him.
  if (!room || playOnLostHand(player) || escaped_) return game_.send(answered<ACKPrivyJoinGame>(JoinResult::Failed));
  if (room->standing) return game_.send(answered<ACKPrivyJoinGame>(JoinResult::Full));
  dropHand();

  player_ = &player;
  room_ = room->room();
  privy_ = std::move(room);
  ACKPrivyJoinGame answer = answered<ACKPrivyJoinGame>(JoinResult::Entered);
  answer.set_can_chat(room_->chatlevel);
  answer.set_degree(room_->cheatlevel);
  game_.send(answer);

  NTFTableEvent events;
  *events.add_event_list() = arrival(player.id);
  sendProfile(events, Player);
  game_.send(events);
}

void Table::sitDown(int seat) {
  if (!privy_) return game_.send(answered<ACKPrivySitDown>(SitResult::NotAtTable));
  if (playing_) return game_.send(answered<ACKPrivySitDown>(SitResult::HandRunning));
  if (privySeat_) return game_.send(answered<ACKPrivySitDown>(SitResult::Failed));
  if (!isSeat(seat) || computerSeats_.contains(seat)) return game_.send(answered<ACKPrivySitDown>(SitResult::Taken));
  privySeat_ = seat;
  game_.send(answered<ACKPrivySitDown>(SitResult::Seated));
  NTFTableEvent events;
  sendProfile(events, Player);
  *events.add_event_list() = event(TableEvent::SitDown, player_->id, seat);
  game_.send(events);
  if (computerSeats_.size() < SeatCount - 1) {
    engine::scheduler().schedule(this, "computer sits", ComputerSitsSeconds, [this](float) { seatNextComputer(); });
  }
}

void Table::standUp() {
  if (!privy_ || !privySeat_) return game_.send(answered<ACKPrivyStandUp>(StandResult::NotSeated));
  if (playing_) return game_.send(answered<ACKPrivyStandUp>(StandResult::HandRunning));
  const int seat = *privySeat_;
  privySeat_.reset();
  readyInPrivy_ = false;
  awaiting_ = Awaiting::Nothing;
  engine::scheduler().unschedule(this, "computer sits");
  game_.send(answered<ACKPrivyStandUp>(StandResult::Stood));
  NTFTableEvent events;
  *events.add_event_list() = event(StandUpEvent, player_->id, seat);
  game_.send(events);
}

void Table::exchangeSeat(int seat) {
  if (!privy_) return game_.send(answered<ACKPrivyExchangeSeat>(ExchangeResult::NotAtTable));
  if (!privySeat_) return game_.send(answered<ACKPrivyExchangeSeat>(ExchangeResult::NotSeated));
  if (playing_) return game_.send(answered<ACKPrivyExchangeSeat>(ExchangeResult::HandRunning));
  if (!isSeat(seat) || seat == *privySeat_ || computerSeats_.contains(seat)) {
    return game_.send(answered<ACKPrivyExchangeSeat>(ExchangeResult::Taken));
  }
  const int from = *privySeat_;
  privySeat_ = seat;
  game_.send(answered<ACKPrivyExchangeSeat>(ExchangeResult::Moved));
  NTFTableEvent events;
  *events.add_event_list() = event(StandUpEvent, player_->id, from);
  *events.add_event_list() = event(TableEvent::SitDown, player_->id, seat);
  game_.send(events);
}

// The next free seat after the player's, in the order of play.
void Table::seatNextComputer() {
  if (!privy_ || !privySeat_ || playing_) return engine::scheduler().unschedule(this, "computer sits");
  for (int seat = 1; seat < SeatCount; ++seat) {
    const int wire = wireSeat(seat);
    if (computerSeats_.contains(wire)) continue;
    computerSeats_.insert(wire);
    // He is at the table, standing, before his profile can be taken in.
    NTFTableEvent events;
    *events.add_event_list() = arrival(userOf(seat));
    sendProfile(events, seat);
    *events.add_event_list() = event(TableEvent::SitDown, userOf(seat), wire);
    *events.add_event_list() = event(TableEvent::Ready, userOf(seat), wire);
    game_.send(events);
    break;
  }
  if (computerSeats_.size() < SeatCount - 1) return;
  engine::scheduler().unschedule(this, "computer sits");
  startWhenAllReady();
}

void Table::readyInPrivy() {
  const bool runOver = privy_->games > 0 && privy_->played >= privy_->games;
  if (!privySeat_ || playing_ || readyInPrivy_ || runOver || watched_) return game_.send(answered<ACKReady>(1));
  game_.send(ACKReady());
  readyInPrivy_ = true;
  NTFTableEvent events;
  *events.add_event_list() = event(TableEvent::Ready, player_->id, *privySeat_);
  game_.send(events);
  startWhenAllReady();
}

// A new series is refereed afresh, for as many hands as the room has left.
void Table::startWhenAllReady() {
  if (!readyInPrivy_ || computerSeats_.size() < SeatCount - 1 || playing_) return;
  readyInPrivy_ = false;
  awaiting_ = Awaiting::Nothing;
  NTFTableEvent events;
  *events.add_event_list() = event(TableEvent::GameStart, player_->id, *privySeat_);
  game_.send(events);
  logic_ = nullptr;
  queue([this] { startHand(); });
}

void Table::applyPrivyRules() const {
  if (!privy_) return;
  const std::optional<std::string> bytes = engine::decodeBase64(privy_->options);
  RuleOptionList list;
  if (!bytes || !list.ParseFromString(*bytes)) return;
  std::vector<QVRULEDATA> chosen;
  for (const RuleOption& option : list.options()) chosen.push_back({option.id(), option.value()});
  privy_rules::apply(chosen);
}

// Practice plays for nothing (its base is 0). In a duel each winner takes the beans of the opponent across from him,
// up to the room's limit, besides the fee. Every hand counts towards the run, and its lines towards the totals.
void Table::settlePrivyHand(google::protobuf::RepeatedPtrField<ResultItem>& items, int64_t& change) {
  if (privy_->kind == PrivyKind::Duel && items.size() == SeatCount) {
    const auto beansAt = [this](int seat) { return seat == Player && !watched_ ? player_->beans : ComputerBeans; };
    for (int seat = 0; seat < SeatCount / 2; ++seat) {
      const int across = seat + SeatCount / 2;
      const int group = items[seat].score_group();
      if (group == 0 || (group > 0) == (items[across].score_group() > 0)) continue;
      const int winner = group > 0 ? seat : across;
      const int loser = group > 0 ? across : seat;
      const int64_t taken = std::min<int64_t>(privy_->deductLimit, beansAt(loser));
      for (const auto& [line, moved] : {std::pair{winner, taken}, std::pair{loser, -taken}}) {
        ResultItem& item = items[line];
        item.set_money_group_chg(static_cast<int32_t>(moved));
        item.set_money_chg(item.money_roomcost_chg() + moved);
        if (line != Player || watched_) continue;
        player_->beans += moved;
        change += moved;
        item.set_is_bust(player_->beans <= 0);
      }
    }
  }
  for (const ResultItem& item : items) {
    PrivyTotals& total = privy_->totals[static_cast<uint64_t>(item.user_id())];
    total.points += item.score_point();
    total.burns += item.score_burn();
    total.stifles += item.score_stifle();
    total.team += item.score_group();
    total.beans += item.money_chg();
  }
}

void Table::countPrivyHand() {
  ++privy_->played;
  privy_->lastHand = engine::clock::nowSeconds();
  PrivyRooms(world_.accounts).save(*privy_);
}

void Table::endPrivyHand() {
  if (watched_) {
    engine::scheduler().scheduleOnce(this, "watched hand", WatchedPauseSeconds, [this](float) { startWatchedHand(); });
    return;
  }
  if (privy_->games <= 0 || privy_->played < privy_->games) return;
  NTFFinalResult final;
  for (const auto& [user, total] : privy_->totals) {
    FinalResultItem& line = *final.add_result_list();
    line.set_userid(static_cast<int64_t>(user));
    line.set_pointscore(total.points);
    line.set_burnscore(total.burns);
    line.set_stiflescore(total.stifles);
    line.set_lastscore(total.team);
    line.set_displaymoney(total.beans);
  }
  tell(final);
  engine::log::info("private room %d has played its %d games", privy_->number, privy_->games);
  PrivyRooms(world_.accounts).close(privy_->number);
}

std::string Table::privyAdvert(const Account& player, const REQUseHorn& request) const {
  PrivyPK pk;
  if (request.horn_type() != AdvertHorn || !pk.ParseFromString(request.player_horn_content())) return "";
  std::optional<PrivyRoom> room = PrivyRooms(world_.accounts).find(pk.privy_tid());
  if (!room || room->kind < PrivyKind::Beans || room->kind > PrivyKind::Duel) return "";
  const int kind = AdvertKinds[room->kind - PrivyKind::Beans];
  if (request.player_horn_type() != kind) return "";
  const PKROOM hall = room->room();
  std::string words;
  switch (room->kind) {
    case PrivyKind::Beans: words = "底分" + std::to_string(room->base) + "，快来一起玩！"; break;
    case PrivyKind::Practice: words = "练习模式" + std::to_string(hall.totalgames) + "局，快来一起玩！"; break;
    default: words = "联邦相互明牌" + std::to_string(hall.totalgames) + "局决胜负，快来挑战！"; break;
  }
  const engine::ValueMap sender{{"userid", static_cast<int64_t>(player.id)},
                                {"nick", player.nick},
                                {"vipinfo", engine::ValueMap{{"viptype", 0}, {"viplevel", 0}, {"yearflag", 0}}}};
  TemplateHorn advert;
  advert.set_templatetype(kind);
  advert.set_template_("{me:userinfo1}开了私人房{room:text2}，{words:text1}{join:button1}");
  advert.set_hornargvs(engine::toJson(engine::ValueMap{{"me", sender},
                                                       {"room", room->number},
                                                       {"words", words},
                                                       {"join", engine::ValueMap{{"tableid", room->number}}}}));
  return advert.SerializeAsString();
}

void Table::forgetPrivy() {
  privy_.reset();
  privySeat_.reset();
  computerSeats_.clear();
  readyInPrivy_ = false;
  watched_ = false;
}

}  // namespace server
