#pragma once

#include <deque>
#include <vector>

#include "ui/richtext/MultipleLine.h"
#include "ui/scroll/SlideModule.h"

// A history of rich texts with the newest at the bottom, standing on its position. A reader who has scrolled up keeps
// their place, and gets a button that leads to what is new.
class RichTextScrollPanel : public Sprite, private engine::ScrollViewDelegate {
 public:
  RichTextScrollPanel(Size size, int maxCount);
  static RichTextScrollPanel* create(Size size, int maxCount) { return make<RichTextScrollPanel>(size, maxCount); }

  // Beyond `maxCount` the oldest goes. Segments without any text are ignored.
  void append(const std::vector<QVRICHTEXT>& segments);

 private:
  float stackEntries();
  void fitSlider();
  void showNewest() { scrollView_->setOffset(scrollView_->maxOffset()); }
  void scrollViewDidScroll(engine::ScrollView* view) override;

  int maxCount_;
  std::deque<RefPtr<MultipleLine>> entries_;  // The newest first.
  RefPtr<engine::ScrollView> scrollView_;
  RefPtr<SlideModule> slider_;
  RefPtr<MenuItem> newTip_;
};
