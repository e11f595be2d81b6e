#pragma once

#include <cstdint>

#include "Engine/animation/Armature.h"
#include "ui/View.h"

// The get-ready count-down before a hand at an online table: a picture slides through and a large number counts the
// seconds over a turning ring. It keeps its own wall-clock start, so the number stays right when frames are missed.
class PrepapeTip : public Sprite, public EventWrapper {
 public:
  static PrepapeTip* create() { return build<PrepapeTip>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  void setLeftTime(int seconds);
  int getLeftTime() const { return leftTime; }
  int getCurLeftTime() const;

 private:
  void onShow(int seconds);
  void onHide();
  void refresh();

  RefPtr<Node> holder_;
  RefPtr<Sprite> picture_;
  RefPtr<engine::Armature> ring_;
  RefPtr<AtlasLabel> digits_;
  int leftTime = 0;
  int64_t startTime = 0;
};
