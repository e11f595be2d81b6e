#pragma once

#include <limits>
#include <vector>

#include "Engine/scene/TextNode.h"

namespace engine {

// Text in the system font: white, left-aligned and anchored at its centre until told otherwise.
class Label : public TextNode {
 public:
  explicit Label(std::string text = {}, float fontSize = 24, Align align = Align::Left);

  // The width of a text on one line, and the height of a line, without making a label.
  static float measure(std::string_view text, float fontSize);
  static float lineHeightOf(float fontSize);
  // Rasterises the glyphs that a label of this size and outline draws for these characters when it is shown at
  // `scale` (1 when neither it nor its parents are scaled), so that the frame that first shows them does not. A screen
  // calls it as it is made for the texts that it writes later. Nothing is rasterised before the window has drawn: its
  // first drawing rasterises what it shows anyway. The characters are measured too, as the first label that writes
  // one would be, in tens of microseconds. It stops after `most` characters whose glyphs were not there yet, and says
  // how many it did, as preloadGlyphsOf() does.
  static int preloadGlyphs(std::string_view characters, float fontSize, float outlineWidth = 0, float scale = 1,
                           int most = std::numeric_limits<int>::max());
  // The same for the texts of all the labels in a tree, shown or hidden, at the size, outline and scale at which they
  // stand now: for a screen that is built hidden and shown later. It stops after `most` characters whose glyphs were
  // not there yet (a character's outline and fill take one rasterising of its shape), and says how many it did: fewer
  // than `most` once the tree has none left, so that a screen can spread them over frames that draw nothing.
  static int preloadGlyphsOf(Node& tree, int most = std::numeric_limits<int>::max());

  float fontSize() const { return fontSize_; }
  void setFontSize(float fontSize);

  // A width wraps the lines and a height cuts them off. Either becomes the label's own; 0 follows the text.
  Size box() const { return box_; }
  void setBox(Size box);
  void setWrapWidth(float width) { setBox({width, box_.height}); }
  void setAlign(Align align);
  void setVerticalAlign(VerticalAlign align);
  // Extra room between lines.
  void setLineSpacing(float spacing);

  // The colour of the glyphs. The node's tint multiplies it, and the outline's too.
  Color textColor() const { return textColor_; }
  void setTextColor(Color color);
  // A width of 0 removes it.
  void setOutline(Color color, float width = 1);

  int lineCount() const { return lineCount_; }
  // Where a caret before the character with this index stands: the bottom of its line, in the label's space.
  Vec2 caretPosition(size_t index) const;

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Letter {
    char32_t character;
    Vec2 corner;  // The bottom left of its place in the line.
  };

  float rasterScale(float shownScale);
  // The glyphs that the last drawing placed, outlines first, at the scale and in the filling of the atlas that they
  // were found in: while those stay, a drawing takes them again rather than look each up in the atlas.
  struct PlacedGlyph {
    Rect source;
    Rect place;
  };
  bool hasPlacedGlyphs(float scale);
  // Looks up the glyphs of the letters shown at a scale, as draw() places them, and keeps them. `found` is called with
  // each as it is found, and whether it is an outline.
  template <class Found>
  void placeGlyphs(float scale, const Found& found);
  // The glyphs of one character as draw() takes them from the atlas.
  static void rasterise(char32_t character, float fontSize, float outlineWidth, float scale);

  float fontSize_;
  Size box_;
  Align align_ = Align::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  float lineSpacing_ = 0;
  Color textColor_;
  Color outlineColor_;
  float outlineWidth_ = 0;

  std::vector<Letter> letters_;
  std::vector<PlacedGlyph> placed_;
  size_t outlinesPlaced_ = 0;
  uint64_t placedIn_ = 0;  // 0 for none.
  float placedAt_ = 0;
  Vec2 end_;
  int lineCount_ = 0;
  float rasterScale_ = 0;
  float lastShownScale_ = 0;
  uint64_t lastDrawnFrame_ = 0;
};

}  // namespace engine
