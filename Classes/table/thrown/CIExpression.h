#pragma once

#include <string>
#include <utility>

#include "Engine/animation/Armature.h"
#include "ui/View.h"

// A thrown expression: a prop that flies from the thrower's seat to the target's along an arc and lands there with an
// animation and a sound, then removes itself. The table's animation layer adds one a shot and calls execute().
class CIExpression : public Layer, public EventWrapper {
 public:
  bool init();
  void execute(Vec2 from, Vec2 to);
  // The arc: it rises above both seats, and swings out to the left when they stand one above the other.
  static act::Bezier moveWithParabola(Vec2 from, Vec2 to);

 protected:
  // What tells the kinds apart.
  struct Look {
    std::string armature;
    float flyScale = 1;
    float hitScale = 1;
    std::string flyMovement;
    std::string hitMovement;
    std::string sound;
    float growSeconds = 0;  // To full size before the wait; 0 for none.
    float waitSeconds = 0;
    float removeSeconds = 2;
    float flySpeed = 1;
  };

  virtual void initView() {}
  virtual void show(Vec2 from, Vec2 to);
  // The hand-over at the target.
  virtual void cleanFirst();
  // The landing.
  virtual void showToPosAction();
  void cleanSecond() { removeFromParent(); }

  engine::Armature* makeArmature(Vec2 at, float scale);
  void removeAfter(float seconds);

  Look look_;
  Vec2 m_posFrom;
  Vec2 m_posTo;
  float m_fFlyTime = 0;
  RefPtr<engine::Armature> m_pFlyArmature;
  RefPtr<engine::Armature> m_pHitArmature;
};

// Makes the expressions of the six styles.
class CIExpressionManager {
 public:
  static CIExpressionManager& sharedManager();
  // Null for a style outside 1 to 6.
  CIExpression* getIExpression(int style) const;
};

// The thrown props in the order of the picker, with their styles.
class CIntExpStyleFactory {
 public:
  // (prop id, style) at a position from 1 to 6; the first pair for any other position.
  static std::pair<int, int> create(int position);
  // -1 for a prop that is not thrown.
  static int getStyleByID(int propId);
};
