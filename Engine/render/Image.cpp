#include "Engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

#include "Engine/render/SdlImages.h"

namespace engine {
namespace {

constexpr int MaxSide = 8192;
constexpr int JpegQuality = 90;

uint32_t readBigEndian(std::string_view bytes, size_t offset, size_t count) {
  uint32_t number = 0;
  for (const char byte : bytes.substr(offset, count)) number = number << 8 | static_cast<uint8_t>(byte);
  return number;
}

std::optional<Size> measurePng(std::string_view bytes) {
  constexpr size_t WidthOffset = 16;
  constexpr size_t HeightOffset = 20;
  if (bytes.size() < HeightOffset + 4) return std::nullopt;
  return Size(readBigEndian(bytes, WidthOffset, 4), readBigEndian(bytes, HeightOffset, 4));
}

// A JPEG file is a chain of segments (0xFF, kind, length); the size stands in the one that starts the frame.
std::optional<Size> measureJpeg(std::string_view bytes) {
  constexpr uint32_t BaselineFrame = 0xFFC0;
  constexpr uint32_t ProgressiveFrame = 0xFFC2;
  for (size_t at = 2; at + 9 <= bytes.size(); at += 2 + readBigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = readBigEndian(bytes, at, 2);
    if (marker >= BaselineFrame && marker <= ProgressiveFrame) {
      return Size(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2));
    }
  }
  return std::nullopt;
}

bool isTooLarge(Size size) { return size.width > MaxSide || size.height > MaxSide; }

// SDL_image sets its decoders up on first use, which two threads must not do at once.
void prepareDecoders() { [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Size> Image::measure(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return measurePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
  return std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  if (bytes.empty() || isTooLarge(measure(bytes).value_or(Size()))) return std::nullopt;
  prepareDecoders();
  const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
  if (!surface || isTooLarge({surface->w, surface->h})) return std::nullopt;
  return imageOf(surface.get());
}

// These two run over millions of pixels that the vector holds for certain, and are too slow with a check on each.
[[clang::no_sanitize("address", "undefined")]] void Image::premultiply() {
  for (Color *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const unsigned alpha = pixel->a;
    if (alpha == 255) continue;
    pixel->r = pixel->r * alpha / 255;
    pixel->g = pixel->g * alpha / 255;
    pixel->b = pixel->b * alpha / 255;
  }
}

[[clang::no_sanitize("address", "undefined")]] void Image::unpremultiply() {
  for (Color *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const unsigned alpha = pixel->a;
    if (alpha == 255 || alpha == 0) continue;
    pixel->r = std::min(255u, pixel->r * 255 / alpha);
    pixel->g = std::min(255u, pixel->g * 255 / alpha);
    pixel->b = std::min(255u, pixel->b * 255 / alpha);
  }
}

[[clang::no_sanitize("address", "undefined")]] Image Image::halved() const {
  Image half(std::max(1, width / 2), std::max(1, height / 2));
  const auto mean = [](unsigned a, unsigned b, unsigned c, unsigned d) {
    return static_cast<uint8_t>((a + b + c + d + 2) / 4);
  };
  Color* into = half.pixels.data();
  for (int row = 0; row < half.height; ++row) {
    const Color* upper = pixels.data() + static_cast<size_t>(std::min(2 * row, height - 1)) * width;
    const Color* lower = pixels.data() + static_cast<size_t>(std::min(2 * row + 1, height - 1)) * width;
    for (int column = 0; column < half.width; ++column, ++into) {
      const int left = std::min(2 * column, width - 1);
      const int right = std::min(2 * column + 1, width - 1);
      const Color a = upper[left];
      const Color b = upper[right];
      const Color c = lower[left];
      const Color d = lower[right];
      *into = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b), mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

bool Image::save(const std::string& fullPath) const {
  prepareDecoders();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                           width * static_cast<int>(sizeof(Color)),
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface || pixels.empty()) return false;
  const bool asJpeg = fullPath.ends_with(".jpg") || fullPath.ends_with(".jpeg");
  const char* path = fullPath.c_str();
  return (asJpeg ? IMG_SaveJPG(surface.get(), path, JpegQuality) : IMG_SavePNG(surface.get(), path)) == 0;
}

}  // namespace engine
