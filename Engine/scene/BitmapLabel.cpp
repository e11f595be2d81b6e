/*
 * Turns a text into placed pictures: layout splits it into lines, measures them and stores one
 * letter per known glyph, and drawing only replays those letters. A new font, kerning or alignment
 * therefore lays everything out again.
 */
#include "Engine/scene/BitmapLabel.h"

#include "Engine/core/Utf8.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/BitmapFont.h"
#include "Engine/scene/LineBreaking.h"

namespace engine {
namespace {

// Its pointers lead into the font's map, so it must not outlive the font.
struct Line {
  std::vector<const BitmapFont::Glyph*> glyphs;
  float width = 0;
};

std::vector<Line> linesOf(std::string_view text, const BitmapFont& font, float kerning) {
  // An empty text has no line and so no height, while "a\n" has two.
  std::vector<Line> lines(text.empty() ? 0 : 1);
  for (const char32_t character : utf8::decode(text)) {
    if (character == U'\n') {
      lines.emplace_back();
    } else if (const auto glyph = font.glyphs.find(character); glyph != font.glyphs.end()) {
      Line& line = lines.back();
      // Advances of 10 and 12 with kerning 1 make 23.
      line.width += glyph->second.advance + (line.glyphs.empty() ? 0 : kerning);
      line.glyphs.push_back(&glyph->second);
    }
  }
  return lines;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string text) : TextNode(std::move(text)) { setAnchor(anchors::Center); }

bool BitmapLabel::setFont(const std::string& path) {
  auto font = BitmapFont::load(path);
  // The label keeps its former font and letters.
  if (!font) return false;
  font_ = std::move(font);
  layOut();
  return true;
}

void BitmapLabel::setKerning(float kerning) {
  kerning_ = kerning;
  layOut();
}

void BitmapLabel::setAlign(Align align) {
  align_ = align;
  layOut();
}

void BitmapLabel::layOut() {
  noteChange();
  if (!font_) return;
  const std::vector<Line> lines = linesOf(text(), *font_, kerning_);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  setSize({widest, lines.size() * font_->lineHeight});

  letters_.clear();
  // Places count upwards but the font's offsets downwards: with top 40, offset 5 and height 20, a
  // letter's bottom lies at 15.
  float top = height();
  for (const Line& line : lines) {
    float pen = (widest - line.width) * leftShare(align_);
    for (const BitmapFont::Glyph* glyph : line.glyphs) {
      const Size size = glyph->source.size;
      letters_.push_back({glyph->source, {{pen + glyph->offset.x, top - glyph->offset.y - size.height}, size}});
      pen += glyph->advance + kerning_;
    }
    top -= font_->lineHeight;
  }
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
  for (const Letter& letter : letters_) renderer.drawPicture(state, font_->texture, letter.source, letter.place);
}

}  // namespace engine
