#pragma once

#include <vector>

#include "records/Activity.h"
#include "ui/View.h"

namespace engine {
class Clipper;
}

// The tall carousel at the left of the home page: the hall's activities, one page at a time, turning every five
// seconds and following a swipe. A tap on the page opens its link; dots tell which page is on.
class HallActivityView : public Node, public EventWrapper {
 public:
  static HallActivityView* create() { return build<HallActivityView>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initData();
  void initView();
  void updateScrollView();
  void startScrollView();
  void stopScrollView();
  void updateActivityView();
  void resetMoveStatus();
  void resetLater();
  // Slides the current page out to one side and the page `next` in from the other.
  void turnTo(size_t next, bool leftward);
  void doTouchEnd(size_t page);

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  std::vector<QVHALLACTIVITY> activities_;
  RefPtr<engine::Clipper> clipper_;
  std::vector<RefPtr<Node>> pages_;
  std::vector<RefPtr<Node>> dots_;
  RefPtr<Sprite> whiteDot_;
  size_t current_ = 0;
  RefPtr<Node> touched_;
  size_t touchedIndex_ = 0;
  Vec2 touchStart_;
  bool turning_ = false;
  bool tap_ = false;
  bool leftward_ = false;
};
