#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/Card.h"

class RuleEngine;

namespace server {

inline constexpr int DDZSeatCount = 3;
inline constexpr int DDZHandSize = 17;
inline constexpr int DDZHighestBid = 3;

// What a result calls its hand.
namespace DDZResultType {
inline constexpr int Ordinary = 1;
inline constexpr int LordSpring = 2;     // The farmers never played a card.
inline constexpr int FarmersSpring = 3;  // The landlord played only his first lead.
}  // namespace DDZResultType

// One seat's move of the round: cards, or none for a pass.
struct DDZMove {
  int seat = 0;
  Cards cards;
  int pattern = 0;
};

// One deal of Dou Di Zhu among three seats, from the bids to the scores: whose turn it is, what he may do, and what
// each move changes. It knows no clock and no connection; the table asks it before it tells anybody of a move.
class DDZHand {
 public:
  enum class Phase { Bidding, Playing, Over, Abandoned };

  // Seventeen cards each and three at the bottom, from a deck shuffled by the engine's random source. On the last deal
  // of a run without a bid, the first bidder is appointed landlord when nobody bids again.
  static DDZHand deal(int firstBidder, bool lastDeal);
  DDZHand(std::array<Cards, DDZSeatCount> hands, Cards bottom, int firstBidder, bool lastDeal);

  static const RuleEngine& rules();
  // A full deck of 54 card ids, in no particular order.
  static Cards deck();

  Phase phase() const { return phase_; }
  int turn() const { return turn_; }
  const Cards& cards(int seat) const { return hands_.at(static_cast<size_t>(seat)); }
  const Cards& bottom() const { return bottom_; }
  int firstBidder() const { return firstBidder_; }
  // -1 until the bids settle it.
  int lord() const { return lord_; }
  int multiple() const { return multiple_; }
  int highestBid() const { return highestBid_; }
  // Made landlord with nobody's bid.
  bool appointed() const { return appointed_; }

  // 0 passes; a bid must beat the highest one, up to 3, which ends the bidding.
  bool acceptsBid(int seat, int score) const;
  void bid(int seat, int score);

  // The turn's seat starts a round: any play of a pattern, and no pass.
  bool leads() const { return phase_ == Phase::Playing && !toBeat_; }
  // The landlord's first play of the hand.
  bool firstLead() const { return leads() && plays_[static_cast<size_t>(lord_)] == 0 && round_.empty(); }
  // The play that the turn must beat; none on a lead.
  const std::optional<DDZMove>& toBeat() const { return toBeat_; }
  // The moves since the round's lead, in playing order.
  const std::vector<DDZMove>& round() const { return round_; }
  // Cards out of the seat's hand that make a pattern and beat the play to beat; none for a pass, which a lead may not
  // be.
  bool accepts(int seat, const Cards& cards) const;
  // Only what accepts() allows. A bomb or the rocket doubles the multiple.
  void play(int seat, const Cards& cards);

  // Once over: the seat that went out first, the kind of end, and each seat's points, which sum to 0: the base times
  // the multiple for each farmer, twice that for the landlord.
  int winner() const { return winner_; }
  int resultType() const;
  std::array<int, DDZSeatCount> scores(int base) const;

 private:
  void nextTurn() { turn_ = (turn_ + 1) % DDZSeatCount; }
  void settleBids();
  void end(int seat);

  std::array<Cards, DDZSeatCount> hands_;
  Cards bottom_;
  Phase phase_ = Phase::Bidding;
  int firstBidder_ = 0;
  bool lastDeal_ = false;
  int turn_ = 0;
  int bids_ = 0;
  int highestBid_ = 0;
  int highestBidder_ = -1;
  int lord_ = -1;
  bool appointed_ = false;
  int multiple_ = 1;
  std::optional<DDZMove> toBeat_;
  std::vector<DDZMove> round_;
  std::array<int, DDZSeatCount> plays_{};  // Plays with cards, by seat.
  int winner_ = -1;
};

}  // namespace server
