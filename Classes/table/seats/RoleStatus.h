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
  // The number stands to the right of the badge, or with -1 to its left, away from a head on its right.
  void setNumberSide(int side) { numberSide_ = side < 0 ? -1 : 1; }
  int getValue() const { return value_; }
  int getKind() const { return kind_; }
  // The blue degree number shows from 1, the others from 2: a single one goes without saying.
  bool showsNumber() const { return value_ >= (kind_ == DegreePoint ? 1 : 2); }

 private:
  void updateView();

  int kind_;
  int value_ = 0;
  int numberSide_ = 1;
  RefPtr<Sprite> holder_;
};
