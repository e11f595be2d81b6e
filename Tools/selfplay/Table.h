#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/core/Ref.h"
#include "Tools/selfplay/Checks.h"
#include "models/offline/OfflineGameState.h"
#include "util/EventWrapper.h"

class OfflineLogic;
class OfflineModel;
class PlayVO;
class ResultVO;
class TokenVO;
struct QVTRIBUTE;

namespace selfplay {

// The hands played, and the faults found in them.
struct Tally {
  int hands = 0;
  int stuck = 0;
  int broken = 0;
  int illegal = 0;
};

// An offline table with nobody watching: it stands in for the views and for the player at seat 0, whose choices are
// random legal ones, props included, and checks the hand as it goes. Answers are queued and sent between frames of a
// simulated clock, never from inside an event.
class Table : public EventWrapper {
 public:
  Table(int playType, uint64_t seed);
  ~Table() override;

  // Plays until so many hands have ended, each with a result or as a fault.
  Tally play(int hands);

 private:
  // What the seat in turn held, and what its play has to beat, when it was offered the turn.
  struct Turn {
    int seat = Unset;
    Cards held;
    QVCARDPATTERN toBeat;
  };

  void retire();
  void open();
  void listen();
  void queue(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
  void runAnswers();
  void fault(int& counter, const std::string& what);
  // Ends a hand that cannot go on and deals the next.
  void abandonHand(int& counter, const std::string& what);
  void chooseProps();

  // What the views hear.
  void onDeal();
  void onTurn(int seat);
  void onStep(int step);
  void onCardPlayed(const PlayVO& play);
  void onToken(const TokenVO& token);
  void onTributeBack(const QVTRIBUTE& debt);
  void onResult(const ResultVO& result);

  // The player's seat.
  void answerLater(int asked, std::function<void()> answer);
  void answerPlay(const std::vector<int>& options);
  void answerTributeBack(QVTRIBUTE debt);
  void answerPropUse(int prop);
  Cards pickPlay() const;

  void checkCards();
  void checkSavedForm();
  // Once the referee waits, leaves the hand as a player who quits would, and comes back to it.
  void leaveLater();
  void leaveAndComeBack();
  void compareResumed(const OfflineGameState& resumed);

  const int playType_;
  std::unique_ptr<OfflineModel> model_;
  engine::RefPtr<OfflineLogic> logic_;
  std::deque<std::function<void()>> answers_;
  Tally tally_;

  // The hand, as the table sees it.
  ValueTally dealt_;
  ValueTally played_;
  bool handOpen_ = false;
  bool restoring_ = false;
  bool redrawn_ = false;  // The resumed hand has redrawn its table, and goes on at the next step.
  float handSeconds_ = 0;
  Turn turn_;
  int tokens_ = 0;  // The player's questions so far; an answer to an older one is dropped.
  bool asked_ = false;
  // The player has asked for the deck switch, and waits for it before answering anything else.
  bool switching_ = false;
  bool propUsed_ = false;
  bool exchanged_ = false;

  // The player's hand view: what it would let the player play.
  QVCARDPATTERN roundMax_;
  QVCARDPATTERN lastPlay_;
  bool burning_ = false;

  // A resume under way, and what it must come back to.
  bool leaving_ = false;
  std::optional<OfflineGameState> expected_;
  std::string expectedModel_;
  std::string settlement_;
};

}  // namespace selfplay
