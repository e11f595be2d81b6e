#pragma once

#include "hall/attached/AttachedGameIcons.h"
#include "util/ModalLayer.h"

namespace engine {
class ScrollView;
}

// The hall's pop-up of attached quick games: a table with a row of icons, which closes on a tap beside it.
class AttachedGameList : public util::ModalLayer, public AttachedGameIcons {
 public:
  explicit AttachedGameList(std::vector<QVATTACHEDGAMEINFO> items);
  static AttachedGameList* create(const std::vector<QVATTACHEDGAMEINFO>& items);

  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;

  Size panelSize() const { return panelSize_; }

 private:
  void initView();
  void close(const char* clickPath);

  Size panelSize_;
  RefPtr<Node> background_;
  RefPtr<Node> panel_;
  RefPtr<Node> decoration_;
  RefPtr<Node> tipNode_;
  bool closing_ = false;
};
