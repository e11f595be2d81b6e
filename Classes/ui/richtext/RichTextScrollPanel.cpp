/*
 * Keeps rich text entries in a deque with the newest in front and stacks them upwards from y 0, so
 * an offset of 0 shows the newest and a negative one shows older entries. An append trims,
 * restacks and resizes the content before it settles the offset, because the offset depends on the
 * new height. The slider is refitted whenever that height changes.
 */
#include "ui/richtext/RichTextScrollPanel.h"

#include <algorithm>

#include "ui/widgets/LabelButton.h"

namespace {

constexpr float EntryGap = 20;

}  // namespace

RichTextScrollPanel::RichTextScrollPanel(Size size, int maxCount) : maxCount_(maxCount) {
  Node* area = add(this, group(size)).anchor(anchors::Bottom);
  scrollView_ = add(area, make<engine::ScrollView>(size)).at(0, 10);
  scrollView_->setTouchEnabled(false);
  scrollView_->setDelegate(this);
  slider_ = add(area, SlideModule::create("", "icon/icon_slide.png", size.height, scrollView_))
                .atFraction(anchors::Right, -15, 10);
  newTip_ = add(area, LabelButton::createClickedGrayButton("icon/icon_tip_news.png", [this] { showNewest(); }))
                .atFraction(anchors::BottomRight, -35, 35)
                .hidden();
  fitSlider();
}

void RichTextScrollPanel::append(const std::vector<QVRICHTEXT>& segments) {
  // An empty list passes this test too, and so does a list of pictures whose text is empty.
  if (std::ranges::all_of(segments, &std::string::empty, &QVRICHTEXT::text)) return;
  MultipleLine* entry = MultipleLine::create(scrollView_->width() - 20, 26, segments);
  entries_.push_front(add(scrollView_, entry).anchor(anchors::BottomLeft));
  for (; std::ssize(entries_) > maxCount_; entries_.pop_back()) entries_.back()->removeFromParent();

  const float totalHeight = stackEntries();
  scrollView_->setContentSize({scrollView_->width(), totalHeight});
  scrollView_->setTouchEnabled(totalHeight > scrollView_->height());
  fitSlider();

  const bool isReadingOlder = scrollView_->isTouchEnabled() && scrollView_->offset().y < 0;
  if (!isReadingOlder) return showNewest();
  // The new entry pushes the older ones up by its height and the gap, so the offset drops by the
  // same amount: with an entry 30 high, -100 becomes -150.
  scrollView_->setOffset(scrollView_->restingOffset(scrollView_->offset() - Vec2(0, entry->height() + EntryGap)));
  newTip_->setVisible(true);
}

// Gives the height of them all.
float RichTextScrollPanel::stackEntries() {
  float y = 0;
  // The exchange hands out the old y and stores the next one. Heights 30 and 50 give y 0 and 50,
  // and a total of 100 once the last gap is taken off.
  for (MultipleLine* entry : entries_) entry->setY(std::exchange(y, y + entry->height() + EntryGap));
  return y - EntryGap;
}

void RichTextScrollPanel::fitSlider() {
  slider_->setSlideView(-scrollView_->minOffset().y, 60, scrollView_->height() / 2, 150);
}

void RichTextScrollPanel::scrollViewDidScroll(engine::ScrollView* view) {
  if (view->offset().y >= 0) newTip_->setVisible(false);
}
