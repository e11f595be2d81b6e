#include "Engine/render/SystemFont.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "Engine/render/SdlImages.h"

namespace engine {
namespace {

constexpr const char* Family = "Noto Sans CJK SC";
// Advances are read at the font's own grid, where they are whole numbers.
constexpr int MeasuringSize = 1000;

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> findFontFile(SystemFont::Weight weight) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(Family)), FcPatternDestroy);
  if (!config || !wanted) return std::nullopt;
  // The bold face stays legible on felt, gloss and pictures.
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight == SystemFont::Weight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

  const auto text = [&](const char* property) -> std::string {
    FcChar8* value = nullptr;
    return FcPatternGetString(match.get(), property, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
  };
  // Fontconfig answers with some other font when the family is not installed.
  if (!match || text(FC_FAMILY) != Family) return std::nullopt;
  FontFile file{text(FC_FILE)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

// The font file in memory. FreeType reads a glyph's outline in many small pieces: from the file each took a seek and a
// read of the system, which were half the time of rasterising a character.
struct MappedFile {
  void* start = MAP_FAILED;
  size_t size = 0;

  explicit MappedFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0 && status.st_size <= INT_MAX) {
      size = static_cast<size_t>(status.st_size);
      start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    ::close(descriptor);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (start != MAP_FAILED) ::munmap(start, size);
  }

  // A face that reads from the memory, or from the file when it could not be mapped.
  TTF_Font* open(const std::string& path, int pointSize, int index) const {
    if (start == MAP_FAILED) return TTF_OpenFontIndex(path.c_str(), pointSize, index);
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(start, static_cast<int>(size)), SDL_TRUE, pointSize, index);
  }
};

Color ink(int alpha) { return {alpha, alpha, alpha, alpha}; }

// Cuts the blank margins off a glyph whose top-left corner stands at (left, top) from the pen.
std::optional<SystemFont::Bitmap> cropToInk(const Image& image, int left, int top) {
  int firstColumn = image.width, lastColumn = -1, firstRow = image.height, lastRow = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      if (image.at(column, row).a == 0) continue;
      firstColumn = std::min(firstColumn, column);
      lastColumn = std::max(lastColumn, column);
      firstRow = std::min(firstRow, row);
      lastRow = row;
    }
  }
  if (lastRow < 0) return std::nullopt;

  Image cropped(lastColumn - firstColumn + 1, lastRow - firstRow + 1);
  for (int row = 0; row < cropped.height; ++row) {
    for (int column = 0; column < cropped.width; ++column) {
      cropped.at(column, row) = ink(image.at(firstColumn + column, firstRow + row).a);
    }
  }
  return SystemFont::Bitmap{std::move(cropped), left + firstColumn, top - firstRow};
}

// Lays the glyph over itself at every offset within the radius, the outermost ones faintly.
SystemFont::Bitmap widen(const SystemFont::Bitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Image wide(glyph.image.width + 2 * reach, glyph.image.height + 2 * reach);
  const auto overlay = [&](int dx, int dy, float strength) {
    for (int row = 0; row < glyph.image.height; ++row) {
      for (int column = 0; column < glyph.image.width; ++column) {
        Color& pixel = wide.at(column + reach + dx, row + reach + dy);
        pixel = ink(std::max<int>(pixel.a, glyph.image.at(column, row).a * strength));
      }
    }
  };
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (const float strength = std::min(1.f, radius + 1 - Vec2(dx, dy).length()); strength > 0)
        overlay(dx, dy, strength);
    }
  }
  return {std::move(wide), glyph.left - reach, glyph.top + reach};
}

}  // namespace

struct SystemFont::Faces {
  std::unique_ptr<MappedFile> file;  // Read by both faces.
  TTF_Font* measuring;
  TTF_Font* drawing;
  int drawingSize = MeasuringSize;
};

bool SystemFont::load() {
  if (std::exchange(tried_, true)) return faces_;
  if (const std::optional<FontFile> file = findFontFile(weight_); file && TTF_Init() == 0) {
    auto mapped = std::make_unique<MappedFile>(file->path);
    const auto open = [&] { return mapped->open(file->path, MeasuringSize, file->index); };
    TTF_Font* measuring = open();
    TTF_Font* drawing = open();
    if (measuring && drawing) {
      TTF_SetFontHinting(measuring, TTF_HINTING_NONE);
      TTF_SetFontHinting(drawing, TTF_HINTING_LIGHT);
      // Kept to the end, as the other faces of the process.
      faces_ = new Faces{std::move(mapped), measuring, drawing};
      return true;
    }
    for (TTF_Font* face : {measuring, drawing}) {
      if (face) TTF_CloseFont(face);
    }
  }
  log::error("The font \"%s\" is not installed (on Debian: fonts-noto-cjk).", Family);
  return false;
}

float SystemFont::advance(char32_t character) {
  if (character < U' ') return 0;
  const auto [entry, isNew] = advances_.try_emplace(character, 0.f);
  if (isNew && load()) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / MeasuringSize;
  }
  return entry->second;
}

std::optional<SystemFont::Bitmap> SystemFont::rasterize(char32_t character, int pixelSize, float outline) {
  if (character <= U' ' || !load()) return std::nullopt;
  TTF_Font* face = faces_->drawing;
  if (std::exchange(faces_->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(face, pixelSize);

  const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  const std::optional<Image> image = surface ? imageOf(surface.get()) : std::nullopt;
  if (!image) return std::nullopt;
  // The surface starts at the pen and at the top of the line, unless the ink reaches beyond them.
  int inkLeft = 0;
  int inkTop = 0;
  TTF_GlyphMetrics32(face, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
  std::optional<Bitmap> glyph = cropToInk(*image, std::min(inkLeft, 0), std::max(inkTop, TTF_FontAscent(face)));
  return glyph && outline > 0 ? widen(*glyph, outline) : glyph;
}

SystemFont& systemFont(SystemFont::Weight weight) {
  // Never destroyed, so that no order of destruction matters at exit.
  static SystemFont* const regular = new SystemFont(SystemFont::Weight::Regular);
  static SystemFont* const bold = new SystemFont(SystemFont::Weight::Bold);
  return weight == SystemFont::Weight::Bold ? *bold : *regular;
}

}  // namespace engine
