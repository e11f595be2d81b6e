#pragma once

#include "Engine/render/Texture.h"
#include "Engine/scene/TextNode.h"

namespace engine {

// Text in a strip of equal glyphs, which stand for consecutive characters from a first one. Unlike the other labels it
// is anchored at its bottom-left corner. A character outside the strip leaves a gap.
class AtlasLabel : public TextNode {
 public:
  AtlasLabel(std::string text, Texture* strip, Size glyphSize, char first = '0');

  Description describe() const override { return {text(), strip_->name()}; }

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<Texture> strip_;
  Size glyphSize_;
  char first_;
};

}  // namespace engine
