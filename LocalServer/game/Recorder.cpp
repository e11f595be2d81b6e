/*
 * Listens to the frames meant for the player and turns each hand into a recording. A game start
 * opens it, with the remembered seat events as its first frame, and a result closes it. The
 * world's afterHand must deliver the finished hand between the two, because finish() discards a
 * recording without one. What is kept is a record for the list of hands and a deflated package
 * holding a summary and the timed frames.
 */
#include "LocalServer/game/Recorder.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "LocalServer/game/Wire.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/ReplayStore.h"

namespace server {
namespace {

using engine::ValueList;
using engine::ValueMap;

// The chat of a hand, which a recording too long to keep leaves out.
constexpr std::array<uint32_t, 4> ChatIds{messageId<NTFChat>, messageId<NTFVipChat>, messageId<NTFCustomChat>,
                                          messageId<ACKCustomChat>};
// The table events that a recording starts with, in this order for each seat.
constexpr std::array<int, 3> SeatEvents{wire::TableEvent::Profile, wire::TableEvent::Figures,
                                        wire::TableEvent::Display};

// A record's "resulttype".
namespace Outcome {
constexpr int Won = 1;
constexpr int Lost = 2;
constexpr int Draw = 3;
constexpr int TookTop3 = 4;
constexpr int LostTop3 = 5;
}  // namespace Outcome

// The player's marks in a record: "declare" and "point" as the summary shows them.
constexpr int Declared = 1;
// A record's "declare" of 0, which neither constant names, means that no declaration of the
// player's was recorded.
constexpr int NotDeclared = 2;
constexpr int PointOpened = 1;
constexpr int PointFailed = 0;
// Stands when no frame of the hand told of the player's point being opened or failed.
constexpr int NoPoint = -1;

// The parse result is ignored on purpose of the call: a body that does not parse yields a message
// with whatever fields were read.
template <class Message>
Message parsed(const std::string& body) {
  Message message;
  (void)message.ParsePartialFromString(body);
  return message;
}

// A team of three took the first three places.
bool tookTop3(const google::protobuf::RepeatedPtrField<ResultItem>& items, const std::map<int64_t, int>& seats,
              int team) {
  // Teams sit at alternate seats, so a seat's parity is its team. If seats 0, 2 and 4 hold ranks
  // 1, 2 and 3, the count for team 0 is 3. Users without a known seat are not counted.
  int count = 0;
  for (const ResultItem& item : items) {
    const auto seat = seats.find(item.user_id());
    if (seat != seats.end() && seat->second % 2 == team && item.rank() >= 1 && item.rank() <= 3) ++count;
  }
  return count == 3;
}

// A sweep of the first three places goes ahead of the win and loss changes. For seat 1 the other
// team is 1 - 1 % 2 = 0, so seats 0, 2 and 4 in the first three places give LostTop3. A user
// without a known seat is judged by the changes alone.
int outcomeOf(const ResultItem& item, const google::protobuf::RepeatedPtrField<ResultItem>& items,
              const std::map<int64_t, int>& seats) {
  const auto seat = seats.find(item.user_id());
  if (seat != seats.end()) {
    if (tookTop3(items, seats, seat->second % 2)) return Outcome::TookTop3;
    if (tookTop3(items, seats, 1 - seat->second % 2)) return Outcome::LostTop3;
  }
  return item.win_chg() > 0 ? Outcome::Won : item.loss_chg() > 0 ? Outcome::Lost : Outcome::Draw;
}

std::string deflated(const std::string& bytes) {
  // The bound is zlib's worst case for this length, so the output always has room; compress2 then
  // lowers size to the bytes really written. A failure gives an empty string.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  packed.resize(size);
  return packed;
}

}  // namespace

Recorder::Recorder(World& world, GameServer& game) : world_(world) {
  // Both callbacks hold this recorder, so it must live for as long as the game and the world may
  // call them. onSent takes a single listener, and setting it replaces an earlier one.
  game.onSent = [this](uint32_t id, const std::string& body) { onFrame(id, body); };
  world.afterHand.push_back([this](World&, Account& player, const FinishedHand& hand) {
    // Only the pointer is kept until finish(), so the account must stay in place until the result
    // frame comes.
    player_ = &player;
    finished_ = hand;
  });
}

void Recorder::onFrame(uint32_t id, const std::string& body) {
  if (id == messageId<ACKMatchTable>) {
    const auto answer = parsed<ACKMatchTable>(body);
    if (answer.code() == 0) {
      tableId_ = answer.tableid();
      // A new table starts a new series; begin() then makes its first hand number 1.
      handInSeries_ = 0;
    }
  } else if (id == messageId<NTFTableEvent>) {
    remember(body);
  } else if (id == messageId<NTFGameInit>) {
    begin();
  }
  // Frames between hands are not recorded. The test follows begin(), so the game start itself is
  // recorded, right after the seat events.
  if (!start_) return;
  // Whole seconds, rounded down: a frame 2.9 seconds into the hand is stamped 2.
  const int seconds = static_cast<int>(engine::clock::steadySeconds() - *start_);
  frames_.push_back({seconds, id, body});
  if (id == messageId<NTFResult> || id == messageId<NTFTemporaryResult>) {
    finish(id, body);
    // A temporary result ends the hand but not the series, so the next hand counts on; the final
    // result sets the count back.
    if (id == messageId<NTFResult>) handInSeries_ = 0;
  }
}

void Recorder::remember(const std::string& tableEvents) {
  const auto events = parsed<NTFTableEvent>(tableEvents);
  for (const TableEventItem& item : events.event_list()) {
    if (std::ranges::find(SeatEvents, item.event_type()) == SeatEvents.end()) continue;
    // A later event of the same kind for the same seat replaces the earlier one, so a recording
    // starts with the latest state of each seat.
    seats_[{item.seat_id(), item.event_type()}] = item.SerializePartialAsString();
    seatOfUser_[item.user_id()] = item.seat_id();
  }
}

// A hand that ended without a result, when the player left it for another table, is kept as far as it went.
void Recorder::begin() {
  // Must come before the start time and the finished hand are overwritten below, since finish()
  // still needs those of the earlier hand.
  if (start_) finish(0, {});
  ++handInSeries_;
  start_ = engine::clock::steadySeconds();
  startedAt_ = engine::clock::nowSeconds();
  finished_.reset();
  NTFTableEvent seats;
  for (const auto& [seatAndKind, item] : seats_) {
    (void)seats.add_event_list()->ParsePartialFromString(item);
  }
  // The seats were mostly told of before the hand began, so their events are gathered into one
  // frame at second 0.
  frames_ = {{0, messageId<NTFTableEvent>, seats.SerializePartialAsString()}};
}

void Recorder::finish(uint32_t resultId, const std::string& resultBody) {
  // The recording is over whatever follows, also when it is discarded below; without this, later
  // frames would still be added.
  start_.reset();
  std::vector<Frame> frames = std::move(frames_);
  frames_.clear();
  if (!finished_ || !player_) return;
  // Taken out, so that one finished hand cannot serve two recordings.
  const FinishedHand hand = *std::exchange(finished_, std::nullopt);
  Account& player = *player_;
  // The two results are different messages with the same kind of list, so the id decides how the
  // body is read.
  const auto items = resultId == messageId<NTFTemporaryResult> ? parsed<NTFTemporaryResult>(resultBody).result_list()
                                                               : parsed<NTFResult>(resultBody).result_list();

  const std::string id = replays::newReplayId(player);
  const auto me = static_cast<int64_t>(player.id);
  ValueMap record{{"playbackid", id},
                  {"playtime", gameclock::textOf(startedAt_)},
                  {"endtime", engine::clock::nowSeconds()},
                  {"status", 0},
                  {"currcnt", handInSeries_},
                  {"tableid", tableId_},
                  {"scoringmodel", hand.scoring},
                  {"rank", hand.place},
                  {"scorechg", hand.score},
                  {"moneychg", hand.beans},
                  {"escape", hand.escaped ? 1 : 0},
                  {"resulttype", Outcome::Draw},
                  {"props", ValueList()}};
  // Without an item for the player, as when he left the hand, the outcome stays a draw.
  for (const ResultItem& item : items) {
    if (item.user_id() == me) record["resulttype"] = outcomeOf(item, items, seatOfUser_);
  }
  int declare = 0;
  int point = NoPoint;
  int burns = 0;
  int burned = 0;
  int stifles = 0;
  int stifled = 0;
  // The player's marks are read back from the recorded frames. For the declaration and the point
  // the last frame about him counts, while burns and stifles add up.
  for (const Frame& frame : frames) {
    if (frame.id == messageId<NTFDeclare>) {
      const auto declared = parsed<NTFDeclare>(frame.body);
      if (declared.user_id() == me) declare = declared.result_id() == wire::Yes ? Declared : NotDeclared;
    } else if (frame.id == messageId<NTFStatusPoint>) {
      const auto status = parsed<NTFStatusPoint>(frame.body);
      if (status.user_id() != me) continue;
      const int value = status.status_id();
      if (value == wire::PointStatus::Opened || value == wire::PointStatus::NaturalThenOpened) point = PointOpened;
      if (value == wire::PointStatus::Failed || value == wire::PointStatus::NaturalThenFailed) point = PointFailed;
    } else if (frame.id == messageId<NTFStatusBurn>) {
      const auto status = parsed<NTFStatusBurn>(frame.body);
      if (status.status_id() != wire::BurnStatus::Succeeded && status.status_id() != 1) continue;
      // Each comparison adds 1 or 0, so a burn from the player to another raises only burns, and
      // one that he suffers only burned.
      burns += status.user_from_id() == me;
      burned += status.user_to_id() == me;
    } else if (frame.id == messageId<NTFStifle>) {
      const auto stifle = parsed<NTFStifle>(frame.body);
      stifles += stifle.user_from_id() == me;
      stifled += stifle.user_to_id() == me;
    }
  }
  record.insert({{"declare", declare},
                 {"point", point},
                 {"burn", burns},
                 {"burncnt", burns},
                 {"burned", burned},
                 {"burnedcnt", burned},
                 {"stifle", stifles},
                 {"stifled", stifled}});
  const PKROOM& room = hand.room;
  record["roominfo"] =
      ValueMap{{"roomid", room.roomid},           {"roomtype", room.roomtype},   {"privytype", hand.privyType},
               {"playtype", room.playtype},       {"chatlevel", room.chatlevel}, {"cheatlevel", room.cheatlevel},
               {"basepoint", room.base_point},    {"cost", room.cost},           {"totalgames", room.totalgames},
               {"tribute", room.tribute ? 1 : 0}, {"roomname", room.roomname}};

  PlayBackPackage package;
  package.set_playbackid(id);
  PLayBackAbstract& summary = *package.mutable_abs();
  RoomInfo& info = *summary.mutable_ri();
  info.set_roomid(room.roomid);
  info.set_roomtype(room.roomtype);
  info.set_playtype(room.playtype);
  info.set_totalgames(room.totalgames);
  info.set_roomname(room.roomname);
  info.set_base_point(room.base_point);
  info.set_cost(room.cost);
  info.set_tribute(room.tribute);
  info.set_privytype(hand.privyType);
  summary.set_playtime(static_cast<int32_t>(startedAt_));
  summary.set_currcnt(handInSeries_);
  summary.set_tableid(tableId_);
  // Each known user is listed with his seat; one without an item in the result gets no outcome or
  // changes.
  for (const auto& [user, seat] : seatOfUser_) {
    PLayBackAbstractItem& entry = *summary.add_item_list();
    entry.set_userid(user);
    entry.set_seatid(seat);
    for (const ResultItem& item : items) {
      if (item.user_id() != user) continue;
      entry.set_resulttype(outcomeOf(item, items, seatOfUser_));
      entry.set_scorechg(static_cast<int32_t>(item.score_chg()));
      entry.set_moneychg(static_cast<int32_t>(item.money_chg()));
      for (int prop : item.props()) entry.add_props(prop);
    }
  }
  // Fills the same package anew on each call, leaving the summary as it is. The list is cleared
  // first, or the second call would put its frames behind those of the first.
  const auto recorded = [&](bool withChat) {
    PlayBackData& data = *package.mutable_dat();
    data.clear_frame_list();
    for (const Frame& frame : frames) {
      if (!withChat && std::ranges::find(ChatIds, frame.id) != ChatIds.end()) continue;
      PlayFrame& entry = *data.add_frame_list();
      entry.set_timebase(frame.seconds);
      entry.set_msgtype(static_cast<int32_t>(frame.id));
      entry.set_msgcontent(frame.body);
    }
    return package.SerializePartialAsString();
  };
  std::string bytes = recorded(true);
  // The limit applies to the package before it is deflated. The chat goes only when the whole is
  // too long, and all other frames keep their times and order.
  if (bytes.size() >= MaxFileBytes) bytes = recorded(false);
  if (bytes.size() >= MaxFileBytes) engine::log::warning("the recording of hand %s is too long", id.c_str());
  if (!replays::keep(world_.accounts, player, id, record, deflated(bytes))) {
    engine::log::error("the recording of hand %s is not kept", id.c_str());
  }
}

}  // namespace server
