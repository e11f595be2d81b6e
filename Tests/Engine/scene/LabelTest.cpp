#include "Engine/core/Utf8.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/SystemFont.h"
#include "Engine/scene/LineBreaking.h"
#include "Engine/scene/Placing.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

using LabelTest = StageFixture;

TEST_F(LabelTest, IsMeasuredAtOnceWithoutOpenGl) {
  Label* text = label("够级", 30);
  EXPECT_EQ(text->size(), Size(60, 36));
  text->setText("够级\n六人打");
  EXPECT_EQ(text->size(), Size(90, 72));
  EXPECT_EQ(text->caretPosition(0), Vec2(15, 36));
  EXPECT_EQ(text->caretPosition(6), Vec2(90, 0));
  text->setWrapWidth(70);
  EXPECT_EQ(text->size(), Size(70, 108));
  EXPECT_EQ(label("", 30)->size(), Size());
  EXPECT_EQ(label("\xFF", 30)->width(), Label::measure("\uFFFD", 30));
  EXPECT_EQ(stage().window(), nullptr);
}

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
  const std::tuple<const char*, float, std::string> cases[] = {
      {"一二三四五", 30, "一二三|四五|"},
      {"一二三，四", 30, "一二|三，四|"},
      {"一二（三）", 30, "一二|（三）|"},
      {"一二1234", 30, "一二|1234|"},
      {"one two three", 45, "one two |three|"},
      {"12345678", 30, "12345|678|"},
      {"一二", 1, "一|二|"},
      {"一\n\n二\n", 0, "一\n|\n|二\n||"},
  };
  for (const auto& [text, width, expected] : cases) {
    const std::u32string characters = utf8::decode(text);
    std::string broken;
    for (const TextLine& line : breakLines(characters, 10, width)) {
      broken += utf8::encode(characters.substr(line.begin, line.end - line.begin)) + '|';
    }
    EXPECT_EQ(broken, expected);
  }
}

// Glyphs rasterised ahead for a size, an outline and a scale are those that labels of them draw, a glyph for each
// character and one more for each outlined one: the frame that first shows them rasterises nothing. Before the window
// has drawn there is nothing to rasterise into.
TEST_F(LabelTest, PreloadedGlyphsAreThoseThatLabelsDraw) {
  const int unopened = glyphAtlas().rasterised();
  Label::preloadGlyphs("够", 30);
  EXPECT_EQ(glyphAtlas().rasterised(), unopened);
  framesDrawnIn(1);
  const int before = glyphAtlas().rasterised();
  Label::preloadGlyphs("进贡-第", 30, 2, 1.5f);
  Label::preloadGlyphs("发牌中", 24);
  EXPECT_EQ(glyphAtlas().rasterised(), before + 4 * 2 + 3);

  Label* round = show(label("第-进贡", 30));
  round->setOutline(colors::Black, 2);
  round->setScale(1.5f);
  show(label("中发牌", 24));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(renderer().stats().glyphs, 0);
  EXPECT_EQ(glyphAtlas().rasterised(), before + 11);

  // Another scale or size is another glyph.
  round->setScale(1);
  show(label("够", 24));
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(renderer().stats().glyphs, 4 * 2 + 1);
}

// A label shown far smaller than its glyphs are made, as one that swells from nothing, is drawn from the atlas as it
// is, and the atlas gets no mipmaps: they would take a third as much again, made over the whole atlas after each new
// glyph. Its pixels, grey as they are opaque, take two bytes each in OpenGL.
TEST_F(LabelTest, TheGlyphsAtlasIsDrawnWithoutMipmapsEvenForTinyText) {
  place(show(label("够级", 24))).scale(0.05f);
  EXPECT_EQ(framesDrawnIn(1), 1);
  Texture* atlas = glyphAtlas().texture();
  const Size stored = atlas->sizeInOpenGL();
  ASSERT_FALSE(stored.isEmpty());
  EXPECT_EQ(atlas->bytesHeld(), static_cast<size_t>(stored.width * stored.height) * 2);
}

// A glyph keeps the ink and the place that the text library always gave it with light hinting: the box of its ink from
// the pen (y up) and its whole coverage, for characters that reach left of the pen, below the baseline or the full
// height of the line, at sizes from small to large.
TEST_F(LabelTest, GlyphsKeepTheirInkAndItsPlace) {
  struct Case {
    char32_t character;
    int pixelSize;
    int width, height, left, top;
    long coverage;
  };
  const Case cases[] = {{U'口', 28, 24, 24, 2, 22, 69918}, {U'A', 24, 17, 18, -1, 18, 32358},
                        {U'g', 36, 20, 29, 1, 20, 83149},  {U'，', 30, 8, 12, 4, 7, 11735},
                        {U'7', 17, 10, 13, 0, 13, 10981},  {U'够', 56, 55, 55, 0, 48, 389688}};
  for (const Case& expected : cases) {
    const std::optional<SystemFont::Bitmap> glyph = systemFont().rasterize(expected.character, expected.pixelSize, 0);
    ASSERT_TRUE(glyph) << expected.pixelSize;
    long coverage = 0;
    for (const Color pixel : glyph->image.pixels) coverage += pixel.a;
    EXPECT_EQ(std::tuple(glyph->image.width, glyph->image.height, glyph->left, glyph->top, coverage),
              std::tuple(expected.width, expected.height, expected.left, expected.top, expected.coverage))
        << expected.pixelSize;
  }
}

// A tree built hidden, to be shown later, has the glyphs of all its labels rasterised at the size, outline and scale at
// which each stands in it, the hidden ones too, so many characters at a time if it asks.
TEST_F(LabelTest, GlyphsOfAHiddenTreeArePreloadedAsItsLabelsWillDrawThem) {
  Node* tree = show(group({200, 200}));
  tree->setVisible(false);
  tree->setScale(1.5f);
  Label* won = add(tree, label("圈三户", 28)).outline(colors::Black, 2);
  Label* lost = add(tree, label("-305", 24)).scale(0.5f).hidden();
  framesDrawnIn(1);
  const int before = glyphAtlas().rasterised();
  // Its outline and its fill for each of the three, then one glyph for each of the others.
  EXPECT_EQ(Label::preloadGlyphsOf(*tree, 5), 5);
  EXPECT_EQ(glyphAtlas().rasterised(), before + 3 * 2 + 2);
  EXPECT_EQ(Label::preloadGlyphsOf(*tree, 5), 2);
  EXPECT_EQ(Label::preloadGlyphsOf(*tree), 0);
  EXPECT_EQ(glyphAtlas().rasterised(), before + 3 * 2 + 4);

  tree->setVisible(true);
  lost->setVisible(true);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(renderer().stats().glyphs, 0);
  won->setScale(2);
  EXPECT_EQ(framesDrawnIn(1), 1);
  EXPECT_EQ(renderer().stats().glyphs, 3 * 2);
}

}  // namespace
