#pragma once

#include <vector>

#include "Engine/core/Ref.h"
#include "records/Card.h"
#include "records/Tribute.h"

// Cards that change hands in a purchase or a tribute; the payload of "SHOW_CARD_MOVES".
class CardMoveVO : public engine::Ref {
 public:
  static CardMoveVO* create(std::vector<QVCARDMOVE> moves, int type) {
    return engine::make<CardMoveVO>(std::move(moves), type);
  }
  CardMoveVO(std::vector<QVCARDMOVE> moves, int type) : moves_(std::move(moves)), type_(type) {}

  const std::vector<QVCARDMOVE>& getMoves() const { return moves_; }
  // A TributeKind.
  int getType() const { return type_; }

 private:
  std::vector<QVCARDMOVE> moves_;
  int type_;
};
