#pragma once

#include <string>
#include <vector>

#include "Engine/scene/Node.h"

namespace engine {

// Texts, pictures and nodes that flow as one line, or wrap. It is anchored at its centre and passes on its colour and
// opacity. It is laid out after every change, so size() is at once the natural size: that of the one line.
class RichText : public Node {
 public:
  RichText();

  // A line break in the text shows as a blank.
  void addText(const std::string& text, Color color, float fontSize);
  void addPicture(const std::string& path);
  // The node becomes a child, anchored at its bottom-left corner. It is never split.
  void addNode(Node* node);

  // Fixes the size and fills it with lines from the top, with `lineSpacing` above each. A height of 0 follows the
  // lines.
  void wrap(Size size, float lineSpacing = 0);
  int lineCount() const { return lineCount_; }

 private:
  // Either a text or a node.
  struct Element {
    std::string text;
    Color color;
    float fontSize = 0;
    RefPtr<Node> node;
  };
  struct Line;

  void layOut();
  void flowText(const Element& element, std::vector<Line>& lines);
  bool wraps() const { return box_.width > 0; }

  std::vector<Element> elements_;
  std::vector<RefPtr<Node>> labels_;
  Size box_;
  float lineSpacing_ = 0;
  int lineCount_ = 0;
};

}  // namespace engine
