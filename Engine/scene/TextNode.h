#pragma once

#include "Engine/scene/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// What the three kinds of label share: a UTF-8 text, and a size that follows it at once.
class TextNode : public Node {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text);

  Description describe() const override { return {.text = text_}; }

 protected:
  explicit TextNode(std::string text) : text_(std::move(text)) {}

  // Places the glyphs and sets the size.
  virtual void layOut() = 0;

 private:
  std::string text_;
};

}  // namespace engine
