/*
 * Rasterises each glyph once per character, pixel size and outline, and packs it into a shared
 * texture, shelf above shelf. A lookup first compares the OpenGL context with the one the texture
 * was made in, and starts an empty texture when they differ. Running out of height does the same,
 * which forgets the glyphs found so far and raises the filling number.
 */
#include "Engine/render/GlyphAtlas.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/SystemFont.h"

namespace engine {
namespace {

constexpr int Width = 2048;
constexpr int Height = 1024;
constexpr int Gap = 2;
constexpr float OutlineStepsPerPixel = 4;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::glyph(char32_t character, int pixelSize, float outline) {
  if (context_ != renderer().context()) startAnew();
  // Outlines are rounded to quarter pixels, so near ones share a glyph: 1.3 gives 5 steps and is
  // drawn as 1.25.
  const auto outlineSteps = static_cast<uint16_t>(std::lround(outline * OutlineStepsPerPixel));
  const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 16 | outlineSteps;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const Glyph glyph = insert(character, pixelSize, outlineSteps / OutlineStepsPerPixel);
  // Stored only after `insert`, which may empty the map. Blank results are kept too, so they are
  // not tried again in this filling.
  return glyphs_[key] = glyph;
}

uint64_t GlyphAtlas::filling() {
  if (context_ != renderer().context()) startAnew();
  return filling_;
}

GlyphAtlas::Glyph GlyphAtlas::insert(char32_t character, int pixelSize, float outline) {
  const std::optional<SystemFont::Bitmap> bitmap = systemFont().rasterize(character, pixelSize, outline);
  if (!bitmap) return {};
  ++rasterised_;
  const Image& image = bitmap->image;
  // Whatever passes this fits an empty texture, so starting anew below always makes room.
  if (image.width + 2 * Gap > Width || image.height + 2 * Gap > Height) return {};

  if (shelfEnd_ + image.width + Gap > Width) {
    // A shelf at 2 whose tallest glyph is 20 puts the next at 24, with its height counted from 0
    // again.
    shelfTop_ += std::exchange(shelfHeight_, 0) + Gap;
    shelfEnd_ = Gap;
  }
  if (shelfTop_ + image.height + Gap > Height) startAnew();

  const Glyph glyph{{shelfEnd_, shelfTop_, image.width, image.height}, {bitmap->left, bitmap->top - image.height}};
  texture_->update(shelfEnd_, shelfTop_, image);
  shelfEnd_ += image.width + Gap;
  shelfHeight_ = std::max(shelfHeight_, image.height);
  return glyph;
}

// Quads that are already queued keep the old texture alive until they have been drawn.
void GlyphAtlas::startAnew() {
  texture_ = makeOwned<Texture>(Image(Width, Height), 1.f, "glyphs");
  texture_->keepOneLevel();
  texture_->holdGreyOnly();
  context_ = renderer().context();
  ++filling_;
  glyphs_.clear();
  shelfTop_ = shelfEnd_ = Gap;
  shelfHeight_ = 0;
}

GlyphAtlas& glyphAtlas() { return immortal<GlyphAtlas>(); }

}  // namespace engine
