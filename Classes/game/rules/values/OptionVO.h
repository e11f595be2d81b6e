#pragma once

#include <variant>

#include "Engine/core/Ref.h"
#include "game/rules/values/PlayVO.h"

// A seat's answer; the payload of the NET_ and OPT_ events.
class OptionVO : public engine::Ref {
 public:
  // Nothing, a choice code or a play.
  using Data = std::variant<std::monostate, int, engine::RefPtr<PlayVO>>;

  static OptionVO* create(int seat, Data data = {}) { return engine::make<OptionVO>(seat, std::move(data)); }
  OptionVO(int seat, Data data) : seat_(seat), data_(std::move(data)) {}

  int getSeatID() const { return seat_; }
  const Data& getData() const { return data_; }
  // Unset when the answer is no choice.
  int getChoice() const {
    const int* choice = std::get_if<int>(&data_);
    return choice ? *choice : Unset;
  }
  // Null when the answer is no play.
  PlayVO* getPlay() const {
    const auto* play = std::get_if<engine::RefPtr<PlayVO>>(&data_);
    return play ? play->get() : nullptr;
  }

 private:
  int seat_;
  Data data_;
};
