#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/render/Texture.h"

namespace engine {

// The content of a ".fnt" file, in units.
struct BitmapFont {
  struct Glyph {
    Rect source;
    Vec2 offset;  // From the pen at the top of the line to the top-left corner, with y down.
    float advance = 0;
  };

  // Shared by all labels that use it. Null, with a logged error, when the file or its picture cannot be loaded.
  static std::shared_ptr<const BitmapFont> load(const std::string& path);

  RefPtr<Texture> texture;
  float lineHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
