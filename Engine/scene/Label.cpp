/*
 * Lays a text out as one positioned letter per character and draws the letters as pictures from
 * the shared glyph atlas. Setters that move letters go through layOut(), which also drops the
 * placed glyphs; a new text colour only asks for another drawing. Drawing settles a raster scale,
 * then either repeats the glyphs placed before or looks them up with placeGlyphs(). Preloading
 * makes the same lookups ahead of time, so it has to arrive at the same pixel sizes and outline
 * widths as drawing does.
 */
#include "Engine/scene/Label.h"

#include <span>

#include "Engine/core/Clock.h"
#include "Engine/core/Utf8.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SystemFont.h"
#include "Engine/scene/LineBreaking.h"
#include "Engine/scene/Window.h"

namespace engine {
namespace {

// Limits for the size of a rasterised glyph. At a font size of 24 they keep the scale between
// about 0.17 and 10.7.
constexpr float MinPixelSize = 4;
constexpr float MaxPixelSize = 256;
// While its scale changes, a label keeps its glyphs until they are stretched or squeezed by this factor.
constexpr float MaxStretch = 1.5f;

// The share of the spare height that lies above the text.
float topShare(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Center ? 0.5f : 1;
}

// Of the glyphs of a label drawn at this scale, once rasterScale() has settled it.
int pixelSizeOf(float fontSize, float scale) { return static_cast<int>(std::lround(fontSize * scale)); }

// Rounds to the nearest whole pixel. At 2 pixels per unit, 10.3 becomes 20.6, then 21, then 10.5.
Vec2 snapped(Vec2 point, float pixelsPerUnit) {
  return Vec2(std::round(point.x * pixelsPerUnit), std::round(point.y * pixelsPerUnit)) / pixelsPerUnit;
}

}  // namespace

// Laid out once, already aligned: a screen makes many labels at a time.
Label::Label(std::string text, float fontSize, Align align)
    : TextNode(std::move(text)), fontSize_(fontSize), align_(align) {
  setAnchor(anchors::Center);
  Label::layOut();
}

float Label::measure(std::string_view text, float fontSize) {
  float width = 0;
  while (!text.empty()) width += systemFont().advance(utf8::takeFirst(text)) * fontSize;
  return width;
}

float Label::lineHeightOf(float fontSize) { return std::round(fontSize * SystemFont::LineHeight); }

int Label::preloadGlyphs(std::string_view characters, float fontSize, float outlineWidth, float scale, int most) {
  // The width is dropped: what counts is that the font is asked for each advance, which happens
  // even if the next check returns.
  measure(characters, fontSize);
  const Window* window = stage().window();
  if (fontSize <= 0 || !window || !renderer().context()) return 0;
  const float surfaceScale = window->viewport().size.width / stage().size().width;
  int done = 0;
  for (const char32_t character : utf8::decode(characters)) {
    if (done >= most) break;
    const int before = glyphAtlas().rasterised();
    rasterise(character, fontSize, outlineWidth, scale * surfaceScale);
    // Only a character that made the atlas rasterise counts, so those already there do not use up
    // `most`.
    if (glyphAtlas().rasterised() != before) ++done;
  }
  return done;
}

int Label::preloadGlyphsOf(Node& tree, int most) {
  const Window* window = stage().window();
  if (!window || !renderer().context()) return 0;
  const float surfaceScale = window->viewport().size.width / stage().size().width;
  int done = 0;
  tree.walk([&](Node& node) {
    auto* label = dynamic_cast<Label*>(&node);
    // The walk goes on after the limit is reached, with each further node returning at once.
    if (done >= most || !label || label->fontSize_ <= 0 || label->letters_.empty()) return;
    const Transform toWorld = label->worldTransform();
    const float scale = std::max(toWorld.xAxis.length(), toWorld.yAxis.length()) * surfaceScale;
    for (const Letter& letter : label->letters_) {
      const int before = glyphAtlas().rasterised();
      rasterise(letter.character, label->fontSize_, label->outlineWidth_, scale);
      // A label that reaches the limit is left unplaced, even at its last letter. A later call
      // that finds its glyphs in the atlas places it.
      if (glyphAtlas().rasterised() != before && ++done >= most) return;
    }
    // Its first drawing then finds them placed, as one at the same scale does.
    const float clamped = std::clamp(scale, MinPixelSize / label->fontSize_, MaxPixelSize / label->fontSize_);
    if (!label->hasPlacedGlyphs(clamped)) label->placeGlyphs(clamped, [](const PlacedGlyph&, bool) {});
  });
  return done;
}

void Label::rasterise(char32_t character, float fontSize, float outlineWidth, float scale) {
  // Divides by the font size, so callers make sure that it is above 0.
  const float clamped = std::clamp(scale, MinPixelSize / fontSize, MaxPixelSize / fontSize);
  const int pixelSize = pixelSizeOf(fontSize, clamped);
  if (outlineWidth > 0) glyphAtlas().glyph(character, pixelSize, outlineWidth * clamped);
  glyphAtlas().glyph(character, pixelSize, 0);
}

void Label::setFontSize(float fontSize) {
  // std::exchange stores the new value before the comparison, so layOut() already sees it.
  if (std::exchange(fontSize_, fontSize) != fontSize) layOut();
}

void Label::setBox(Size box) {
  if (std::exchange(box_, box) != box) layOut();
}

void Label::setAlign(Align align) {
  if (std::exchange(align_, align) != align) layOut();
}

void Label::setVerticalAlign(VerticalAlign align) {
  if (std::exchange(verticalAlign_, align) != align) layOut();
}

void Label::setLineSpacing(float spacing) {
  if (std::exchange(lineSpacing_, spacing) != spacing) layOut();
}

void Label::setTextColor(Color color) {
  if (std::exchange(textColor_, color) != color) noteChange();
}

void Label::setOutline(Color color, float width) {
  if (outlineColor_ == color && outlineWidth_ == width) return;
  outlineColor_ = color;
  outlineWidth_ = width;
  // An outline changes no widths, so the letters stay where they are, but the placed glyphs
  // include the outlines and must be found again.
  placedIn_ = 0;
  noteChange();
}

// Any index past the last letter gives the end of the text.
Vec2 Label::caretPosition(size_t index) const { return index < letters_.size() ? letters_[index].corner : end_; }

void Label::layOut() {
  noteChange();
  placedIn_ = 0;
  const std::u32string characters = utf8::decode(text());
  const std::vector<TextLine> lines = breakLines(characters, fontSize_, box_.width);
  lineCount_ = static_cast<int>(lines.size());

  const float lineHeight = lineHeightOf(fontSize_);
  // Spacing goes between lines only: three lines of 30 with a spacing of 5 take 3 * 35 - 5 = 100.
  Size natural(0, lines.empty() ? 0 : lineCount_ * (lineHeight + lineSpacing_) - lineSpacing_);
  for (const TextLine& line : lines) natural.width = std::max(natural.width, line.width);
  setSize({box_.width > 0 ? box_.width : natural.width, box_.height > 0 ? box_.height : natural.height});

  // An empty text counts as one line high here, so its caret stands where a first line would.
  const float spare = height() - std::max(natural.height, lineHeight);
  // A text that overflows its box shows its first lines; a single line still obeys the alignment.
  const float margin = (lineCount_ > 1 ? std::max(spare, 0.f) : spare) * topShare(verticalAlign_);
  // y grows upwards. One line of 30 centred in a box of 100 has 70 to spare, a margin of 35 and
  // its bottom at 35.
  float bottom = height() - margin - lineHeight;
  end_ = {width() * leftShare(align_), bottom};
  letters_.clear();
  letters_.reserve(characters.size());
  for (const TextLine& line : lines) {
    end_ = {(width() - line.width) * leftShare(align_), bottom};
    // The range includes the newline, which gets a letter too. Letter indices thus equal character
    // indices, as caretPosition() needs.
    for (size_t i = line.begin; i < line.end; ++i) {
      letters_.push_back({characters[i], end_});
      end_.x += systemFont().advance(characters[i]) * fontSize_;
    }
    bottom -= lineHeight + lineSpacing_;
  }
}

// Rasterising anew in every frame of a scaling animation would flood the atlas.
float Label::rasterScale(float shownScale) {
  constexpr uint64_t RecentFrames = 5;
  const bool wasJustDrawn = clock::frameCount() - std::exchange(lastDrawnFrame_, clock::frameCount()) <= RecentFrames;
  // The exchange comes first in the condition so that the shown scale is recorded even when the
  // label was not just drawn.
  const bool isScaling = std::exchange(lastShownScale_, shownScale) != shownScale && wasJustDrawn;
  // Glyphs made at scale 2 serve shown scales between about 1.33 and 3. Before the first drawing
  // rasterScale_ is 0, which is never close enough.
  const bool isCloseEnough = shownScale < rasterScale_ * MaxStretch && rasterScale_ < shownScale * MaxStretch;
  if (!isScaling || !isCloseEnough) {
    rasterScale_ = shownScale;
  } else {
    // The next drawing, once the scaling has stopped, rasterises them at the scale shown.
    noteChangeForNextDrawing();
  }
  return std::clamp(rasterScale_, MinPixelSize / fontSize_, MaxPixelSize / fontSize_);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  // rasterScale() divides by the font size and placeGlyphs() reads the first letter, so neither
  // may run without them.
  if (letters_.empty() || state.tint.a == 0 || fontSize_ <= 0) return;
  renderer.drawsByPlace();
  const float surfaceScale = renderer.pixelsPerUnit();
  const float scale = rasterScale(std::max(state.toWorld.xAxis.length(), state.toWorld.yAxis.length()) * surfaceScale);

  // Glyphs are sharp only on whole pixels.
  DrawState aligned = state;
  aligned.toWorld.origin = snapped(state.toWorld.origin, surfaceScale);
  const Color outlineTint = multiply(state.tint, outlineColor_);
  const Color textTint = multiply(state.tint, textColor_);
  GlyphAtlas& atlas = glyphAtlas();
  if (!hasPlacedGlyphs(scale)) {
    // Each is drawn as it is found: one that fills the atlas starts it anew, and those found before lie in the old one.
    return placeGlyphs(scale, [&](const PlacedGlyph& glyph, bool isOutline) {
      aligned.tint = isOutline ? outlineTint : textTint;
      renderer.drawPicture(aligned, atlas.texture(), glyph.source, glyph.place);
    });
  }
  Texture* texture = atlas.texture();
  const auto drawPlaced = [&](Color tint, std::span<const PlacedGlyph> glyphs) {
    aligned.tint = tint;
    for (const PlacedGlyph& glyph : glyphs) renderer.drawPicture(aligned, texture, glyph.source, glyph.place);
  };
  const std::span<const PlacedGlyph> placed(placed_);
  // All outlines are drawn before any fill, so that no outline covers the neighbouring letter.
  drawPlaced(outlineTint, placed.first(outlinesPlaced_));
  drawPlaced(textTint, placed.subspan(outlinesPlaced_));
}

bool Label::hasPlacedGlyphs(float scale) { return placedIn_ == glyphAtlas().filling() && placedAt_ == scale; }

template <class Found>
void Label::placeGlyphs(float scale, const Found& found) {
  GlyphAtlas& atlas = glyphAtlas();
  const uint64_t filling = atlas.filling();
  const int pixelSize = pixelSizeOf(fontSize_, scale);
  const Vec2 toBaseline(0, fontSize_ * SystemFont::BaselineHeight);
  // A line is cut off once its bottom is more than half a line below the label, but the first line
  // always stays. With lines of 30, a later one at -10 is shown and one at -20 is not.
  const float lowestShown = std::min(letters_[0].corner.y, -lineHeightOf(fontSize_) / 2);
  placed_.clear();
  const auto placeLetters = [&](float outline) {
    for (const Letter& letter : letters_) {
      if (letter.corner.y < lowestShown) break;
      const auto [source, offset] = atlas.glyph(letter.character, pixelSize, outline * scale);
      // A glyph without a picture takes no place, so placed_ may be shorter than letters_.
      if (source.size.isEmpty()) continue;
      // The atlas measures in pixels and the label in units: at scale 2, a glyph 48 pixels wide
      // covers 24 units.
      const Rect place(snapped(letter.corner + toBaseline, scale) + offset / scale, source.size / scale);
      found(placed_.emplace_back(PlacedGlyph{source, place}), outline > 0);
    }
  };
  if (outlineWidth_ > 0) placeLetters(outlineWidth_);
  outlinesPlaced_ = placed_.size();
  placeLetters(0);
  // If the atlas started anew on the way, the glyphs found earlier point into the old filling.
  // Recording 0 makes the next drawing look them all up again.
  placedIn_ = atlas.filling() == filling ? filling : 0;
  placedAt_ = scale;
}

}  // namespace engine
