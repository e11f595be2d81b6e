#pragma once

#include "hall/attached/AttachedGameIcons.h"

namespace engine {
class ScrollView;
}

// The row of attached games inside the competition area: equal gaps while they fit, a scrolling row when they do not.
class AttachedCompeteList : public Layer, public AttachedGameIcons {
 public:
  explicit AttachedCompeteList(std::vector<QVATTACHEDGAMEINFO> items);
  static AttachedCompeteList* create(const std::vector<QVATTACHEDGAMEINFO>& items);

  bool init();
  void onEnter() override;
  void onExit() override;

  float gap() const { return gap_; }

 private:
  Size area_;
  float gap_ = 0;
  RefPtr<engine::ScrollView> scroll_;
};
