/*
 * Lays its segments out once, then moves the resulting text node up behind a clipping window, one
 * line at a time. Each step schedules the next through an action on that node, and a count of
 * lines begun decides when to stop and send the event. Three lines take 1 + 3 * (2 + 1) = 10
 * seconds.
 */
#include "ui/richtext/SingleLine.h"

#include "ui/richtext/RichCustomNode.h"
#include "ui/richtext/SegmentLayout.h"

namespace {

constexpr float SideRoom = 50;
constexpr float StaySeconds = 2;
constexpr float RollSeconds = 1;

}  // namespace

SingleLine::SingleLine(int width, int fontSize, int id) : lineId_(id), lineWidth_(width), fontSize_(fontSize) {
  window_ = add(this, group({lineWidth_ + 2 * SideRoom, Label::lineHeightOf(fontSize_)})).anchor(anchors::Center);
  window_->setClipsChildren(true);
}

void SingleLine::showText(const std::vector<QVRICHTEXT>& segments) {
  if (segments.empty()) return;
  items_ = segments;
  showOneByOne();
}

void SingleLine::showOneByOne() {
  const auto addCustom = [this](engine::RichText* text, const QVRICHTEXT& segment) {
    // Other custom types add nothing, which is how buttons are left out.
    if (segment.customType == RICH_CUSTOM_NICK) text->addText(segment.text, segment.color, fontSize_);
    if (segment.customType == RICH_CUSTOM_FAMILY || segment.customType == RICH_CUSTOM_VIP) {
      text->addNode(RichCustomNode::create(segment));
    }
  };
  engine::RichText* text = layOutSegments(items_, lineWidth_, fontSize_, addCustom);
  lineCount_ = text->lineCount();
  lineHeight_ = text->height() / lineCount_;
  shownLines_ = 0;

  window_->removeAllChildren();
  // The text hangs from its top edge and starts one line too low. In a window 40 high with lines
  // of 30 the top starts at 5, and the first roll brings it to 35, where the first line is
  // centred.
  textNode_ =
      add(window_, text).anchor(anchors::TopLeft).at(SideRoom, (window_->height() - lineHeight_) / 2).opacity(128);
  textNode_->runAction(act::sequence(act::moveBy(RollSeconds, {0, lineHeight_}), act::call([this] { scrollStep(); })));
}

void SingleLine::clearText() {
  items_.clear();
  window_->removeAllChildren();
  textNode_ = nullptr;
}

void SingleLine::scrollStep() {
  if (shownLines_ == lineCount_) return EventWrapper::dispatchEvent("SINGLELINE_DISPLAYED", lineId_);
  // Setting y afresh for each line also takes back the extra 1 of the roll before. The count goes
  // up here, so during the stay it already includes the line on show.
  textNode_->setY((window_->height() + lineHeight_) / 2 + lineHeight_ * shownLines_++);
  textNode_->runAction(act::sequence(act::delay(StaySeconds), act::call([this] {
                                       if (shownLines_ == lineCount_ && lastLineLeaving_) lastLineLeaving_(RollSeconds);
                                     }),
                                     act::moveBy(RollSeconds, {0, lineHeight_ + 1}),
                                     act::call([this] { scrollStep(); })));
}
