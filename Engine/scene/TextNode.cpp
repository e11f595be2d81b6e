/*
 * Stores a label's new text, then lays it out; equal text changes nothing.
 */
#include "Engine/scene/TextNode.h"

namespace engine {

void TextNode::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
  noteChange();
}

}  // namespace engine
