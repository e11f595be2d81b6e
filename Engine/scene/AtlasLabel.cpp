/*
 * Shows a text as a row of equal cells cut from one strip. Layout settles only the size; drawing
 * works out each character's cell anew.
 */
#include "Engine/scene/AtlasLabel.h"

#include "Engine/render/Renderer.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string text, Texture* strip, Size glyphSize, char first)
    : TextNode(std::move(text)), strip_(strip), glyphSize_(glyphSize), first_(first) {
  // The base constructor cannot reach this override, so the first size is set here.
  AtlasLabel::layOut();
}

void AtlasLabel::setKerning(float kerning) {
  kerning_ = kerning;
  layOut();
}

void AtlasLabel::layOut() {
  const float glyphs = static_cast<float>(text().size());
  // Kerning counts only between glyphs: three of width 10 at -2 take 30 - 4 = 26.
  setSize({glyphs == 0 ? 0 : glyphs * glyphSize_.width + (glyphs - 1) * kerning_, glyphSize_.height});
  noteChange();
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
  if (glyphSize_.isEmpty()) return;
  const int columns = static_cast<int>(strip_->size().width / glyphSize_.width);
  const int rows = std::max(1, static_cast<int>(strip_->size().height / glyphSize_.height));
  Rect place({}, glyphSize_);
  for (const char character : text()) {
    if (const int index = character - first_; index >= 0 && index < columns * rows) {
      // With 8 columns, index 10 is column 2 of row 1.
      const Vec2 cell(index % columns * glyphSize_.width, index / columns * glyphSize_.height);
      renderer.drawPicture(state, strip_, {cell, glyphSize_}, place);
    }
    place.origin.x += glyphSize_.width + kerning_;
  }
}

}  // namespace engine
