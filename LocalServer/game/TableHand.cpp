// The hand as the referee tells it, put into the frames of the game channel, and its result booked.

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/game/HandFeats.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "LocalServer/state/GuessCards.h"
#include "LocalServer/web/routes/Relief.h"
#include "game/rules/hand/RuleRank.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/ResultRankVO.h"
#include "game/rules/values/ResultVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/Process.h"
#include "records/TableStatus.h"

namespace server {

using namespace wire;

namespace {

constexpr int SeriesPauseSeconds = 5;
// ResultItem.money_state of a loser who paid less than the hand cost him.
constexpr int MoneyCapped = 1;
// Longer than any animation of the deal or of a purchase.
constexpr float AnimationSeconds = 10;

}  // namespace

void Table::listenToReferee() {
  addEventListener("SHOW_DEAL_ANIM", [this] { onDeal(); });
  addEventListener("SHOW_CARD_MOVES", &Table::onCardMoves);
  addEventListener("SHOW_PROCESS", &Table::onStep);
  addEventListener("SHOW_CARD_PLAYED", &Table::onPlayed);
  addEventListener("SHOW_CARD_PASSED", [this](engine::Event* event) {
    NTFPassCards notice;
    notice.set_user_id(static_cast<int64_t>(userOf(event->asInt())));
    tell(notice);
  });
  addEventListener("SHOW_CARD_GIVED", [this](engine::Event* event) {
    NTFGiveCards notice;
    notice.set_user_id(static_cast<int64_t>(userOf(event->asInt())));
    tell(notice);
  });
  addEventListener("SHOW_STATUS_RANK", [this](engine::Event* event) {
    const RankVO* rank = event->payload<RankVO>();
    if (!rank) return;
    NTFRank notice;
    notice.set_user_id(static_cast<int64_t>(userOf(rank->getSeatID())));
    notice.set_rank(place(rank->getRank()));
    tell(notice);
  });
  addEventListener("SHOW_STATUS_REVOLTED",
                   [this](engine::Event* event) { sendDecision(event->asInt(), TokenType::Revolt, Yes); });
  addEventListener("SHOW_BURNING_SELECTED", [this](engine::Event* event) { onBurnBegins(event->asInt()); });
  addEventListener("HIDE_BEBURN_ANIMATION", [this] { onBurnEnds(); });
  addEventListener("SHOW_STATUS_COUNT", &Table::onStatusCount);
  addEventListener("SHOW_ANIMMUTUAL", [this](engine::Event* event) {
    const engine::ValueMap& effect = event->value().asMap();
    const int64_t from = static_cast<int64_t>(userOf(effect.at("fromid").asInt()));
    const int64_t to = static_cast<int64_t>(userOf(effect.at("toid").asInt()));
    if (effect.at("type").asInt() == MutualAnim::Stifle) {
      NTFStifle stifle;
      stifle.set_user_from_id(from);
      stifle.set_user_to_id(to);
      tell(stifle);
    } else if (effect.at("type").asInt() == MutualAnim::BrokenBurn) {
      // The seat that beat the burning play puts the burn out.
      NTFStatusBurn status;
      status.set_user_from_id(from);
      status.set_user_to_id(to);
      status.set_status_id(BurnStatus::PutOut);
      tell(status);
    }
  });
  addEventListener("SHOW_GAME_RESULT", &Table::onResult);
  // The referee calls a hand off that cannot go on; the next one is dealt at once.
  addEventListener("EVT_EXIT_OFFLINE", [this] {
    dealtAgain_ = true;
    tell(NTFAbortion());
    queue([this] { startHand(); });
  });
}

// The hand, as the referee tells it.
void Table::onDeal() {
  if (!playing_) return;
  tell(NTFGameInit());
  std::vector<uint64_t> everyone;
  for (int seat : AllSeats) everyone.push_back(userOf(seat));
  sendToken(everyone, Token::Deal, 0);
  NTFDealCards deal;
  for (int card : model_->getDeck(Player)) deal.add_card_id(card);
  deal.set_userid(static_cast<int64_t>(userOf(Player)));
  tell(deal);
  if (!std::exchange(dealtAgain_, false)) settleGuess();
  // The computers' hands, which only a recording of the hand shows.
  for (int seat : AllSeats) {
    if (seat == Player) continue;
    NTFDealCards hand;
    for (int card : model_->getDeck(seat)) hand.add_card_id(card);
    hand.set_userid(static_cast<int64_t>(userOf(seat)));
    game_.witness(hand);
  }
  awaitAnimation(Awaiting::DealEnd);
}

void Table::settleGuess() {
  if (watched_ || privy_ || !player_) return;
  const std::optional<guesscards::Settled> settled =
      guesscards::settleDeal(*player_, room_->playtype, model_->getDeck(Player));
  if (!settled) return;
  if (!world_.accounts.save(*player_)) engine::log::error("the guess on the cards is not kept");
  NTFGuessCards result;
  result.set_user_id(static_cast<int64_t>(player_->id));
  result.set_result_id(settled->won ? 1 : 0);
  result.set_num(settled->stake);
  GuessCardsItem& item = *result.mutable_item();
  item.set_type(settled->itemType);
  item.set_mul(settled->mul);
  item.set_guesscardtype(settled->guesscardtype);
  item.set_name(settled->itemName);
  tell(result);
  if (!settled->won) return;
  NTFMoneyChange money;
  money.set_user_id(static_cast<int64_t>(player_->id));
  money.set_money_chg(static_cast<int32_t>(settled->paid));
  money.set_curr_money(player_->beans);
  tell(money);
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
    tell(bought);
    awaitAnimation(Awaiting::BuyEnd);
    return;
  }
  if (moves->getType() == TributeKind::Back) {
    for (const QVCARDMOVE& move : moves->getMoves()) {
      NTFTributeBack back;
      back.set_from_id(static_cast<int64_t>(userOf(move.from)));
      back.set_to_id(static_cast<int64_t>(userOf(move.to)));
      for (int card : move.cards) back.add_card_id(card);
      tell(back);
    }
    sendHand();
    return;
  }
  const bool touchesPlayer = std::ranges::any_of(
      moves->getMoves(), [](const QVCARDMOVE& move) { return move.from == Player || move.to == Player; });
  if (touchesPlayer) sendHand();
  NTFTribute tribute;
  tribute.set_type(moves->getType());
  for (const QVCARDMOVE& move : moves->getMoves()) {
    TributeItem& item = *tribute.add_tribute_list();
    item.set_from_id(static_cast<int64_t>(userOf(move.from)));
    item.set_to_id(static_cast<int64_t>(userOf(move.to)));
    item.set_need_num(move.count);
    for (int card : move.cards) item.add_card_id(card);
  }
  tell(tribute);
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
  tell(notice);
  NTFRemainCount remaining;
  remaining.set_user_id(notice.user_id());
  remaining.set_count(model_->getRemainCount(play.getSeatID()));
  tell(remaining);
}

// The beans move by the team's and the seat's scores, at the room's base; the fee goes to the house. A hand within a
// series is followed by the next one after a count-down, with its tributes; the last one returns the player to his
// seat.
void Table::onResult(const ResultVO& result) {
  if (!player_ || !room_) return;
  if (escaped_) {
    question_.reset();
    engine::scheduler().unschedule(this, "answer");
    witnessResult(result);
    return queue([this] { endHandWithoutHim(); });
  }
  releaseStake();
  google::protobuf::RepeatedPtrField<ResultItem> items;
  int64_t change = 0;
  int playerPlace = 0;
  int playerScore = 0;
  bool playerWon = false;
  for (int seat : AllSeats) {
    const auto line =
        std::ranges::find_if(result.getResultRanks(), [seat](const auto& rank) { return rank->getSeatID() == seat; });
    ResultItem& item = *items.Add();
    item.set_user_id(static_cast<int64_t>(userOf(seat)));
    if (line == result.getResultRanks().end()) continue;
    const ResultRankVO& rank = **line;
    const int base = room_->base_point;
    const int64_t deserved = int64_t{rank.getScoreTotal()} * base;
    int64_t fee = 0;
    int64_t shortfall = 0;
    if (seat == Player && !watched_) {
      // The fee is taken first. A player who cannot pay the rest goes broke and pays down to 0; what he could not pay
      // is taken off his team line, so that his row adds up to what his beans did.
      fee = std::min<int64_t>(room_->cost, player_->beans);
      shortfall = std::max<int64_t>(0, -deserved - (player_->beans - fee));
      if (fee < room_->cost || shortfall > 0) item.set_money_state(MoneyCapped);
      item.set_money_roomcost_chg(static_cast<int32_t>(-fee));
    }
    const int64_t money = deserved + shortfall - fee;
    fillScores(item, rank, seat);
    item.set_money_group_chg(static_cast<int32_t>(int64_t{rank.getScoreGroup()} * base + shortfall));
    item.set_money_chg(money);
    if (seat != Player || watched_) continue;
    change = money;
    playerPlace = place(rank.getRank());
    playerScore = rank.getScoreTotal();
    playerWon = item.win_chg() > 0;
    item.set_is_bust(player_->beans + money <= 0);
    player_->beans += money;
    player_->figures["score"] += rank.getScoreTotal();
    ++player_->figures["game"];
    ++player_->figures[item.win_chg() ? "win" : item.loss_chg() ? "lose" : "draw"];
    countFeats(player_->figures, *model_, Player);
  }
  if (privy_) {
    settlePrivyHand(items, change);
    countPrivyHand();
  }
  if (!watched_) {
    if (!world_.accounts.save(*player_)) engine::log::error("the result of a hand is not kept");
    world_.handFinished(*player_, {.room = *room_,
                                   .place = playerPlace,
                                   .score = playerScore,
                                   .won = playerWon,
                                   .beans = change,
                                   .privyType = privy_ ? privy_->kind : 0,
                                   .scoring = privy_ ? privy_->scoring : 0});
  }

  // The beans come before the result, which the client reads them for: a player left broke is offered a pack.
  NTFMoneyChange money;
  money.set_user_id(static_cast<int64_t>(player_->id));
  money.set_money_chg(static_cast<int32_t>(change));
  money.set_curr_money(player_->beans);
  tell(money);

  const bool seriesGoesOn = logic_->getState().series.cnt_game > 0;
  // The tip of a top-three hand is for rooms with tributes; the wire's 0 means a double kill.
  const int top3 = room_->tribute && result.getTop3Tribute() ? 1 : 0;
  const int doubleKill = result.getHasDoubleKill() ? 0 : 1;
  if (seriesGoesOn) {
    NTFTemporaryResult interim;
    *interim.mutable_result_list() = std::move(items);
    interim.set_countdown(SeriesPauseSeconds);
    interim.set_has_top3_tribute(top3);
    interim.set_has_double_kill(doubleKill);
    tell(interim);
  } else {
    NTFResult settled;
    *settled.mutable_result_list() = std::move(items);
    settled.set_has_top3_tribute(top3);
    settled.set_has_double_kill(doubleKill);
    tell(settled);
    NTFTableEvent ended;
    *ended.add_event_list() = event(TableEvent::GameEnd, player_->id, wireSeat(Player));
    tell(ended);
  }
  if (!watched_ && !privy_) giveRelief();
  question_.reset();
  engine::scheduler().unschedule(this, "answer");
  // A hand that he lost or left is his last of the series.
  if (lost_ || absent_) {
    if (privy_) endPrivyHand();
    return queue([this] { endHandWithoutHim(); });
  }
  if (seriesGoesOn) {
    // A player who went in the pause is not dealt the next hand of the series.
    engine::scheduler().scheduleOnce(this, "next hand", SeriesPauseSeconds,
                                     [this](float) { absent_ ? endHandWithoutHim() : startHand(); });
  } else {
    playing_ = false;
    awaiting_ = Awaiting::Ready;
    if (privy_) endPrivyHand();
  }
}

void Table::giveRelief() {
  if (!relief::isBroke(*player_)) return;
  relief::noteBust(*player_);
  const std::optional<relief::Grant> given = relief::grant(*player_);
  if (!world_.accounts.save(*player_)) engine::log::error("a relief is not kept");
  if (!given) return;
  NTFMoneyChange money;
  money.set_user_id(static_cast<int64_t>(player_->id));
  money.set_money_chg(static_cast<int32_t>(given->beans));
  money.set_curr_money(player_->beans);
  tell(money);
  NTFFreeCharge notice;
  notice.set_user_id(static_cast<int64_t>(player_->id));
  notice.set_money_chg(static_cast<int32_t>(given->beans));
  notice.set_count_th(given->times);
  notice.set_count_all(given->timesPerDay);
  tell(notice);
}

// What a line of the result says apart from the beans that the player paid.
void Table::fillScores(ResultItem& item, const ResultRankVO& rank, int seat) const {
  const int base = room_->base_point;
  item.set_rank(place(rank.getRank()));
  item.set_score_group(rank.getScoreGroup());
  item.set_score_point(rank.getScorePoint());
  item.set_score_burn(rank.getScoreBurn());
  item.set_score_stifle(rank.getScoreStifled());
  item.set_score_chg(rank.getScoreTotal());
  item.set_money_group_chg(rank.getScoreGroup() * base);
  item.set_money_point_chg(rank.getScorePoint() * base);
  item.set_money_burn_chg(rank.getScoreBurn() * base);
  item.set_money_stifle_chg(rank.getScoreStifled() * base);
  item.set_money_chg(int64_t{rank.getScoreTotal()} * base);
  item.set_deserve_money(int64_t{rank.getScoreTotal()} * base);
  item.set_game_chg(1);
  // As the player's settlement titles it: his team's result, and its mirror for the other team.
  const int ours = RuleRank::teamResult(Player, model_->getRank());
  const int outcome = seat % 2 == Player % 2 ? ours : TeamResult::mirrored(ours);
  item.set_win_chg(outcome == TeamResult::Won || outcome == TeamResult::WonTop3);
  item.set_loss_chg(outcome == TeamResult::Lost || outcome == TeamResult::LostToTop3);
  item.set_draw_chg(outcome == TeamResult::Draw);
  for (int card : model_->getDeck(seat)) item.add_left_cards(card);
}

// The result of a hand that the player escaped from, as he would have seen it had he stayed; nothing is booked.
void Table::witnessResult(const ResultVO& result) {
  NTFResult settled;
  for (int seat : AllSeats) {
    ResultItem& item = *settled.add_result_list();
    item.set_user_id(static_cast<int64_t>(userOf(seat)));
    const auto line =
        std::ranges::find_if(result.getResultRanks(), [seat](const auto& rank) { return rank->getSeatID() == seat; });
    if (line != result.getResultRanks().end()) fillScores(item, **line, seat);
  }
  settled.set_has_top3_tribute(room_->tribute && result.getTop3Tribute() ? 1 : 0);
  settled.set_has_double_kill(result.getHasDoubleKill() ? 0 : 1);
  game_.witness(settled);
}

// A client that never says that its animation is over does not hold the hand up for long.
void Table::awaitAnimation(Awaiting what) {
  awaiting_ = what;
  engine::scheduler().scheduleOnce(this, "animation", isAway() || absent_ ? 0 : AnimationSeconds,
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
  tell(hand);
}

void Table::sendToken(const std::vector<uint64_t>& users, int type, int seconds) {
  NTFToken token;
  for (uint64_t user : users) token.add_user_id(static_cast<int64_t>(user));
  token.set_token_type(type);
  token.set_token_seq(tokenSeq_);
  token.set_time(seconds);
  tell(token);
  lastToken_ = Asked{.type = type, .seconds = seconds, .users = users};
}

}  // namespace server
