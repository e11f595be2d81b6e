/*
 * Reads a font's text description into glyph rectangles and metrics, and shares the result between
 * callers. A table of weak pointers remembers each font by its found path, so it is parsed again
 * only once nobody holds it.
 */
#include "Engine/scene/BitmapFont.h"

#include <filesystem>
#include <sstream>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Value.h"
#include "Engine/render/TextureCache.h"

namespace engine {
namespace {

// The value after " key=", without its quotes.
Value field(std::string_view line, const std::string& key) {
  // The space keeps "x" from matching inside "max=", and the equals sign keeps it from matching
  // "xoffset=".
  const std::string prefix = ' ' + key + '=';
  const size_t start = line.find(prefix);
  if (start == line.npos) return {};
  line.remove_prefix(start + prefix.size());
  // A quoted value may contain spaces; a bare one ends at a space, a carriage return or the end of
  // the line.
  return line.starts_with('"') ? line.substr(1, line.find('"', 1) - 1) : line.substr(0, line.find_first_of(" \r"));
}

std::shared_ptr<BitmapFont> parse(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream stream(files::read(path).value_or(""));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);

  // The page comes first because its texture gives the scale for all the other numbers.
  const auto page = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("page "); });
  if (page == lines.end()) {
    log::error("Cannot load the font %s", path.c_str());
    return nullptr;
  }
  auto font = std::make_shared<BitmapFont>();
  font->texture = textures().load(std::filesystem::path(path).replace_filename(field(*page, "file").asString()));
  if (!font->texture) return nullptr;

  for (const std::string& line : lines) {
    // At 2 pixels per unit, "width=30" becomes 15.
    const auto units = [&](const char* key) { return field(line, key).asFloat() / font->texture->pixelsPerUnit(); };
    if (line.starts_with("common ")) font->lineHeight = units("lineHeight");
    if (!line.starts_with("char ")) continue;
    font->glyphs[field(line, "id").asInt()] = {{units("x"), units("y"), units("width"), units("height")},
                                               {units("xoffset"), units("yoffset")},
                                               units("xadvance")};
  }
  return font;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& path) {
  auto& known = immortal<std::unordered_map<std::string, std::weak_ptr<const BitmapFont>>>()[files::find(path)];
  std::shared_ptr<const BitmapFont> font = known.lock();
  // A failed parse leaves the entry empty, so the next call tries again.
  if (!font) known = font = parse(path);
  return font;
}

}  // namespace engine
