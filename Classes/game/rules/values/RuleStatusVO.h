/*
 * Holds a directed status from one seat to another, with its kind and a count; all four values are
 * set in the constructor and have no setters.
 */
#pragma once

#include "Engine/core/Ref.h"

// A status between two seats; the payload of "SHOW_BURN_SELECTED".
class RuleStatusVO : public engine::Ref {
 public:
  enum class Type { Burn = 1 };

  static RuleStatusVO* create(int from, int to, Type type, int count) {
    return engine::make<RuleStatusVO>(from, to, type, count);
  }
  RuleStatusVO(int from, int to, Type type, int count) : from_(from), to_(to), type_(type), count_(count) {}

  int getFromID() const { return from_; }
  int getToID() const { return to_; }
  Type getType() const { return type_; }
  int getCount() const { return count_; }

 private:
  int from_;
  int to_;
  Type type_;
  int count_;
};
