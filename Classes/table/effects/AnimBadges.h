#pragma once

#include "table/effects/AnimBase.h"

// A word on a medallion, which swells at one seat and shrinks away towards another.
class AnimBadge : public AnimBase {
 public:
  AnimBadge(Vec2 from, Vec2 to, const char* picture) : AnimBase(from, to), picture_(picture) {}

  void runAnimation() override;

 protected:
  // Small and unseen, at the from point.
  Node* addNewBadge();
  Node* addBadge(const char* background, const char* picture);
  static Action* swell();
  Action* shrinkAwayTo(Vec2 target);

 private:
  const char* picture_;
};

// 开点
class AnimPoint : public AnimBadge {
 public:
  static AnimPoint* create(Vec2 from, Vec2 to) { return make<AnimPoint>(from, to); }
  AnimPoint(Vec2 from, Vec2 to) : AnimBadge(from, to, "anim/animtxt/anim_point.png") {}
};

// 宣点
class AnimDeclared : public AnimBadge {
 public:
  static AnimDeclared* create(Vec2 from, Vec2 to) { return make<AnimDeclared>(from, to); }
  AnimDeclared(Vec2 from, Vec2 to) : AnimBadge(from, to, "anim/animtxt/anim_declare.png") {}
};

// 闷: comes to the middle of the table, turns grey and goes back.
class AnimStifle : public AnimBadge {
 public:
  static AnimStifle* create(Vec2 from, Vec2 to) { return make<AnimStifle>(from, to); }
  AnimStifle(Vec2 from, Vec2 to) : AnimBadge(from, to, "anim/animtxt/anim_stifle.png") {}

  void runAnimation() override;

 private:
  void gray();
};
