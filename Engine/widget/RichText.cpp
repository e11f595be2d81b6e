/*
 * Flows elements into lines and places them from the top. Every change runs layOut() anew over all
 * the elements: it throws away the labels of the last run, flowText() cuts texts into new ones
 * that fit the room left, added nodes go in whole, and a second pass sets positions once the
 * height is known.
 */
#include "Engine/widget/RichText.h"

#include <algorithm>

#include "Engine/core/Utf8.h"
#include "Engine/scene/LineBreaking.h"
#include "Engine/scene/Placing.h"

namespace engine {
namespace {

// The longest start of a text that is no wider than `room`. Lines are filled to the last character, not to the last
// word, except that closing punctuation takes the character before it onto the next line.
std::string_view fittingPart(std::string_view text, float fontSize, float room) {
  if (Label::measure(text, fontSize) <= room) return text;
  size_t fits = 0;
  size_t tooMany = utf8::length(text);
  // Halves the gap between a count that fits, at first none, and one that does not. If 6 of 10
  // characters fit, it tries 5, 7 and 6, then stops with 6 and 7 side by side.
  while (tooMany - fits > 1) {
    const size_t count = (fits + tooMany) / 2;
    (Label::measure(utf8::prefix(text, count), fontSize) <= room ? fits : tooMany) = count;
  }
  std::string_view rest = text.substr(utf8::prefix(text, fits).size());
  // Just one character moves down, and never the only one, which would leave an empty part.
  if (fits > 1 && !mayBeginLine(utf8::takeFirst(rest))) --fits;
  return utf8::prefix(text, fits);
}

}  // namespace

struct RichText::Line {
  std::vector<Node*> nodes;
  Size size;

  void append(Node* node) {
    nodes.push_back(node);
    size = {size.width + node->width(), std::max(size.height, node->height())};
  }
};

RichText::RichText() { place(this).anchor(anchors::Center).cascading(); }

void RichText::addText(const std::string& text, Color color, float fontSize) {
  Element element{.text = text, .color = color, .fontSize = fontSize};
  std::ranges::replace(element.text, '\n', ' ');
  elements_.push_back(std::move(element));
  layOut();
}

void RichText::addPicture(const std::string& path) { addNode(sprite(path)); }

void RichText::addNode(Node* node) {
  if (!node) return;
  add(this, node).anchor(anchors::BottomLeft);
  elements_.push_back({.node = node});
  layOut();
}

void RichText::wrap(Size size, float lineSpacing) {
  box_ = size;
  lineSpacing_ = lineSpacing;
  layOut();
}

void RichText::layOut() {
  for (Node* old : std::exchange(labels_, {})) old->removeFromParent();
  // One line exists from the start, so front() and back() are valid without any elements, and
  // lineCount() is then 1.
  std::vector<Line> lines(1);
  for (const Element& element : elements_) {
    if (!element.node) {
      flowText(element, lines);
      continue;
    }
    const Line& last = lines.back();
    // A node wider than the box still goes onto an empty line, where a further break would gain
    // nothing.
    if (wraps() && !last.nodes.empty() && last.size.width + element.node->width() > box_.width) lines.emplace_back();
    lines.back().append(element.node);
  }

  float linesHeight = 0;
  for (const Line& line : lines) linesHeight += lineSpacing_ + line.size.height;
  setSize({wraps() ? box_.width : lines.front().size.width, box_.height > 0 ? box_.height : linesHeight});
  lineCount_ = static_cast<int>(lines.size());

  Vec2 pen(0, height());
  for (const Line& line : lines) {
    pen = {0, pen.y - lineSpacing_ - line.size.height};
    for (Node* node : line.nodes) {
      node->setPosition(pen);
      pen.x += node->width();
    }
  }
}

void RichText::flowText(const Element& element, std::vector<Line>& lines) {
  for (std::string_view rest = element.text; !rest.empty();) {
    std::string_view part = wraps() ? fittingPart(rest, element.fontSize, box_.width - lines.back().size.width) : rest;
    // Even a line too narrow for it takes one character.
    if (part.empty() && lines.back().nodes.empty()) part = utf8::prefix(rest, 1);
    if (!part.empty()) {
      labels_.push_back(add(this, label(std::string(part), element.fontSize))
                            .anchor(anchors::BottomLeft)
                            .color(element.color)
                            .opacity(element.color.a));
      lines.back().append(labels_.back());
      rest.remove_prefix(part.size());
    }
    // Text is left over because this line is full. If nothing of it fitted beside earlier nodes,
    // the next round starts on an empty line and takes at least one character.
    if (!rest.empty()) lines.emplace_back();
  }
}

}  // namespace engine
