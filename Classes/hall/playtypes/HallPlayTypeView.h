#pragma once

#include <vector>

#include "config/HallEntries.h"
#include "ui/View.h"

namespace engine {
class ScrollView;
}

// The grid of big tiles on the home page: the play types, the competition, the private tables, the offline game and,
// when the play types do not all fit, a "more" tile. Each shows how many players are in that kind of room.
class HallPlayTypeView : public Node, public EventWrapper {
 public:
  static HallPlayTypeView* create() { return build<HallPlayTypeView>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // The players in the rooms that a tile leads to.
  static int getCurOnlineNum(int themeId);
  // Enters the only room of a type at once, or shows the list of its rooms.
  static void checkOutRoom(int roomType);

 private:
  void updateData();
  void initView();
  void updateScrollView();
  Node* getPlayTypeItem(const QVCOMMONTHEME& entry) const;
  void addSwitchButton(MenuItem* tile);
  void onMenuCall(int themeId);

  std::vector<QVCOMMONTHEME> entries_;
  RefPtr<Node> container_;
  RefPtr<engine::ScrollView> scrollView_;
  RefPtr<Node> content_;
};
