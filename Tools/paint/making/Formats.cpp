/*
 * Holds the makers for the kinds of output that need little code of their own: pictures, sheets,
 * bitmap fonts, particles and sounds. Each paints or mixes the layers or members of its entry and
 * writes the result to the given path. Fonts and particles write two files, a description at the
 * path and a PNG of the same name beside it.
 */
#include "making/Formats.h"

#include "drawing/Looks.h"
#include "making/Picture.h"
#include "making/Sheet.h"
#include "making/Tree.h"
#include "sound/Track.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

constexpr std::array kPlainParticleKeys = {"duration", "rate", "burst", "maxParticles", "gravityX", "gravityY"};
constexpr std::array kVariedParticleKeys = {"life",      "x",       "y",        "angle", "speed",
                                            "startSize", "endSize", "rotation", "spin"};

// The letters of a bitmap font fill this share of its line.
constexpr double kLetterShare = 0.8;

fs::path pictureBeside(fs::path path) { return path.replace_extension(".png"); }

// Decodes a single UTF-8 character, which must not be empty. The shift leaves the payload bits of
// the first byte, and each further byte adds six: for 万, the bytes E4 B8 87 give 4, then 0x138,
// then 0x4E07.
int codePoint(const std::string& character) {
  int code = character.size() == 1 ? character[0] : character[0] & (0x7F >> character.size());
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
  return code;
}

Image paintLetter(const std::string& character, double lineHeight, const Lettering& lettering) {
  const double size = lettering.size > 0 ? lettering.size : lineHeight * kLetterShare;
  const Shape letter = typeset(character, lettering.font, size).shape;
  const Box ink = letter.bounds(), zero = typeset("0", lettering.font, size).shape.bounds();
  const Image image(Size{std::ceil(ink.width + size / 5), lineHeight});
  Canvas canvas(image);
  // Across, the letter is centred by its own ink; up and down, by the ink of "0". That keeps the
  // letters on a common baseline, where a full stop centred by itself would float at half height.
  drawLetters(canvas, letter.moved(canvas.box().centre() - Point{ink.centre().x, zero.centre().y}), size, lettering);
  return image;
}

Tree colorList(Color color) {
  return Tree::List{255 * color.red, 255 * color.green, 255 * color.blue, 255 * color.alpha};
}

}  // namespace

void makePicture(const Entry& entry, const fs::path& path) { paintPicture(entry.size, entry.layers).save(path); }

void makeSheet(const Entry& entry, const fs::path& path) {
  Sheet sheet;
  for (const auto& frame : entry.members) {
    blaming(frame.place, [&] { sheet.add(frame.name, paintPicture(frame.size, frame.layers)); });
  }
  sheet.save(path);
}

void makeBitmapFont(const Entry& entry, const fs::path& path) {
  const Arguments& arguments = entry.arguments();
  Lettering lettering = Lettering::title(arguments.text("tone", "gold"));
  // Set before the arguments are applied, so that font= can still replace it.
  lettering.font = Font::Sans;
  lettering = lettering.adjusted(arguments);
  Sheet sheet;
  for (const auto& character : characters(arguments.text("glyphs", "0123456789+-.,:/%×万亿"))) {
    sheet.add(character, paintLetter(character, entry.size.height, lettering));
  }
  arguments.requireAllRead(entry.kind());
  sheet.pack().save(pictureBeside(path));

  std::ostringstream text;
  // The line height is converted to pixels to match the image sizes below. Streaming a path,
  // rather than a string, puts the file name in quotes.
  text << "common lineHeight=" << entry.size.height * kPixelsPerUnit
       << "\npage file=" << pictureBeside(path).filename();
  for (const auto& [character, image, x, y] : sheet.frames()) {
    // The margin is part of each image, so the offsets are 0 and the advance is the full width.
    text << "\nchar id=" << codePoint(character) << " x=" << x << " y=" << y << " width=" << image.width()
         << " height=" << image.height() << " xoffset=0 yoffset=0 xadvance=" << image.width();
  }
  writeFile(path, text.str() + "\n");
}

void makeParticles(const Entry& entry, const fs::path& path) {
  const Arguments& arguments = entry.arguments();
  Tree::Map description{{"picture", pictureBeside(entry.name).string()}, {"additive", arguments.has("additive")}};
  // Copies a number only if it was given, so that an absent key stays absent from the description.
  // The two colours, in contrast, are written with a default.
  const auto copyNumber = [&](const std::string& key) {
    if (arguments.has(key)) description.emplace_back(key, arguments.number(key, 0));
  };
  for (const std::string key : kPlainParticleKeys) copyNumber(key);
  for (const std::string key : kVariedParticleKeys) copyNumber(key), copyNumber(key + "Variance");
  description.emplace_back("startColor", colorList(arguments.color("startColor", "white")));
  description.emplace_back("endColor", colorList(arguments.color("endColor", "white/0")));
  arguments.requireAllRead(entry.kind());

  // The first layer is not painted, so the entry must have at least one; the picture is made from
  // those after it.
  paintPicture(entry.size, std::span(entry.layers).subspan(1)).save(pictureBeside(path));
  writeFile(path, Tree(description).propertyList());
}

void makeSound(const Entry& entry, const fs::path& path) {
  Track mix;
  for (const auto& [painter, arguments] : entry.layers) {
    Track track;
    SoundPainter::named(painter)(track, arguments);
    mix.add(track, arguments.number("delay", 0), arguments.number("gain", 1));
    // Comes after the painter and after delay= and gain=, since all of them read from the same
    // arguments.
    arguments.requireAllRead(painter);
  }
  writeFile(path, mix.toMp3());
}

}  // namespace paint
