#include "LocalServer/game/Table.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/state/Rooms.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/hints/IntelliPlay.h"
#include "game/rules/turn/RuleCardsPlay.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/ResultRankVO.h"
#include "game/rules/values/ResultVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/PlayType.h"
#include "records/Process.h"
#include "records/SeatStatus.h"
#include "records/Turn.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr int Player = 0;
// The sequence that an answer carries when the client cannot know the token's, after giving way or a restore.
constexpr int AnySeq = -65535;
// A seat that is taken over answers after this long.
constexpr float TakenOverSeconds = 1;

// The server's kinds of token and of table event, as the client reads them.
namespace Token {
constexpr int Deal = 0;
constexpr int Revolt = 3;
constexpr int Declare = 4;
constexpr int Lead = 5;
constexpr int Follow = 6;
constexpr int FollowOrGive = 7;
constexpr int Burn = 8;
constexpr int TributeBack = 14;
constexpr int BurnOffered = 15;
constexpr int BuyValue4 = 17;
constexpr int WantDoor = 18;
constexpr int PassOnly = 20;
}  // namespace Token

namespace Event {
constexpr int SitDown = 2;
constexpr int Ready = 3;
constexpr int GameStart = 12;
constexpr int GameEnd = 13;
constexpr int Figures = 14;
constexpr int Profile = 15;
constexpr int Seating = 16;
constexpr int Display = 17;
}  // namespace Event

namespace SeatState {
constexpr int Seated = 2;
constexpr int Ready = 3;
}  // namespace SeatState

constexpr int PlayerIdentity = 1;
// What a seat did last in the round, on the board of a rejoin.
constexpr int BoardPlayed = 1;
constexpr int BoardPassed = 2;
constexpr int BoardGaveWay = 3;
constexpr int SeriesPauseSeconds = 5;
// Longer than any animation of the deal or of a purchase.
constexpr float AnimationSeconds = 10;
constexpr int WireYes = 0;
constexpr uint64_t ComputerIds = 2'100'000'000;

int offlineVariant(int playType) {
  switch (playType) {
    case PlayType::DoubleKill: return OfflinePlayType::DoubleKill;
    case PlayType::SixDecks: return OfflinePlayType::SixDecks;
    default: return OfflinePlayType::FourDecks;
  }
}

// A play that does not lead is a follow, even where the rules let the seat not pass.
int wireToken(const Question& question, bool leads) {
  if (question.debt) return Token::TributeBack;
  if (question.decision) {
    switch (question.decision->tokenType) {
      case TokenType::Revolt: return Token::Revolt;
      case TokenType::Declare: return Token::Declare;
      case TokenType::Burn: return Token::Burn;
      case TokenType::BurnNot: return Token::BurnOffered;
      case TokenType::BuyValue4: return Token::BuyValue4;
      default: return Token::WantDoor;
    }
  }
  const auto offers = [&](int option) { return std::ranges::find(question.options, option) != question.options.end(); };
  if (offers(PlayOption::Give)) return Token::FollowOrGive;
  if (offers(PlayOption::Pass) && !offers(PlayOption::Play)) return Token::PassOnly;
  return leads ? Token::Lead : Token::Follow;
}

// A wire answer's "0 yes, 1 no" as the referee hears it.
int refereeChoice(int tokenType, int wire) {
  const bool yes = wire == WireYes;
  if (tokenType == TokenType::Revolt) return yes ? RevoltState::Revolted : RevoltState::Stayed;
  if (tokenType == TokenType::Declare) return yes ? DeclareState::Declared : DeclareState::Declined;
  return yes ? Choice::Yes : Choice::No;
}

template <class Message>
TableEventItem event(int type, uint64_t user, int seat, const Message& payload) {
  TableEventItem item;
  item.set_event_type(type);
  item.set_user_id(static_cast<int64_t>(user));
  item.set_seat_id(seat);
  item.set_pb_buffer(payload.SerializePartialAsString());
  return item;
}

TableEventItem event(int type, uint64_t user, int seat) {
  TableEventItem item;
  item.set_event_type(type);
  item.set_user_id(static_cast<int64_t>(user));
  item.set_seat_id(seat);
  return item;
}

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
  info.set_chatlevel(room.chatlevel);
  info.set_cheatlevel(room.cheatlevel);
  info.set_tribute(room.tribute);
  info.set_handcards_time(room.handcards_time);
  info.set_followcards_time(room.followcards_time);
  return info;
}

}  // namespace

uint64_t Table::computerId(int seat) { return ComputerIds + static_cast<uint64_t>(seat); }

Table::Table(World& world, GameServer& game) : world_(world), game_(game) {
  listenToClient();
  listenToSocial();
  listenToReferee();
}

Table::~Table() {
  removeAllEventListeners();
  engine::scheduler().unscheduleAll(this);
  logic_ = nullptr;
}

uint64_t Table::userOf(int seat) const { return seat == Player && player_ ? player_->id : computerId(seat); }

void Table::listenToClient() {
  game_.on<REQMatchTable>([this](Account& player, const REQMatchTable& request) { match(player, request); });
  game_.on<REQReady>([this](Account&, const REQReady&) { ready(); });
  game_.on<REQLeaveGame>([this](Account&, const REQLeaveGame&) { leave(); });
  game_.on<REQDealEnd>([this](Account&, const REQDealEnd&) { dealShown(); });
  // An offline game also sends this while logged in: it only counts after a purchase here.
  game_.on<REQBuyEnd>([this](Account&, const REQBuyEnd&) { purchaseShown(); });
  const auto answered = [this](int seq, bool accepted) {
    if (acceptsSeq(seq) && !accepted && question_) ask(*question_);
  };
  game_.on<REQPlayCards>([this, answered](Account&, const REQPlayCards& request) {
    if (!acceptsSeq(request.token_seq())) return;
    answered(request.token_seq(), answerPlay(Cards(request.card_id().begin(), request.card_id().end())));
  });
  game_.on<REQPassCards>([this, answered](Account&, const REQPassCards& request) {
    if (acceptsSeq(request.token_seq())) answered(request.token_seq(), answerDecline(PlayOption::Pass));
  });
  game_.on<REQGiveCards>([this, answered](Account&, const REQGiveCards& request) {
    if (acceptsSeq(request.token_seq())) answered(request.token_seq(), answerDecline(PlayOption::Give));
  });
  const auto decision = [this, answered](int tokenType) {
    return [this, answered, tokenType](int result, int seq) {
      if (acceptsSeq(seq)) answered(seq, answerDecision(tokenType, result));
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
    answered(request.token_seq(), answerDecision(question_->decision->tokenType, request.result_id()));
  });
  game_.on<REQTributeBack>([this](Account&, const REQTributeBack& request) {
    if (!acceptsSeq(request.token_seq())) return;
    ACKTributeBack answer;
    answer.set_token_seq(tokenSeq_);
    const bool accepted = answerTributeBack(Cards(request.card_id().begin(), request.card_id().end()));
    answer.set_code(accepted ? 0 : 1);
    game_.send(answer);
  });
  game_.on<REQTrusteeship>([this](Account& player, const REQTrusteeship& request) {
    constexpr int TakeOver = 0;
    takenOver_ = request.code() == TakeOver;
    NTFTrusteeship notice;
    notice.set_user_id(static_cast<int64_t>(player.id));
    notice.set_code(request.code());
    game_.send(notice);
    if (takenOver_ && question_) ask(*question_);
  });
  game_.on<REQRejoinGame>([this](Account& player, const REQRejoinGame&) { rejoin(player); });
  game_.on<REQEscape>([this](Account&, const REQEscape&) { escape(); });
}

void Table::listenToReferee() {
  addEventListener("SHOW_DEAL_ANIM", [this] { onDeal(); });
  addEventListener("SHOW_CARD_MOVES", &Table::onCardMoves);
  addEventListener("SHOW_PROCESS", &Table::onStep);
  addEventListener("SHOW_CARD_PLAYED", &Table::onPlayed);
  addEventListener("SHOW_CARD_PASSED", [this](engine::Event* event) {
    NTFPassCards notice;
    notice.set_user_id(static_cast<int64_t>(userOf(event->asInt())));
    game_.send(notice);
  });
  addEventListener("SHOW_CARD_GIVED", [this](engine::Event* event) {
    NTFGiveCards notice;
    notice.set_user_id(static_cast<int64_t>(userOf(event->asInt())));
    game_.send(notice);
  });
  addEventListener("SHOW_STATUS_RANK", [this](engine::Event* event) {
    const RankVO* rank = event->payload<RankVO>();
    if (!rank) return;
    NTFRank notice;
    notice.set_user_id(static_cast<int64_t>(userOf(rank->getSeatID())));
    notice.set_rank(rank->getRank());
    game_.send(notice);
  });
  addEventListener("SHOW_STATUS_REVOLTED", [this](engine::Event* event) {
    NTFRevolt notice;
    notice.set_user_id(static_cast<int64_t>(userOf(event->asInt())));
    notice.set_result_id(WireYes);
    game_.send(notice);
  });
  addEventListener("SHOW_BURNING_SELECTED", [this](engine::Event* event) {
    if (!logic_ || !isSeat(logic_->getState().be_burned_id)) return;
    NTFBurnCards burn;
    burn.set_user_from_id(static_cast<int64_t>(userOf(event->asInt())));
    burn.set_user_to_id(static_cast<int64_t>(userOf(logic_->getState().be_burned_id)));
    burn.set_cnt(logic_->getState().burn_flag + 1);
    game_.send(burn);
  });
  addEventListener("SHOW_GAME_RESULT", &Table::onResult);
  // The referee calls a hand off that cannot go on; the next one is dealt at once.
  addEventListener("EVT_EXIT_OFFLINE", [this] {
    game_.send(NTFAbortion());
    queue([this] { startHand(); });
  });
}

// Seating: the room's record, then who sits where and who they are, then the player's own seat.
void Table::match(Account& player, const REQMatchTable& request) {
  const PKROOM* room = findRoom(request.roomid());
  ACKMatchTable answer;
  answer.set_roomid(request.roomid());
  constexpr int NoSuchRoom = 1;
  constexpr int TooPoor = 2;
  constexpr int AtAHand = 3;
  const int code = !room                            ? NoSuchRoom
                   : player.beans < room->money_min ? TooPoor
                   : playing_ && player_ == &player ? AtAHand
                                                    : 0;
  answer.set_code(code);
  if (code != 0) return game_.send(answer);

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

  logic_ = nullptr;
  question_.reset();
  playing_ = false;
  sendSeating();
  awaiting_ = Awaiting::Ready;
  if (room->matchtype == AutoMatch) ready();
}

void Table::sendSeating() {
  NTFTableEvent events;
  BaoHuangTableInfo seating;
  for (int seat : AllSeats) {
    TableInfoItem& entry = *seating.add_info_list();
    entry.set_user_id(static_cast<int64_t>(userOf(seat)));
    entry.set_seat_id(seat);
    entry.set_identity_type(PlayerIdentity);
    entry.set_state_type(seat == Player ? SeatState::Seated : SeatState::Ready);
  }
  *events.add_event_list() = event(Event::Seating, player_->id, Player, seating);
  for (int seat : AllSeats) {
    const uint64_t user = userOf(seat);
    UserInfo profile;
    GoujiGameInfo figures;
    figures.set_user_id(static_cast<int64_t>(user));
    if (seat == Player) {
      profile.set_nick(player_->nick);
      profile.set_face(player_->face);
      profile.set_gender(player_->gender);
      figures.set_nick_name(player_->nick);
      figures.set_moneys(player_->beans);
      figures.set_scores(player_->figure("score"));
      figures.set_games(static_cast<int32_t>(player_->figure("game")));
      figures.set_wins(static_cast<int32_t>(player_->figure("win")));
      figures.set_charm(static_cast<int32_t>(player_->figure("charm")));
    } else {
      profile.set_nick("电脑" + std::to_string(seat));
      profile.set_face(seat + 1);
      figures.set_nick_name(profile.nick());
      figures.set_moneys(ComputerBeans);
    }
    *events.add_event_list() = event(Event::Profile, user, seat, profile);
    *events.add_event_list() = event(Event::Figures, user, seat, figures);
    *events.add_event_list() = event(Event::Display, user, seat, UserShow());
  }
  *events.add_event_list() = event(Event::SitDown, player_->id, Player);
  game_.send(events);
}

void Table::ready() {
  if (awaiting_ != Awaiting::Ready || !room_ || !player_) {
    ACKReady refused;
    refused.set_result_id(1);
    return game_.send(refused);
  }
  game_.send(ACKReady());
  NTFTableEvent events;
  *events.add_event_list() = event(Event::Ready, player_->id, Player);
  *events.add_event_list() = event(Event::GameStart, player_->id, Player);
  game_.send(events);
  awaiting_ = Awaiting::Nothing;
  queue([this] { startHand(); });
}

void Table::startHand() {
  if (!room_ || !player_) return;
  playing_ = true;
  question_.reset();
  if (logic_) {
    dispatchEvent("START_OVER");
    return;
  }
  model_ = std::make_unique<OfflineModel>();
  PerSeat<QVDISPLAYEDINFO> players;
  for (int seat : AllSeats) {
    players[seat].id = userOf(seat);
    players[seat].nick = seat == Player ? player_->nick : "电脑" + std::to_string(seat);
    players[seat].face = seat + 1;
  }
  seat_ = WireSeat::create([this](const Question& question) { ask(question); });
  logic_ = OfflineLogic::create(offlineVariant(room_->playtype), {.model = model_.get(),
                                                                  .players = players,
                                                                  .createPlayer = [this] { return seat_.get(); },
                                                                  .handsInSeries = std::max(1, room_->totalgames),
                                                                  .saved = false});
  logic_->start();
}

// Leaving a hand in play is escaping, which the player asks for by itself.
void Table::leave() {
  constexpr int HandRunning = 5;
  ACKLeaveGame answer;
  if (playing_) {
    answer.set_result_id(HandRunning);
    return game_.send(answer);
  }
  logic_ = nullptr;
  room_.reset();
  awaiting_ = Awaiting::Nothing;
  game_.send(answer);
}

void Table::escape() {
  ACKEscape answer;
  if (!playing_ || !player_ || !room_) {
    answer.set_result_id(1);
    return game_.send(answer);
  }
  game_.send(answer);
  NTFEscape notice;
  notice.set_userid(static_cast<int64_t>(player_->id));
  notice.set_type(1);
  game_.send(notice);
  // The escape costs what the worst hand of the room costs, and the hand is given up.
  constexpr int EscapePoints = 4;
  const int64_t lost = std::min<int64_t>(player_->beans, int64_t{EscapePoints} * room_->base_point);
  player_->beans -= lost;
  ++player_->figures["game"];
  ++player_->figures["escape"];
  world_.accounts.save(*player_);
  NTFMoneyChange change;
  change.set_user_id(static_cast<int64_t>(player_->id));
  change.set_money_chg(static_cast<int32_t>(-lost));
  change.set_curr_money(player_->beans);
  game_.send(change);
  playing_ = false;
  question_.reset();
  engine::scheduler().unscheduleAll(this);
  logic_ = nullptr;
  room_.reset();
  awaiting_ = Awaiting::Nothing;
}

// The hand, as the referee tells it.
void Table::onDeal() {
  if (!playing_) return;
  game_.send(NTFGameInit());
  std::vector<uint64_t> everyone;
  for (int seat : AllSeats) everyone.push_back(userOf(seat));
  sendToken(everyone, Token::Deal, 0);
  NTFDealCards deal;
  for (int card : model_->getDeck(Player)) deal.add_card_id(card);
  deal.set_userid(static_cast<int64_t>(player_->id));
  game_.send(deal);
  awaitAnimation(Awaiting::DealEnd);
}

void Table::onCardMoves(engine::Event* event) {
  const CardMoveVO* moves = event->payload<CardMoveVO>();
  if (!moves) return;
  if (moves->getType() == TributeKind::Buy) {
    NTFBuyCards bought;
    for (const QVCARDMOVE& move : moves->getMoves()) {
      if (move.cards.empty()) continue;
      BuyItem& item = *bought.add_buy_list();
      item.set_user_from_id(static_cast<int64_t>(userOf(move.from)));
      item.set_user_to_id(static_cast<int64_t>(userOf(move.to)));
      item.set_card_buy_id(move.cards.front());
      item.set_card_cost_id(move.cards.size() > 1 ? move.cards[1] : 0);
    }
    game_.send(bought);
    awaitAnimation(Awaiting::BuyEnd);
    return;
  }
  if (moves->getType() == TributeKind::Back) {
    for (const QVCARDMOVE& move : moves->getMoves()) {
      NTFTributeBack back;
      back.set_from_id(static_cast<int64_t>(userOf(move.from)));
      back.set_to_id(static_cast<int64_t>(userOf(move.to)));
      for (int card : move.cards) back.add_card_id(card);
      game_.send(back);
    }
    queue([this] { sendHand(); });
    return;
  }
  const bool touchesPlayer = std::ranges::any_of(
      moves->getMoves(), [](const QVCARDMOVE& move) { return move.from == Player || move.to == Player; });
  if (touchesPlayer) queue([this] { sendHand(); });
  NTFTribute tribute;
  tribute.set_type(moves->getType());
  for (const QVCARDMOVE& move : moves->getMoves()) {
    TributeItem& item = *tribute.add_tribute_list();
    item.set_from_id(static_cast<int64_t>(userOf(move.from)));
    item.set_to_id(static_cast<int64_t>(userOf(move.to)));
    item.set_need_num(move.count);
    for (int card : move.cards) item.add_card_id(card);
  }
  game_.send(tribute);
}

// A computer's turn; the player's own are asked through his seat.
void Table::onStep(engine::Event* event) {
  const QVPROCESS* step = event->payload<QVPROCESS>();
  if (!step || step->process != Phase::Play || !isSeat(step->seat) || step->seat == Player || !logic_) return;
  const int leader = logic_->getState().played_id;
  const bool leads = leader == Unset || leader == step->seat;
  sendToken({userOf(step->seat)}, leads ? Token::Lead : Token::Follow, room_->followcards_time);
}

void Table::onPlayed(const PlayVO& play) {
  NTFPlayCards notice;
  notice.set_user_id(static_cast<int64_t>(userOf(play.getSeatID())));
  for (int card : play.getCardIDs()) notice.add_card_id(card);
  game_.send(notice);
  NTFRemainCount remaining;
  remaining.set_user_id(notice.user_id());
  remaining.set_count(model_->getRemainCount(play.getSeatID()));
  game_.send(remaining);
}

// The beans move by the team's and the seat's scores, at the room's base; the fee goes to the house. A hand within a
// series is followed by the next one after a count-down, with its tributes; the last one returns the player to his
// seat.
void Table::onResult(const ResultVO& result) {
  if (!player_ || !room_) return;
  google::protobuf::RepeatedPtrField<ResultItem> items;
  int64_t change = 0;
  for (int seat : AllSeats) {
    const auto line =
        std::ranges::find_if(result.getResultRanks(), [seat](const auto& rank) { return rank->getSeatID() == seat; });
    ResultItem& item = *items.Add();
    item.set_user_id(static_cast<int64_t>(userOf(seat)));
    if (line == result.getResultRanks().end()) continue;
    const ResultRankVO& rank = **line;
    int64_t money = int64_t{rank.getScoreTotal()} * room_->base_point;
    if (seat == Player) money = std::max(money - room_->cost, -player_->beans);
    item.set_rank(rank.getRank());
    item.set_score_group(rank.getScoreGroup());
    item.set_score_point(rank.getScorePoint());
    item.set_score_burn(rank.getScoreBurn());
    item.set_score_stifle(rank.getScoreStifled());
    item.set_score_chg(rank.getScoreTotal());
    item.set_money_chg(money);
    item.set_money_roomcost_chg(-room_->cost);
    item.set_deserve_money(money);
    item.set_game_chg(1);
    item.set_win_chg(rank.getScoreTotal() > 0);
    item.set_loss_chg(rank.getScoreTotal() < 0);
    item.set_draw_chg(rank.getScoreTotal() == 0);
    for (int card : model_->getDeck(seat)) item.add_left_cards(card);
    if (seat != Player) continue;
    change = money;
    item.set_is_bust(player_->beans + money <= 0);
    player_->beans += money;
    player_->figures["score"] += rank.getScoreTotal();
    ++player_->figures["game"];
    ++player_->figures[rank.getScoreTotal() > 0 ? "win" : rank.getScoreTotal() < 0 ? "loss" : "draw"];
  }
  if (!world_.accounts.save(*player_)) engine::log::error("the result of a hand is not kept");

  const bool seriesGoesOn = logic_->getState().series.cnt_game > 0;
  if (seriesGoesOn) {
    NTFTemporaryResult interim;
    *interim.mutable_result_list() = std::move(items);
    interim.set_countdown(SeriesPauseSeconds);
    interim.set_has_top3_tribute(1);
    interim.set_has_double_kill(1);
    game_.send(interim);
  } else {
    NTFResult settled;
    *settled.mutable_result_list() = std::move(items);
    settled.set_has_top3_tribute(1);
    settled.set_has_double_kill(1);
    game_.send(settled);
    NTFTableEvent ended;
    *ended.add_event_list() = event(Event::GameEnd, player_->id, Player);
    game_.send(ended);
  }
  NTFMoneyChange money;
  money.set_user_id(static_cast<int64_t>(player_->id));
  money.set_money_chg(static_cast<int32_t>(change));
  money.set_curr_money(player_->beans);
  game_.send(money);

  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  if (seriesGoesOn) {
    engine::scheduler().scheduleOnce(this, "next hand", SeriesPauseSeconds, [this](float) { startHand(); });
  } else {
    playing_ = false;
    awaiting_ = Awaiting::Ready;
  }
}

// A player who comes back to a hand in play is shown the whole board, and asked again what he was asked.
void Table::rejoin(Account& player) {
  ACKRejoinGame answer;
  constexpr int NothingToRejoin = 4;
  if (!playing_ || !logic_ || player_ != &player) {
    answer.set_result_id(NothingToRejoin);
    return game_.send(answer);
  }
  game_.send(answer);
  sendSeating();
  const OfflineGameState& state = logic_->getState();
  NTFBoardInfo board;
  for (int seat : AllSeats) {
    BoardInfoItem& item = *board.add_info_item();
    item.set_user_id(static_cast<int64_t>(userOf(seat)));
    item.set_remain_cnt(model_->getRemainCount(seat));
    const int place = state.rank_out[seat] != Unset ? state.rank_out[seat] : state.rank_last[seat];
    item.set_rank(place == Unset ? 0 : place);
    item.set_play_state(seat == Player && takenOver_);
    const QVOFFLINEOPTION& done = state.record_option[seat];
    const bool played = done.option_type == PlayOption::Play && !done.card_id.empty();
    item.set_option_state(played                                 ? BoardPlayed
                          : done.option_type == PlayOption::Pass ? BoardPassed
                          : done.option_type == PlayOption::Give ? BoardGaveWay
                                                                 : 0);
    if (played) {
      for (int card : done.card_id) item.add_card_id(card);
    }
    item.set_state_revolt(1);
    item.set_state_declare(1);
    item.set_state_point(0);
    item.set_cnt_burn_succ(0);
    item.set_cnt_be_burned(0);
    item.set_cnt_stifle_succ(0);
    item.set_cnt_be_stifled(0);
    item.set_curr_money(seat == Player ? player_->beans : ComputerBeans);
  }
  if (isSeat(state.played_id)) board.set_last_user_id(static_cast<int64_t>(userOf(state.played_id)));
  for (int card : model_->getDeck(Player)) board.add_remain_card_id(card);
  board.set_game_type(room_->playtype);
  game_.send(board);
  if (question_) ask(*question_);
}

// A client that never says that its animation is over does not hold the hand up for long.
void Table::awaitAnimation(Awaiting what) {
  awaiting_ = what;
  engine::scheduler().scheduleOnce(this, "animation", AnimationSeconds,
                                   [this, what](float) { what == Awaiting::DealEnd ? dealShown() : purchaseShown(); });
}

void Table::dealShown() {
  if (awaiting_ != Awaiting::DealEnd) return;
  awaiting_ = Awaiting::Nothing;
  engine::scheduler().unschedule(this, "animation");
  dispatchEvent("SHOW_DEAL_ANIM_FINISH");
}

void Table::purchaseShown() {
  if (awaiting_ != Awaiting::BuyEnd) return;
  awaiting_ = Awaiting::Nothing;
  engine::scheduler().unschedule(this, "animation");
  sendHand();
  dispatchEvent("EVT_BUY_ANIM_END");
}

// The cards arrive marked as the rules mark them, so after a purchase or a tribute the player's hand is sent whole.
void Table::sendHand() {
  if (!model_) return;
  NTFResetCards hand;
  hand.set_code_id(0);
  for (int card : model_->getDeck(Player)) hand.add_card_id(card);
  game_.send(hand);
}

void Table::sendToken(const std::vector<uint64_t>& users, int type, int seconds) {
  NTFToken token;
  for (uint64_t user : users) token.add_user_id(static_cast<int64_t>(user));
  token.set_token_type(type);
  token.set_token_seq(tokenSeq_);
  token.set_time(seconds);
  game_.send(token);
}

// The player's questions, each with a token of its own, and his time to answer.
void Table::ask(const Question& question) {
  question_ = question;
  ++tokenSeq_;
  const int type = wireToken(question, playerLeads());
  if (question.debt) {
    NTFTributeBackDebt debt;
    debt.set_from_id(static_cast<int64_t>(player_->id));
    debt.set_to_id(static_cast<int64_t>(userOf(question.debt->seat_to)));
    debt.set_need_num(question.debt->count);
    debt.set_token_seq(tokenSeq_);
    debt.set_time(seconds(question));
    game_.send(debt);
  }
  if (type == Token::BurnOffered) {
    // After a give, a seat that may not burn is only shown the pass; this comes as a list of its own.
    constexpr int MayNotBurn = 1;
    NTFGiveBurnCards offered;
    GiveBurnItem& item = *offered.add_burn_list();
    item.set_user_id(static_cast<int64_t>(player_->id));
    item.set_burnable(MayNotBurn);
    offered.set_time(seconds(question));
    game_.send(offered);
  } else {
    sendToken({player_->id}, type, seconds(question));
  }
  engine::scheduler().scheduleOnce(this, "answer",
                                   takenOver_ ? TakenOverSeconds : static_cast<float>(seconds(question)),
                                   [this](float) { answerForPlayer(); });
}

int Table::seconds(const Question& question) const {
  if (question.debt) return std::max(1, room_->diangong_time);
  if (question.decision) return std::max(1, room_->geming_time);
  return std::max(1,
                  wireToken(question, playerLeads()) == Token::Lead ? room_->handcards_time : room_->followcards_time);
}

bool Table::playerLeads() const {
  const int leader = logic_ ? logic_->getState().played_id : Unset;
  return leader == Unset || leader == Player;
}

bool Table::acceptsSeq(int seq) const { return question_ && (seq == tokenSeq_ || seq == AnySeq); }

bool Table::answerPlay(const Cards& cards) {
  if (!question_ || !question_->isPlay() || cards.empty()) return false;
  Cards held = model_->getDeck(Player);
  for (int card : cards) {
    const auto found = std::ranges::find(held, card);
    if (found == held.end()) return false;
    held.erase(found);
  }
  const QVCARDPATTERN toBeat = playerLeads() ? RuleCardPattern::getPatternClear() : logic_->getState().round_max;
  if (RuleCardsPlay::isPlayable(cards, model_->getSameCount(Player), toBeat) != PlayCheck::Playable) return false;
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  seat_->reply("OPT_PLAY", engine::RefPtr<PlayVO>(PlayVO::create(Player, cards)));
  return true;
}

bool Table::answerDecline(int option) {
  if (!question_ || !question_->isPlay() || std::ranges::find(question_->options, option) == question_->options.end()) {
    return false;
  }
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  seat_->reply(option == PlayOption::Give ? "OPT_GIVE" : "OPT_PASS", option);
  return true;
}

bool Table::answerDecision(int tokenType, int result) {
  if (!question_ || !question_->decision || question_->decision->tokenType != tokenType) return false;
  const Decision& decision = *question_->decision;
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  if (decision.hasChoice()) {
    seat_->reply(decision.optEvent, refereeChoice(tokenType, result));
  } else {
    seat_->reply(decision.optEvent);
  }
  return true;
}

bool Table::answerTributeBack(const Cards& cards) {
  if (!question_ || !question_->debt || std::ssize(cards) != question_->debt->count) return false;
  Cards held = model_->getDeck(Player);
  for (int card : cards) {
    const auto found = std::ranges::find(held, card);
    if (found == held.end()) return false;
    held.erase(found);
  }
  const QVTRIBUTE debt = *question_->debt;
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  const QVCARDMOVE move{Player, debt.seat_to, cards, debt.count};
  dispatchEvent("SELECT_TRIBUTE_BACK", &move);
  return true;
}

// What the player's seat does when his time is up, or when he has let the server play for him.
void Table::answerForPlayer() {
  if (!question_) return;
  const Question question = *question_;
  if (question.decision) {
    return void(answerDecision(question.decision->tokenType, question.decision->timeOutChoice == Choice::Yes ? 0 : 1));
  }
  const Cards& hand = model_->getDeck(Player);
  if (question.debt) {
    Cards chosen = RuleTribute::getTributeAccepted(model_->getSameCount(question.debt->seat_to), hand,
                                                   question.debt->is_natural_point);
    for (int card : hand) {
      if (std::ranges::find(chosen, card) == chosen.end()) chosen.push_back(card);
    }
    chosen.resize(std::min<size_t>(chosen.size(), question.debt->count));
    if (!answerTributeBack(chosen)) question_.reset();
    return;
  }
  if (answerDecline(PlayOption::Pass)) return;
  const OfflineGameState& state = logic_->getState();
  const int point = model_->getPoint(Player);
  const bool pointNotOpened = point == PointState::Undecided || point == PointState::Natural;
  const IntelliPlay::Hints hints =
      playerLeads() ? IntelliPlay::getPlayPromptCardId(hand, pointNotOpened, false, RuleCardPattern::getPatternClear())
                    : IntelliPlay::getBeatPromptCardId(hand, state.round_max, false, pointNotOpened);
  for (const Cards& hint : hints) {
    if (answerPlay(hint)) return;
  }
  for (int card : hand) {
    if (answerPlay({card})) return;
  }
  engine::log::error("the player's seat has no play to make");
}

void Table::queue(std::function<void()> step) {
  static int steps = 0;
  engine::scheduler().scheduleOnce(this, "step" + std::to_string(++steps), 0, [step](float) { step(); });
}

}  // namespace server
