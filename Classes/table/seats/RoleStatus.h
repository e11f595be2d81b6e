#pragma once

#include "ui/View.h"

// One mark of a seat's state in the hand: a round badge with its symbol and, from 2 on, its number. A value of 0
// hides it.
class RoleStatus : public Sprite {
 public:
  enum Type : int {
    Point,
    PointRefused,
    DegreePoint,
    Burn,
    Burned,
    Stifle,
    Stifled,
    Declare,
    NotDeclared,
    Revolt,
    Door,
    NaturalPoint,
  };

  static RoleStatus* create(int kind);
  explicit RoleStatus(int kind) : kind_(kind) {}

  void updateData(int value);
  void updateData(int kind, int value);
  int getValue() const { return value_; }
  int getKind() const { return kind_; }

 private:
  void updateView();

  int kind_;
  int value_ = 0;
  RefPtr<Sprite> holder_;
};
