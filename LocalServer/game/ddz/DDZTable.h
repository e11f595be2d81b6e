#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Engine/core/Ref.h"
#include "LocalServer/game/ddz/DDZHand.h"
#include "LocalServer/state/World.h"

namespace server {

// Who sits at a seat of a Dou Di Zhu table. At most one seat is the player's, who plays it over the game connection;
// computers play the others.
struct DDZSitter {
  uint64_t user = 0;  // Below 2^31: the client reads a larger id as nobody's.
  bool player = false;
  std::string nick;
  int face = 1;
  int64_t beans = 0;
};

// A hand that has ended, as a competition books it.
struct DDZHandOver {
  int number = 0;  // Of the hands dealt at this table, from 1; a deal that nobody bid for counts none.
  std::array<uint64_t, DDZSeatCount> users{};
  std::array<int, DDZSeatCount> scores{};  // Sum to 0.
  int lordSeat = -1;
  int multiple = 1;
  int type = DDZResultType::Ordinary;
};

// A Dou Di Zhu table for three: it deals when asked, runs the bids and the plays against the clock, has the computers
// answer by the rule engine's prompts, tells the player at it what happens in the frames of the Dou Di Zhu channel,
// and reports each hand's scores. A table with nobody at it plays at the pace of people, so that a competition's
// other tables take as long as the player's.
class DDZTable : public engine::Ref {
 public:
  using HandListener = std::function<void(DDZTable&, const DDZHandOver&)>;

  struct Setup {
    std::array<DDZSitter, DDZSeatCount> seats;
    int baseScore = 1;
    int tableId = 0;
    // Called when a hand ends, after its result has gone out; it may start the next hand or close the table.
    HandListener onHandOver;
  };

  static DDZTable* create(World& world, Setup setup) { return engine::make<DDZTable>(world, std::move(setup)); }
  DDZTable(World& world, Setup setup);
  ~DDZTable() override;

  // Tells the player who sits where, then deals a new hand with the next first bidder.
  void startHand();
  // Stops the clock; the hand in play, if any, is forgotten.
  void close();

  const Setup& setup() const { return setup_; }
  bool inHand() const { return hand_.has_value(); }
  int playerSeat() const;
  bool takenOver() const { return takenOver_; }
  // For a player who comes back: who sits where, then the hand in play as it stands.
  void sendSeats() const;
  void sendBoard();

  // The player's Dou Di Zhu requests, by inner id, and his asking to be played for (or not).
  void onRequest(int msgId, const std::string& body);
  void onTakeOver(bool takeOver);

  // How long a turn waits, and how long the computers think.
  static constexpr int BidSeconds = 15;
  static constexpr int PlaySeconds = 20;
  static constexpr float DealSeconds = 12;      // For the player's deal to be shown.
  static constexpr float ThinkSeconds = 1.0f;   // A computer beside the player, or the player taken over.
  static constexpr float PeopleSeconds = 2.5f;  // Anybody at a table that nobody watches.
  static constexpr int TimeOutsToTakeOver = 2;

 private:
  void deal();
  void beginBids();
  void settleLord();
  void nextTurn();
  void ask();
  void answerFor(int seat);
  void onTimedOut();
  void bid(int seat, int score);
  void play(int seat, const Cards& cards);
  void finish();
  void sendToken(int type, int seconds);
  // The token's type as the wire numbers it.
  int tokenType() const;
  int turnSeconds() const;
  float thinkSeconds() const;
  bool playerTurn() const;
  bool watched() const { return playerSeat() >= 0; }
  uint64_t userAt(int seat) const { return setup_.seats.at(static_cast<size_t>(seat)).user; }
  void setTakenOver(bool takenOver);
  void answerRejoin();
  template <class Message>
  void tell(int msgId, const Message& message) const;
  void acknowledge(int msgId) const;

  World& world_;
  Setup setup_;
  std::optional<DDZHand> hand_;
  int hands_ = 0;
  int firstBidder_ = 0;
  int unbidDeals_ = 0;  // In a row.
  bool dealShown_ = false;
  bool takenOver_ = false;
  int timeOuts_ = 0;
  double turnEnds_ = 0;  // On the scheduler's clock, for the board's token time.
};

}  // namespace server
