#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "records/Turn.h"

// A decision offered to a seat; the payload of "SHOW_TOKEN".
class TokenVO : public engine::Ref {
 public:
  static TokenVO* create(int seat, int tokenType, std::vector<int> options, float delay, int count) {
    return engine::make<TokenVO>(seat, tokenType, std::move(options), delay, count);
  }
  TokenVO(int seat, int tokenType, std::vector<int> options, float delay, int count)
      : seat_(seat), tokenType_(tokenType), options_(std::move(options)), delay_(delay), count_(count) {}

  int getSeatID() const { return seat_; }
  // A TokenType.
  int getTokenType() const { return tokenType_; }
  // The PlayOptions of a play token; every other token lists just its own type.
  const std::vector<int>& getOptList() const { return options_; }
  // Seconds to decide; 0 for no clock.
  float getDelay() const { return delay_; }
  // The burn count of an online burn token.
  int getCount() const { return count_; }

 private:
  int seat_;
  int tokenType_;
  std::vector<int> options_;
  float delay_;
  int count_;
};
