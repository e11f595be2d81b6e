/*
 * Carries a deal through its phases: the bids either abandon it or name a landlord, who takes the
 * bottom cards and leads, and play then goes round until a hand is empty. bid() and play() first
 * put a move to acceptsBid() and accepts() and drop a refused one without a word, so a caller that
 * must know asks beforehand. The multiple starts at the winning bid and doubles on the way, and
 * scores() turns it into points once the deal is over.
 */
#include "LocalServer/game/ddz/DDZHand.h"

#include <algorithm>
#include <set>

#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"
#include "Engine/core/Random.h"

namespace server {
namespace {

constexpr int Suits = 4;
constexpr int PlainValues = 13;  // "3" to "2".
constexpr int SmallJokerId = 135;
constexpr int BigJokerId = 146;

bool doubles(int pattern) { return pattern == DDZPattern::Bomb || pattern == DDZPattern::Rocket; }

}  // namespace

const RuleEngine& DDZHand::rules() {
  static const engine::RefPtr<RuleEngine> engine = RuleEngine::create();
  return *engine;
}

Cards DDZHand::deck() {
  Cards cards;
  // Plain ids run from 1 (value 0, suit 1) to 124 (value 12, suit 4), 52 in all, so the two joker
  // ids above them cannot clash.
  for (int value = 0; value < PlainValues; ++value) {
    for (int suit = 1; suit <= Suits; ++suit) cards.push_back(value * 10 + suit);
  }
  cards.push_back(SmallJokerId);
  cards.push_back(BigJokerId);
  return cards;
}

DDZHand DDZHand::deal(int firstBidder, bool lastDeal) {
  Cards cards = deck();
  engine::random::shuffle(cards);
  std::array<Cards, DDZSeatCount> hands;
  for (size_t seat = 0; seat < hands.size(); ++seat) {
    // Seat 1, for example, gets the cards at 17 to 33; the three hands use up 51 and leave three
    // for the bottom.
    hands[seat].assign(cards.begin() + static_cast<long>(seat) * DDZHandSize,
                       cards.begin() + static_cast<long>(seat + 1) * DDZHandSize);
  }
  Cards bottom(cards.begin() + DDZSeatCount * DDZHandSize, cards.end());
  return DDZHand(std::move(hands), std::move(bottom), firstBidder, lastDeal);
}

DDZHand::DDZHand(std::array<Cards, DDZSeatCount> hands, Cards bottom, int firstBidder, bool lastDeal)
    : hands_(std::move(hands)),
      bottom_(std::move(bottom)),
      firstBidder_(firstBidder),
      lastDeal_(lastDeal),
      turn_(firstBidder) {
  // Hands stay in descending order, so that back() is the lowest card, which ddz_computer relies
  // on when a player's time runs out.
  for (Cards& hand : hands_) std::ranges::sort(hand, ddz::compareDesc);
  std::ranges::sort(bottom_, ddz::compareDesc);
}

bool DDZHand::acceptsBid(int seat, int score) const {
  if (phase_ != Phase::Bidding || seat != turn_) return false;
  return score == 0 || (score > highestBid_ && score <= DDZHighestBid);
}

void DDZHand::bid(int seat, int score) {
  if (!acceptsBid(seat, score)) return;
  ++bids_;
  if (score > 0) {
    highestBid_ = score;
    highestBidder_ = seat;
  }
  // Each accepted bid or pass moves the turn on, so three of them mean that every seat has spoken
  // once.
  if (score == DDZHighestBid || bids_ == DDZSeatCount) return settleBids();
  nextTurn();
}

void DDZHand::settleBids() {
  // An abandoned deal keeps lord_ at -1 and its bottom cards undealt.
  if (highestBidder_ < 0 && !lastDeal_) {
    phase_ = Phase::Abandoned;
    return;
  }
  appointed_ = highestBidder_ < 0;
  lord_ = appointed_ ? firstBidder_ : highestBidder_;
  multiple_ = appointed_ ? 1 : highestBid_;
  Cards& hand = hands_[static_cast<size_t>(lord_)];
  hand.insert(hand.end(), bottom_.begin(), bottom_.end());
  std::ranges::sort(hand, ddz::compareDesc);
  phase_ = Phase::Playing;
  turn_ = lord_;
}

bool DDZHand::accepts(int seat, const Cards& cards) const {
  if (phase_ != Phase::Playing || seat != turn_) return false;
  if (cards.empty()) return !leads();
  const Cards& hand = hands_[static_cast<size_t>(seat)];
  // The search below would find the same card twice, so a card named twice has to be caught here
  // or it could pass for a pair.
  const std::set<int> distinct(cards.begin(), cards.end());
  if (distinct.size() != cards.size()) return false;
  for (const int card : cards) {
    if (std::ranges::find(hand, card) == hand.end()) return false;
  }
  const int pattern = rules().matchPattern(cards);
  if (pattern == DDZPattern::None) return false;
  // In this phase leads() is false only when toBeat_ is set, so reading it here is sound.
  return leads() || rules().compareCards(toBeat_->cards, cards, toBeat_->pattern);
}

void DDZHand::play(int seat, const Cards& cards) {
  if (!accepts(seat, cards)) return;
  const int pattern = rules().matchPattern(cards);
  round_.push_back({seat, cards, pattern});
  if (!cards.empty()) {
    Cards& hand = hands_[static_cast<size_t>(seat)];
    std::erase_if(hand, [&cards](int card) { return std::ranges::find(cards, card) != cards.end(); });
    ++plays_[static_cast<size_t>(seat)];
    toBeat_ = round_.back();
    if (doubles(pattern)) multiple_ *= 2;
    // The turn stays with the winner, and the round keeps its last play.
    if (hand.empty()) return end(seat);
  }
  nextTurn();
  // Two passes after a play give its player the lead.
  if (toBeat_ && toBeat_->seat == turn_) {
    // If seat 0 plays and seats 1 and 2 pass, the turn is back at 0, who may now lead any pattern.
    toBeat_.reset();
    round_.clear();
  }
}

void DDZHand::end(int seat) {
  winner_ = seat;
  // The phase has to change before resultType() is asked, since until then it answers Ordinary and
  // a spring would not double.
  phase_ = Phase::Over;
  if (resultType() != DDZResultType::Ordinary) multiple_ *= 2;
}

int DDZHand::resultType() const {
  if (phase_ != Phase::Over) return DDZResultType::Ordinary;
  int farmersPlays = 0;
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    if (seat != lord_) farmersPlays += plays_[static_cast<size_t>(seat)];
  }
  if (winner_ == lord_ && farmersPlays == 0) return DDZResultType::LordSpring;
  if (winner_ != lord_ && plays_[static_cast<size_t>(lord_)] == 1) return DDZResultType::FarmersSpring;
  return DDZResultType::Ordinary;
}

std::array<int, DDZSeatCount> DDZHand::scores(int base) const {
  std::array<int, DDZSeatCount> scores{};
  if (phase_ != Phase::Over) return scores;
  // A bid of 2 and one bomb make a multiple of 4. With a base of 10 the stake is 40, and a winning
  // landlord gets 80 while each farmer loses 40.
  const int stake = base * multiple_;
  const int lordWins = winner_ == lord_ ? 1 : -1;
  for (int seat = 0; seat < DDZSeatCount; ++seat) {
    scores[static_cast<size_t>(seat)] = seat == lord_ ? 2 * stake * lordWins : -stake * lordWins;
  }
  return scores;
}

}  // namespace server
