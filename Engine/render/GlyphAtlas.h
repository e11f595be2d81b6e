#pragma once

#include <unordered_map>

#include "Engine/render/Texture.h"

namespace engine {

// One texture that holds every glyph in use, so that all text can share a draw call. When it is full it starts anew.
class GlyphAtlas {
 public:
  // In pixels. A blank has an empty source.
  struct Glyph {
    Rect source;
    Vec2 offset;  // From the pen to the bottom-left corner.
  };

  // Once OpenGL has started: while drawing, or ahead of it as Label::preloadGlyphs() does. The glyph is in texture()
  // until the next call.
  Glyph glyph(char32_t character, int pixelSize, float outline);
  Texture* texture() const { return texture_; }
  // Which filling of the texture the glyphs found now lie in: while it stays the same, each glyph found stays where it
  // was, and a label may keep what it found rather than look it up again. A new OpenGL context starts another.
  uint64_t filling();
  // How many glyphs have been rasterised so far, in all.
  int rasterised() const { return rasterised_; }

 private:
  Glyph insert(char32_t character, int pixelSize, float outline);
  void startAnew();

  RefPtr<Texture> texture_;
  int context_ = 0;
  int rasterised_ = 0;
  uint64_t filling_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  // Glyphs fill shelves from left to right; these describe the open one.
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfEnd_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
