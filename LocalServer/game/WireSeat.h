#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/rules/actors/AIGamer.h"
#include "game/rules/actors/HumanGamer.h"
#include "records/Turn.h"

namespace server {

// What the referee asks of the player's seat.
struct Question {
  const Decision* decision = nullptr;  // Else a play, or a tribute to return.
  std::vector<int> options;            // The PlayOptions of a play.
  std::optional<QVTRIBUTE> debt;
  float seconds = 0;

  bool isPlay() const { return !decision && !debt; }
};

// The player's seat at a hosted table. It puts the referee's questions to whoever hosts the table, and passes on the
// answers that the host has checked.
class WireSeat : public HumanGamer {
 public:
  static WireSeat* create(std::function<void(const Question&)> ask) { return engine::make<WireSeat>(std::move(ask)); }
  explicit WireSeat(std::function<void(const Question&)> ask) : HumanGamer(0, true), ask_(std::move(ask)) {}

  void optPlay(float seconds, const std::vector<int>& options) override;
  void optTributeBack(float seconds, QVTRIBUTE tribute) override { ask_({.debt = tribute, .seconds = seconds}); }

  // The answer to the latest question, with the OPT_ event of its kind.
  void reply(const char* event, OptionVO::Data data = {}) { answerWith(event, std::move(data)); }

 private:
  void playLastSet() { answerWith("OPT_PLAY", engine::RefPtr<PlayVO>(PlayVO::create(seat_, cards_))); }
  void offer(const Decision& decision, float seconds) override { ask_({.decision = &decision, .seconds = seconds}); }

  std::function<void(const Question&)> ask_;
};

// A computer seat at a hosted table. It thinks as it does offline, but first lets the host know what it is asked, so
// that the client sees the question put to it as to anyone at a real table.
class WireComputer : public AIGamer {
 public:
  // The seat and the TokenType of its question.
  using Asked = std::function<void(int seat, int tokenType)>;
  static WireComputer* create(int seat, Asked asked) { return engine::make<WireComputer>(seat, std::move(asked)); }
  WireComputer(int seat, Asked asked) : AIGamer(seat, false), asked_(std::move(asked)) {}

  void optBuyValue4(float seconds) override {
    asked_(seat_, TokenType::BuyValue4);
    AIGamer::optBuyValue4(seconds);
  }
  void optRevolt(float seconds) override {
    asked_(seat_, TokenType::Revolt);
    AIGamer::optRevolt(seconds);
  }
  void optWantDoor(float seconds) override {
    asked_(seat_, TokenType::WantDoor);
    AIGamer::optWantDoor(seconds);
  }
  void optDeclare(float seconds) override {
    asked_(seat_, TokenType::Declare);
    AIGamer::optDeclare(seconds);
  }

 private:
  Asked asked_;
};

}  // namespace server
