#include "LocalServer/game/Table.h"

#include <algorithm>

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/game/FamilyBadge.h"
#include "LocalServer/game/Wire.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/state/Nameplates.h"
#include "LocalServer/state/Rooms.h"
#include "LocalServer/state/TimedProps.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Profile.h"
#include "config/Faces.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/PlayType.h"
#include "records/SeatStatus.h"
#include "records/Turn.h"

namespace server {

using namespace wire;

namespace {

namespace SeatState {
constexpr int Seated = 2;
constexpr int Ready = 3;
constexpr int InHand = 4;
}  // namespace SeatState

constexpr int PlayerIdentity = 1;
// What a seat did last in the round, on the board of a rejoin.
constexpr int BoardPlayed = 1;
constexpr int BoardPassed = 2;
constexpr int BoardGaveWay = 3;
constexpr int BoardChoseToBurn = 4;
constexpr int BoardBurning = 5;
// A declaration that the seat was not asked for, which the client marks neither way.
constexpr int NotAsked = 2;
constexpr uint64_t ComputerIds = 2'100'000'000;

int offlineVariant(int playType) {
  switch (playType) {
    case PlayType::DoubleKill: return OfflinePlayType::DoubleKill;
    case PlayType::SixDecks: return OfflinePlayType::SixDecks;
    default: return OfflinePlayType::FourDecks;
  }
}

// The whole room record, which replaces the one that the client had from the room list.
RoomInfo roomInfo(const PKROOM& room) {
  RoomInfo info;
  info.set_roomid(room.roomid);
  info.set_roomtype(room.roomtype);
  info.set_playtype(room.playtype);
  info.set_matchtype(room.matchtype);
  info.set_roomname(room.roomname);
  info.set_totalgames(room.totalgames);
  info.set_cost(room.cost);
  info.set_base_point(room.base_point);
  info.set_money_min(room.money_min);
  info.set_money_max(room.money_max);
  info.set_score_min(room.score_min);
  info.set_chatlevel(room.chatlevel);
  info.set_cheatlevel(room.cheatlevel);
  info.set_tribute(room.tribute);
  info.set_liuju_time(room.liuju_time);
  info.set_xuandian_time(room.xuandian_time);
  info.set_geming_time(room.geming_time);
  info.set_wantdoor_time(room.wantdoor_time);
  info.set_shaopai_time(room.shaopai_time);
  info.set_maipai_time(room.maipai_time);
  info.set_handcards_time(room.handcards_time);
  info.set_followcards_time(room.followcards_time);
  info.set_diangong_time(room.diangong_time);
  info.set_shaogong_time(room.shaogong_time);
  info.set_mengong_time(room.mengong_time);
  info.set_lagong_time(room.lagong_time);
  info.set_quangong_time(room.quangong_time);
  info.set_huangong_time(room.huangong_time);
  info.set_floattype(room.floattype);
  info.set_scoremul(room.scoremul);
  info.set_hacklevel(room.hacklevel);
  return info;
}

}  // namespace

uint64_t Table::computerId(int seat) { return ComputerIds + static_cast<uint64_t>(seat); }

Table::Table(World& world, GameServer& game) : world_(world), game_(game) {
  listenToClient();
  listenToSocial();
  listenToKicks();
  listenToReferee();
  listenToComputers();
  listenToPrivy();
}

Table::~Table() {
  removeAllEventListeners();
  engine::scheduler().unscheduleAll(this);
  logic_ = nullptr;
}

uint64_t Table::userOf(int seat) const {
  if (seat == Player && player_ && !watched_) return player_->id;
  const auto newcomers = static_cast<uint64_t>(arrivals_[static_cast<size_t>(seat)]);
  return computerId(wireSeat(seat)) + newcomers * SeatCount;
}

std::string Table::computerNick(int seat) const { return "电脑" + std::to_string(userOf(seat) - computerId(0)); }

// A face of the built-in ones, by name as an account's, which the online seats show.
UserInfo Table::computerProfile(int seat) const {
  UserInfo profile;
  const auto face = static_cast<int>((userOf(seat) - computerId(0)) % config::getCommonFaceTotal() + 1);
  profile.set_nick(computerNick(seat));
  profile.set_face(face);
  profile.set_avatar(config::getFaceAvatarName(face));
  return profile;
}

GoujiGameInfo Table::computerFigures(int seat) const {
  GoujiGameInfo figures;
  figures.set_user_id(static_cast<int64_t>(userOf(seat)));
  figures.set_nick_name(computerNick(seat));
  figures.set_moneys(ComputerBeans);
  return figures;
}

void Table::listenToClient() {
  game_.on<REQMatchTable>([this](Account& player, const REQMatchTable& request) { match(player, request); });
  game_.on<REQReady>([this](Account&, const REQReady&) { ready(); });
  game_.on<REQLeaveGame>([this](Account&, const REQLeaveGame&) { leave(); });
  game_.on<REQDealEnd>([this](Account&, const REQDealEnd&) { dealShown(); });
  // An offline game also sends this while logged in: it only counts after a purchase here.
  game_.on<REQBuyEnd>([this](Account&, const REQBuyEnd&) { purchaseShown(); });
  const auto answered = [this](bool accepted) {
    if (!accepted) refuse();
  };
  game_.on<REQPlayCards>([this, answered](Account&, const REQPlayCards& request) {
    if (!acceptsSeq(request.token_seq())) return;
    answered(answerPlay(Cards(request.card_id().begin(), request.card_id().end())));
  });
  game_.on<REQPassCards>([this, answered](Account&, const REQPassCards& request) {
    if (acceptsSeq(request.token_seq())) answered(answerDecline(PlayOption::Pass));
  });
  game_.on<REQGiveCards>([this, answered](Account&, const REQGiveCards& request) {
    if (acceptsSeq(request.token_seq())) answered(answerDecline(PlayOption::Give));
  });
  const auto decision = [this, answered](int tokenType) {
    return [this, answered, tokenType](int result, int seq) {
      if (acceptsSeq(seq)) answered(answerDecision(tokenType, result));
    };
  };
  game_.on<REQRevolt>([revolt = decision(TokenType::Revolt)](Account&, const REQRevolt& request) {
    revolt(request.result_id(), request.token_seq());
  });
  game_.on<REQDeclare>([declare = decision(TokenType::Declare)](Account&, const REQDeclare& request) {
    declare(request.result_id(), request.token_seq());
  });
  game_.on<REQBuy4>([buy = decision(TokenType::BuyValue4)](Account&, const REQBuy4& request) {
    buy(request.result_id(), request.token_seq());
  });
  game_.on<REQDoor>([door = decision(TokenType::WantDoor)](Account&, const REQDoor& request) {
    door(request.result_id(), request.token_seq());
  });
  // The burn and the pass-only burn question are answered with the same request.
  game_.on<REQBurnCards>([this, answered](Account&, const REQBurnCards& request) {
    if (!acceptsSeq(request.token_seq()) || !question_ || !question_->decision) return;
    answered(answerDecision(question_->decision->tokenType, request.result_id()));
  });
  game_.on<REQTributeBack>([this](Account&, const REQTributeBack& request) {
    if (acceptsSeq(request.token_seq())) answerTributeBack(Cards(request.card_id().begin(), request.card_id().end()));
  });
  game_.on<REQTrusteeship>([this](Account& player, const REQTrusteeship& request) {
    constexpr int TakeOver = 0;
    if (isAway()) return;
    takenOver_ = request.code() == TakeOver;
    NTFTrusteeship notice;
    notice.set_user_id(static_cast<int64_t>(player.id));
    notice.set_code(request.code());
    game_.send(notice);
    if (takenOver_ && question_) ask(*question_);
  });
  game_.on<REQRejoinGame>([this](Account& player, const REQRejoinGame&) { rejoin(player); });
  game_.on<REQEscapeCostConfig>([this](Account&, const REQEscapeCostConfig&) {
    ACKEscapeCostConfig answer;
    answer.set_scoremul(0);
    answer.set_moneymul(EscapePoints);
    game_.send(answer);
  });
  game_.on<REQEscape>([this](Account&, const REQEscape&) { escape(); });
  game_.onDropped = [this, earlier = std::move(game_.onDropped)](Account& player) {
    onDropped(player);
    if (earlier) earlier(player);
  };
}

// Seating: the room's record, then who sits where and who they are, then the player's own seat.
void Table::match(Account& player, const REQMatchTable& request) {
  const PKROOM* room = findRoom(request.roomid());
  ACKMatchTable answer;
  answer.set_roomid(request.roomid());
  constexpr int NoSuchRoom = 1;
  constexpr int EscapedHandRuns = 2;
  constexpr int TooPoor = 3;
  // A client that still knew of its hand would have rejoined it; one that asks for a table has lost it, as after a
  // restart, and the hand is played on for him.
  const int code = escaped_                         ? EscapedHandRuns
                   : !room                          ? NoSuchRoom
                   : player.beans < room->money_min ? TooPoor
                   : playOnLostHand(player)         ? EscapedHandRuns
                                                    : 0;
  answer.set_code(code);
  if (code != 0) return game_.send(answer);
  dropHand();

  player_ = &player;
  room_ = *room;
  ++tableId_;
  answer.set_tableid(tableId_);
  answer.set_seatid(Player);
  answer.set_money(static_cast<int32_t>(std::min<int64_t>(player.beans, INT32_MAX)));
  answer.set_roomtype(room->roomtype);
  game_.send(answer);

  NTFMatchTable matched;
  matched.set_roomid(room->roomid);
  matched.set_tableid(tableId_);
  matched.set_seatid(Player);
  *matched.mutable_ri() = roomInfo(*room);
  game_.send(matched);

  sendSeating();
  awaiting_ = Awaiting::Ready;
  if (room->matchtype == AutoMatch) ready();
}

// Who sits at a seat, as the seats and the result show him.
void Table::sendProfile(NTFTableEvent& events, int seat) const {
  const uint64_t user = userOf(seat);
  UserInfo profile;
  GoujiGameInfo figures;
  figures.set_user_id(static_cast<int64_t>(user));
  if (userOf(seat) == player_->id) {
    profile.set_nick(player_->nick);
    profile.set_face(player_->face);
    profile.set_gender(player_->gender);
    // As the web side tells his profile: his photo where he has one, else his built-in face.
    const std::string photo = profile::photoUrlOf(world_, *player_);
    profile.set_avatar(photo.empty() ? config::getFaceAvatarName(player_->face) : "");
    profile.set_avatarurl(photo);
    figures.set_nick_name(player_->nick);
    figures.set_moneys(player_->beans);
    figures.set_scores(player_->figure("score"));
    figures.set_games(static_cast<int32_t>(player_->figure("game")));
    figures.set_wins(static_cast<int32_t>(player_->figure("win")));
    // Losses were once counted under another key, as the web side reads them too.
    figures.set_losses(static_cast<int32_t>(player_->figure("lose") + player_->figure("loss")));
    figures.set_draws(static_cast<int32_t>(player_->figure("draw")));
    figures.set_breaks(static_cast<int32_t>(player_->figure("break")));
    figures.set_escapes(static_cast<int32_t>(player_->figure("escape")));
    figures.set_charm(static_cast<int32_t>(player_->figure("charm")));
    const int credit = credit::scoreOf(*player_);
    figures.set_creditscore(credit);
    figures.set_creditlevel(credit::levelOf(credit));
    figures.set_creditdesc(credit::descOf(credit));
  } else {
    profile = computerProfile(seat);
    figures = computerFigures(seat);
  }
  *events.add_event_list() = event(TableEvent::Profile, user, wireSeat(seat), profile);
  *events.add_event_list() = event(TableEvent::Figures, user, wireSeat(seat), figures);
  UserShow shown;
  if (user == player_->id) {
    fillFamilyBadge(world_, user, *shown.mutable_family());
    if (membership::isCurrent(membership::stateOf(*player_), membership::today())) {
      shown.add_nameplatelist()->set_id(nameplates::Honour);
    }
  } else if (const std::optional<int> plate = nameplates::ofComputer(user - computerId(0))) {
    shown.add_nameplatelist()->set_id(*plate);
  }
  *events.add_event_list() = event(TableEvent::Display, user, wireSeat(seat), shown);
}

void Table::sendSeating(bool sitsDown) {
  NTFTableEvent events;
  BaoHuangTableInfo seating;
  for (int seat : AllSeats) {
    TableInfoItem& entry = *seating.add_info_list();
    entry.set_user_id(static_cast<int64_t>(userOf(seat)));
    entry.set_seat_id(wireSeat(seat));
    entry.set_identity_type(PlayerIdentity);
    // A player who comes back is in the hand, and rejoins it again should his connection drop again.
    entry.set_state_type(!sitsDown ? SeatState::InHand : seat == Player ? SeatState::Seated : SeatState::Ready);
  }
  *events.add_event_list() = event(TableEvent::Seating, player_->id, wireSeat(Player), seating);
  for (int seat : AllSeats) sendProfile(events, seat);
  if (sitsDown) *events.add_event_list() = event(TableEvent::SitDown, player_->id, wireSeat(Player));
  game_.send(events);
}

void Table::ready() {
  if (privy_) return readyInPrivy();
  if (awaiting_ != Awaiting::Ready || !room_ || !player_) {
    ACKReady refused;
    refused.set_result_id(1);
    return game_.send(refused);
  }
  game_.send(ACKReady());
  NTFTableEvent events;
  *events.add_event_list() = event(TableEvent::Ready, player_->id, wireSeat(Player));
  *events.add_event_list() = event(TableEvent::GameStart, player_->id, wireSeat(Player));
  game_.send(events);
  awaiting_ = Awaiting::Nothing;
  queue([this] { startHand(); });
}

void Table::startHand() {
  if (!room_ || !player_) return;
  playing_ = true;
  holdStake();
  forgetTurns();
  if (logic_) {
    dispatchEvent("START_OVER");
    return applyPrivyRules();
  }
  model_ = std::make_unique<OfflineModel>();
  // The deal starts the clocks of the props that the player paused.
  timed::resume(*player_, engine::clock::nowSeconds());
  PerSeat<QVDISPLAYEDINFO> players;
  for (int seat : AllSeats) {
    players[seat].id = userOf(seat);
    players[seat].nick = seat == Player ? player_->nick : computerNick(seat);
    players[seat].face = seat == Player ? wireSeat(seat) + 1 : computerProfile(seat).face();
  }
  seat_ = WireSeat::create([this](const Question& question) {
    refusals_ = 0;
    ask(question);
  });
  const auto createComputer = [this](int seat) {
    computers_[seat] =
        WireComputer::create(seat, [this](int asked, int tokenType) { onComputerAsked(asked, tokenType); });
    return computers_[seat].get();
  };
  logic_ = OfflineLogic::create(offlineVariant(room_->playtype), {.model = model_.get(),
                                                                  .players = players,
                                                                  .createPlayer = [this] { return seat_.get(); },
                                                                  .createComputer = createComputer,
                                                                  .handsInSeries = handsInSeries(),
                                                                  .saved = false});
  logic_->start();
  applyPrivyRules();
}

// Leaving a hand in play is escaping, which the player asks for by itself.
void Table::leave() {
  constexpr int HandRunning = 5;
  ACKLeaveGame answer;
  if (isAway()) return game_.send(answer);
  if (playing_) {
    answer.set_result_id(HandRunning);
    return game_.send(answer);
  }
  dropHand();
  game_.send(answer);
}

void Table::escape() {
  ACKEscape answer;
  // A private room may be one that nobody leaves before its hand is over.
  if (!playing_ || isAway() || !player_ || !room_ || (privy_ && !privy_->escape)) {
    answer.set_result_id(1);
    return game_.send(answer);
  }
  // The client leaves the table at the answer and hears nothing of it after, so the answer comes last.
  NTFEscape notice;
  notice.set_userid(static_cast<int64_t>(player_->id));
  notice.set_type(1);
  game_.send(notice);
  payEscape();
  game_.send(answer);
  escaped_ = true;
  hurryOn();
}

bool Table::playOnLostHand(const Account& player) {
  if (!playing_ || player_ != &player || escaped_ || watched_) return false;
  // Between the hands of a series the last one is settled already, and the series ends with his leaving.
  if (engine::scheduler().isScheduled(this, "next hand")) return false;
  if (!std::exchange(lost_, true)) {
    engine::log::info("the player left his hand: it is played on for him");
    holdStake();
    hurryOn();
  }
  return true;
}

void Table::onDropped(const Account& player) {
  if (!playing_ || player_ != &player || watched_ || isAway() || absent_) return;
  engine::log::info("the player's connection went in the middle of a hand: his seat is played for him");
  absent_ = true;
  holdStake();
  if (question_) ask(*question_);
  if (awaiting_ == Awaiting::DealEnd) dealShown();
  if (awaiting_ == Awaiting::BuyEnd) purchaseShown();
}

// The fee, and what the play of the hand may take. A duel takes at most its limit. A room that scores at its base takes
// what the hand scores, which nothing bounds but his beans: all of them are held while the hand goes on without him,
// and while he plays it, at his table, what the worst hand costs as an escape prices it.
int64_t Table::stake() const {
  const int64_t fee = room_->cost;
  if (privy_ && privy_->kind == PrivyKind::Duel) return fee + privy_->deductLimit;
  if (room_->base_point <= 0) return fee;
  return lost_ || absent_ ? player_->beans : fee + int64_t{EscapePoints} * room_->base_point;
}

void Table::holdStake() {
  if (player_ && room_ && !watched_) world_.stakes[player_->id] = stake();
}

void Table::releaseStake() {
  if (player_) world_.stakes.erase(player_->id);
}

void Table::hurryOn() {
  takenOver_ = true;
  constexpr float QuickThinking = 0.01F;
  for (const engine::RefPtr<WireComputer>& computer : computers_) {
    if (computer) computer->setSpeed(QuickThinking);
  }
  if (question_) ask(*question_, true);
  if (awaiting_ == Awaiting::DealEnd) dealShown();
  if (awaiting_ == Awaiting::BuyEnd) purchaseShown();
}

// The hand is given up at the cost of the worst hand of the room: EscapePoints times its base.
void Table::payEscape() {
  releaseStake();
  const int64_t lost = std::min<int64_t>(player_->beans, int64_t{EscapePoints} * room_->base_point);
  player_->beans -= lost;
  ++player_->figures["game"];
  ++player_->figures["escape"];
  world_.accounts.save(*player_);
  world_.handFinished(*player_, {.room = *room_,
                                 .beans = -lost,
                                 .escaped = true,
                                 .privyType = privy_ ? privy_->kind : 0,
                                 .scoring = privy_ ? privy_->scoring : 0});
  NTFMoneyChange change;
  change.set_user_id(static_cast<int64_t>(player_->id));
  change.set_money_chg(static_cast<int32_t>(-lost));
  change.set_curr_money(player_->beans);
  game_.send(change);
}

// What the last hand asked and was answered.
void Table::forgetTurns() {
  question_.reset();
  deciding_.clear();
  gathering_.reset();
  lastToken_.reset();
  burn_.reset();
}

void Table::dropHand() {
  releaseStake();
  playing_ = escaped_ = lost_ = absent_ = takenOver_ = false;
  forgetTurns();
  engine::scheduler().unscheduleAll(this);
  queued_.clear();
  logic_ = nullptr;
  computers_ = {};
  room_.reset();
  awaiting_ = Awaiting::Nothing;
  forgetPrivy();
}

// The hand that went on without him has been played out, and paid for.
void Table::endHandWithoutHim() {
  engine::log::info("the hand that the player left is over");
  dropHand();
}

// A player who comes back to a hand in play is shown the whole board, and asked again what he was asked.
void Table::rejoin(Account& player) {
  ACKRejoinGame answer;
  constexpr int NothingToRejoin = 4;
  if (!playing_ || isAway() || !logic_ || player_ != &player) {
    answer.set_result_id(NothingToRejoin);
    return game_.send(answer);
  }
  game_.send(answer);
  absent_ = false;
  holdStake();
  // Sitting down would ask him to get ready, and leave the table when he does not.
  sendSeating(false);
  NTFTableEvent back;
  *back.add_event_list() = event(TableEvent::Reconnect, player_->id, wireSeat(Player));
  game_.send(back);
  sendBoard();
  if (question_) ask(*question_);
}

// The first seat that the last token asks and that has not answered yet.
std::optional<int> Table::waitingSeat() const {
  if (!lastToken_ || lastToken_->type == Token::Deal) return std::nullopt;
  const bool decides = lastToken_->type == Token::Revolt || lastToken_->type == Token::Declare ||
                       lastToken_->type == Token::BuyValue4 || lastToken_->type == Token::WantDoor;
  for (uint64_t user : lastToken_->users) {
    for (int seat : AllSeats) {
      if (userOf(seat) != user) continue;
      if (seat == Player ? question_.has_value() : !decides || deciding_.contains(seat)) return seat;
    }
  }
  return std::nullopt;
}

void Table::sendBoard() {
  const OfflineGameState& state = logic_->getState();
  NTFBoardInfo board;
  for (int seat : AllSeats) {
    BoardInfoItem& item = *board.add_info_item();
    item.set_user_id(static_cast<int64_t>(userOf(seat)));
    item.set_remain_cnt(model_->getRemainCount(seat));
    item.set_rank(place(state.rank_out[seat] != Unset ? state.rank_out[seat] : state.rank_last[seat]));
    item.set_play_state(seat == Player && takenOver_);
    const QVOFFLINEOPTION& done = state.record_option[seat];
    const bool played = done.option_type == PlayOption::Play && !done.card_id.empty();
    const bool burns = seat == state.burn_id;
    if (burns) {
      item.set_option_state(state.option[seat] == Option::ChosenToBurn ? BoardChoseToBurn : BoardBurning);
      item.set_cnt_burn_curr(state.burn_flag + 1);
    } else {
      item.set_option_state(played                                 ? BoardPlayed
                            : done.option_type == PlayOption::Pass ? BoardPassed
                            : done.option_type == PlayOption::Give ? BoardGaveWay
                                                                   : 0);
    }
    if (played) {
      for (int card : done.card_id) item.add_card_id(card);
    }
    item.set_state_beburn(seat == state.be_burned_id && isSeat(state.burn_id));
    item.set_state_revolt(model_->getRevolt(seat) == RevoltState::Revolted ? Yes : No);
    const int declared = model_->getDeclare()[seat];
    item.set_state_declare(declared == DeclareState::Declared   ? Yes
                           : declared == DeclareState::Declined ? No
                                                                : NotAsked);
    item.set_state_door(state.want_door_id == seat ? Yes : No);
    item.set_state_point(pointStatus(seat));
    item.set_point_degree(model_->getPointDegree(seat));
    item.set_cnt_burn_succ(model_->getBurnCount(seat));
    item.set_cnt_burn_tribute(model_->getBurnCount(seat));
    item.set_cnt_be_burned(model_->getBeBurnCount(seat));
    item.set_cnt_be_burned_tribute(model_->getBeBurnCount(seat));
    item.set_cnt_stifle_succ(static_cast<int32_t>(std::ranges::count(model_->getBeStifled(), seat)));
    item.set_cnt_be_stifled(isSeat(model_->getBeStifled(seat)));
    item.set_curr_money(seat == Player ? player_->beans : ComputerBeans);
  }
  if (isSeat(state.played_id)) board.set_last_user_id(static_cast<int64_t>(userOf(state.played_id)));
  for (int card : model_->getDeck(Player)) board.add_remain_card_id(card);
  board.set_game_type(room_->playtype);
  // Whose turn it is; the player's own question is put again after the board.
  if (const std::optional<int> waiting = waitingSeat(); waiting && *waiting != Player) {
    board.set_curr_token_type(lastToken_->type);
    board.set_curr_token_user_id(static_cast<int64_t>(userOf(*waiting)));
    board.set_curr_token_time(lastToken_->seconds);
  }
  game_.send(board);
}

}  // namespace server
