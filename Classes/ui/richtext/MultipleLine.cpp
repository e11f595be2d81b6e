/*
 * Lays rich text out in one block, remembers the custom nodes in it and follows the link of the
 * one that is tapped. onTouchBegan() picks the node, and the end and cancel handlers rely on that
 * choice, so they may run only after it has returned true.
 */
#include "ui/richtext/MultipleLine.h"

#include <algorithm>

#include "Engine/widget/Reach.h"
#include "ui/richtext/RichLinks.h"
#include "ui/richtext/SegmentLayout.h"

MultipleLine::MultipleLine(int width, int fontSize, const std::vector<QVRICHTEXT>& segments) {
  const auto addCustom = [this](engine::RichText* text, const QVRICHTEXT& segment) {
    RichCustomNode* node = RichCustomNode::create(segment);
    text->addNode(node);
    // Segments without a custom type are laid out too, but take no tap.
    if (segment.customType != RICH_CUSTOM_NONE) customNodes_.push_back(node);
  };
  setSize(add(this, layOutSegments(segments, width, fontSize, addCustom)).anchor(anchors::BottomLeft)->size());
  listenToTouches({
      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
      .cancelled = [this](const Touch&) { selectedNode_->nodeUnhighlight(); },
  });
}

bool MultipleLine::onTouchBegan(const Touch& touch) {
  const auto hit = std::ranges::find_if(customNodes_, [&](Node* node) { return canReach(*node, touch.location); });
  if (hit == customNodes_.end()) return false;
  selectedNode_ = *hit;
  selectedNode_->nodeHighlight();
  playClick();
  return true;
}

void MultipleLine::onTouchEnded(const Touch& touch) {
  constexpr float TapSlack = 50;
  selectedNode_->nodeUnhighlight();
  // Only sideways movement counts: at a scaleFit of 0.8, 40 pixels or more make a drag and no tap.
  if (std::abs(touch.location.x - touch.start.x) >= TapSlack * win::scaleFit) return;
  followRichLink(selectedNode_->getCustomType(), selectedNode_->getHornType(), selectedNode_->getAdditionalInfo());
}
