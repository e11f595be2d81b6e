#include "Engine/render/SystemFont.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"

namespace engine {
namespace {

constexpr const char* Family = "Noto Sans CJK SC";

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

// Where the file found for the weight is remembered: asking fontconfig reads its settings and the lists of every font
// installed, which took a start some twenty milliseconds of a thread. Nowhere before the platform has given a
// writable folder.
std::string memoryOf(SystemFont::Weight weight) {
  const std::string folder = files::writableFolder();
  if (folder.empty()) return "";
  return folder + (weight == SystemFont::Weight::Bold ? "system-font-bold" : "system-font-regular");
}

// "PATH\nINDEX", as remembered.
std::optional<FontFile> recalled(const std::string& memory) {
  const std::optional<std::string> text = memory.empty() ? std::nullopt : files::read(memory);
  const size_t end = text ? text->find('\n') : std::string::npos;
  if (end == std::string::npos || end == 0) return std::nullopt;
  FontFile file{text->substr(0, end)};
  const auto [last, error] = std::from_chars(text->data() + end + 1, text->data() + text->size(), file.index);
  if (error != std::errc() || file.index < 0) return std::nullopt;
  return file;
}

// The font file, read in the pieces that FreeType asks for. Mapped whole, it kept in the process the pages of every
// outline drawn since the start, some ten of each weight's twenty megabytes; read, it keeps the tables that FreeType
// copies as it opens the face and the blocks read last. FreeType reads a glyph in many small pieces, each of which took
// a read of the system: they come from those blocks, where most lie.
class FontReader {
 public:
  explicit FontReader(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || status.st_size <= 0) return;
    stream_.size = static_cast<unsigned long>(status.st_size);
    stream_.descriptor.pointer = this;
    stream_.read = [](FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
      return static_cast<FontReader*>(stream->descriptor.pointer)->read(offset, buffer, count);
    };
    // The reader closes the file itself.
    stream_.close = [](FT_Stream) {};
  }
  FontReader(const FontReader&) = delete;
  FontReader& operator=(const FontReader&) = delete;
  ~FontReader() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  // Kept open as long as the face is.
  FT_Face open(FT_Library library, int index) {
    if (stream_.size == 0) return nullptr;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream_;
    FT_Face face = nullptr;
    return FT_Open_Face(library, &arguments, index, &face) ? nullptr : face;
  }

 private:
  static constexpr unsigned long BlockBytes = 4096;
  static constexpr size_t Blocks = 128;

  struct Block {
    unsigned long number = ULONG_MAX;
    unsigned long length = 0;
    std::array<unsigned char, BlockBytes> bytes{};
  };

  // With no count, FreeType asks whether it may go to the offset: 0 for yes. Else the bytes read, fewer at the end of
  // the file or where it could not be read.
  unsigned long read(unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset <= stream_.size ? 0 : 1;
    if (offset >= stream_.size) return 0;
    count = std::min(count, stream_.size - offset);
    if (count > BlockBytes) return readFromFile(offset, buffer, count);
    unsigned long done = 0;
    while (done < count) {
      const Block* block = blockAt((offset + done) / BlockBytes);
      const unsigned long within = offset + done - block->number * BlockBytes;
      if (within >= block->length) break;
      const unsigned long taken = std::min(count - done, block->length - within);
      std::memcpy(buffer + done, block->bytes.data() + within, taken);
      done += taken;
    }
    return done;
  }

  const Block* blockAt(unsigned long number) {
    if (blocks_.empty()) blocks_.resize(Blocks);
    Block& block = blocks_[number % Blocks];
    if (block.number != number) {
      block.number = number;
      block.length = readFromFile(number * BlockBytes, block.bytes.data(), BlockBytes);
    }
    return &block;
  }

  unsigned long readFromFile(unsigned long offset, unsigned char* buffer, unsigned long count) const {
    unsigned long done = 0;
    while (done < count) {
      const ssize_t read = ::pread(descriptor_, buffer + done, count - done, static_cast<off_t>(offset + done));
      if (read < 0 && errno == EINTR) continue;
      if (read <= 0) break;
      done += static_cast<unsigned long>(read);
    }
    return done;
  }

  int descriptor_;
  FT_StreamRec stream_{};
  std::vector<Block> blocks_;
};

// A character's glyph at a size in pixels, as light hinting shapes it: its coverage, and where its top-left corner
// stands from the pen, with y up.
std::optional<Image> renderGlyph(FT_Face face, char32_t character, int& left, int& top) {
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) {
    return std::nullopt;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
  Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int row = 0; row < image.height; ++row) {
    const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int column = 0; column < image.width; ++column) {
      const int alpha =
          bitmap.pixel_mode == FT_PIXEL_MODE_GRAY ? line[column] : (line[column / 8] >> (7 - column % 8) & 1) * 255;
      image.at(column, row).a = static_cast<uint8_t>(alpha);
    }
  }
  left = face->glyph->bitmap_left;
  top = face->glyph->bitmap_top;
  return image;
}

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

// One face draws the glyphs and measures the advances: those are read from the font's table of metrics, unscaled, in
// the font's own units, so that measuring a character reads no outline and keeps no second face of the file.
struct SystemFont::Faces {
  std::unique_ptr<FontReader> file;
  FT_Library library;
  FT_Face face;
  int drawingSize = 0;
};

bool SystemFont::load() {
  if (std::exchange(tried_, true)) return faces_;
  // A remembered file must still hold the family: fontconfig's answer does.
  const auto open = [this](const FontFile& file, bool checksFamily) {
    auto reader = std::make_unique<FontReader>(file.path);
    FT_Library library = nullptr;
    FT_Face face = FT_Init_FreeType(&library) ? nullptr : reader->open(library, file.index);
    const bool holdsFamily =
        face && (!checksFamily || (face->family_name && face->family_name == std::string_view(Family)));
    if (holdsFamily && face->units_per_EM > 0) {
      // Kept to the end, as the other faces of the process.
      faces_ = new Faces{std::move(reader), library, face};
      return true;
    }
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    return false;
  };
  const std::string memory = memoryOf(weight_);
  if (const std::optional<FontFile> file = recalled(memory); file && open(*file, true)) return true;
  if (const std::optional<FontFile> file = findFontFile(weight_); file && open(*file, false)) {
    if (!memory.empty()) files::write(memory, file->path + '\n' + std::to_string(file->index));
    return true;
  }
  log::error("The font \"%s\" is not installed (on Debian: fonts-noto-cjk).", Family);
  return false;
}

float SystemFont::advance(char32_t character) {
  if (character < U' ') return 0;
  const auto [entry, isNew] = advances_.try_emplace(character, 0.f);
  if (isNew && load()) {
    FT_Face face = faces_->face;
    FT_Fixed advance = 0;
    // A character the font lacks moves the pen as far as the glyph it draws in its place.
    if (FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance) == 0) {
      entry->second = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    }
  }
  return entry->second;
}

std::optional<SystemFont::Bitmap> SystemFont::rasterize(char32_t character, int pixelSize, float outline) {
  if (character <= U' ' || !load()) return std::nullopt;
  FT_Face face = faces_->face;
  if (faces_->drawingSize != pixelSize) {
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0)) return std::nullopt;
    faces_->drawingSize = pixelSize;
  }
  int left = 0;
  int top = 0;
  const std::optional<Image> image = renderGlyph(face, character, left, top);
  if (!image) return std::nullopt;
  std::optional<Bitmap> glyph = cropToInk(*image, left, top);
  return glyph && outline > 0 ? widen(*glyph, outline) : glyph;
}

SystemFont& systemFont(SystemFont::Weight weight) {
  // Never destroyed, so that no order of destruction matters at exit.
  static SystemFont* const regular = new SystemFont(SystemFont::Weight::Regular);
  static SystemFont* const bold = new SystemFont(SystemFont::Weight::Bold);
  return weight == SystemFont::Weight::Bold ? *bold : *regular;
}

}  // namespace engine
