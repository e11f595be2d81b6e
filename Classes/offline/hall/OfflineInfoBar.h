#pragma once

#include "ui/View.h"

// The strip along the foot of the offline hall: the player's head, which opens the statistics, the offline title and
// level, the experience, the battery and the clock.
class OfflineInfoBar : public Layer, public EventWrapper {
 public:
  static OfflineInfoBar* create() { return build<OfflineInfoBar>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // The player's own face, as the hall shows it; a guest's first face before he has logged in.
  static int playerFace();
  // "高手（5级）", from the offline experience.
  static std::string titleText(int experience);

 private:
  void updateScore();
  void onClickHead();
  Vec2 headPosition() const;

  RefPtr<Label> level_;
  RefPtr<Label> experience_;
  RefPtr<Node> bubble_;
};
