/*
 * Turns segments into one rich text, with a handler for each element type, and wraps it if it
 * comes out wider than allowed. Custom segments go to the caller's callback, so the same layout
 * serves callers that show different things.
 */
#include "ui/richtext/SegmentLayout.h"

#include "ui/View.h"

using engine::RichText;

namespace {

Node* pictureNode(const std::string& path) {
  Sprite* picture = path.empty() ? nullptr : sprite(path);
  if (!picture) return nullptr;
  Node* node = place(group({picture->width() + 5, picture->height()})).cascading();
  add(node, picture).centered(5, 4);
  return node;
}

}  // namespace

RichText* layOutSegments(std::span<const QVRICHTEXT> segments, float width, float fontSize,
                         const std::function<void(RichText*, const QVRICHTEXT&)>& addCustom) {
  auto* text = make<RichText>();
  for (const QVRICHTEXT& segment : segments) {
    if (segment.elementType == RICH_ELEMENT_TEXT) text->addText(segment.text, segment.color, fontSize);
    if (segment.elementType == RICH_ELEMENT_IMAGE) text->addNode(pictureNode(segment.image));
    if (segment.elementType == RICH_ELEMENT_CUSTOM) addCustom(text, segment);
  }
  if (text->width() > width) {
    // Still unwrapped here, so the whole height is that of one line. The first wrap gives the line
    // count, the second the room for it: 3 lines of 30 get 90.
    const float lineHeight = text->height();
    // Nodes are never split, so only wrapping tells how many lines there are.
    text->wrap({width, 0});
    text->wrap({width, text->lineCount() * lineHeight});
  }
  return text;
}
