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
  // Extra room between glyphs; negative lays the cells over each other, for a strip whose glyphs stand narrower than
  // their cells.
  void setKerning(float kerning);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<Texture> strip_;
  Size glyphSize_;
  char first_;
  float kerning_ = 0;
};

}  // namespace engine
