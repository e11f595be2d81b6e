#include "Engine/render/Image.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <memory>

// After the standard headers, whose definitions it uses without including them.
#include <jpeglib.h>

#include "Engine/render/SdlImages.h"

namespace engine {
namespace {

constexpr int JpegQuality = 90;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

uint32_t readBigEndian(std::string_view bytes, size_t offset, size_t count) {
  uint32_t number = 0;
  for (const char byte : bytes.substr(offset, count)) number = number << 8 | static_cast<uint8_t>(byte);
  return number;
}

// The header chunk comes first, and holds the size.
std::optional<Size> measurePng(std::string_view bytes) {
  constexpr size_t HeaderName = 12;
  constexpr size_t WidthOffset = 16;
  constexpr size_t HeightOffset = 20;
  if (bytes.size() < HeightOffset + 4 || bytes.substr(HeaderName, 4) != "IHDR") return std::nullopt;
  return Size(readBigEndian(bytes, WidthOffset, 4), readBigEndian(bytes, HeightOffset, 4));
}

// The markers that start a frame, of any coding: all of 0xC0 to 0xCF but the tables (C4, CC) and the reserved C8.
bool startsFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A JPEG file is a chain of segments (0xFF, kind, length), which may be padded with 0xFF; the size stands in the one
// that starts the frame, which comes before the scan.
std::optional<Size> measureJpeg(std::string_view bytes) {
  constexpr uint8_t StartOfScan = 0xDA;
  size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // Markers that stand alone: restarts, and the temporary one.
    if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    if (marker == StartOfScan || marker == 0xD9 || at + 4 > bytes.size()) return std::nullopt;
    const uint32_t length = readBigEndian(bytes, at + 2, 2);
    if (length < 2) return std::nullopt;
    if (startsFrame(marker)) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return Size(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2));
    }
    at += 2 + length;
  }
  return std::nullopt;
}

// Whether the file holds more scans than `most`, counted by their markers as the decoder meets them: a scan's data
// runs to the next 0xFF that is followed by neither a stuffed zero nor a restart, and so does anything between
// segments; fill bytes of 0xFF may stand before any marker. Each scan of a progressive picture costs the decoder a
// pass over all of the picture's blocks, however few bytes it takes, so a file of a megabyte may hold tens of
// thousands and take half a minute.
bool hasMoreScansThan(std::string_view bytes, int most) {
  constexpr uint8_t StartOfScan = 0xDA;
  constexpr uint8_t EndOfImage = 0xD9;
  int scans = 0;
  size_t at = 2;
  while (at < bytes.size()) {
    size_t code = bytes.find('\xFF', at);
    if (code == std::string_view::npos) return false;
    while (++code < bytes.size() && static_cast<uint8_t>(bytes[code]) == 0xFF) {
    }
    if (code >= bytes.size()) return false;
    const auto marker = static_cast<uint8_t>(bytes[code]);
    at = code + 1;
    if (marker == EndOfImage) return false;
    // A zero stuffed after a 0xFF of data, and the markers that stand alone: restarts, the temporary one, the start.
    if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) continue;
    if (marker == StartOfScan && ++scans > most) return true;
    at += readBigEndian(bytes, at, 2);
  }
  return false;
}

bool isWithin(Size size, size_t mostPixels) {
  if (!(size.width >= 1 && size.height >= 1 && size.width <= Image::MostSide && size.height <= Image::MostSide))
    return false;
  return static_cast<size_t>(size.width) * static_cast<size_t>(size.height) <= mostPixels;
}

// SDL_image sets its encoders up on first use, which two threads must not do at once.
void prepareEncoders() { [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// Both decoders write the picture's rows straight into its pixels, which are all the memory that a decoding takes
// beside the file and the decoder's own few rows: a backdrop of 20 MB decoded through an intermediate picture of the
// decoder's, converted and then copied, took three times that at once.
bool decodePngInto(std::string_view bytes, Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
  png.format = PNG_FORMAT_RGBA;
  if (png.width != static_cast<png_uint_32>(image.width) || png.height != static_cast<png_uint_32>(image.height)) {
    png_image_free(&png);
    return false;
  }
  const bool read = png_image_finish_read(&png, nullptr, image.pixels.data(), image.width * 4, nullptr) != 0;
  png_image_free(&png);
  return read;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf failed;
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->failed, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

// What the decoder needs beside the pixels is its own, so that nothing with a destructor lies between the jump and the
// point it lands on. Printed colours (CMYK, stored inverted as most programs write them) are turned into the screen's.
bool decodeJpegInto(std::string_view bytes, Image& image) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors{};
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leaveJpeg;
  errors.manager.output_message = ignoreJpegMessage;
  if (setjmp(errors.failed)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  const bool printed = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = printed ? JCS_CMYK : JCS_EXT_RGBA;
  if (decoder.image_width != static_cast<JDIMENSION>(image.width) ||
      decoder.image_height != static_cast<JDIMENSION>(image.height)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_start_decompress(&decoder);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(image.pixels.data() + static_cast<size_t>(decoder.output_scanline) *
                                                                        static_cast<size_t>(image.width));
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  if (printed) {
    for (Color& pixel : image.pixels) {
      const unsigned black = pixel.a;
      pixel = Color(pixel.r * black / 255, pixel.g * black / 255, pixel.b * black / 255);
    }
  }
  return true;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Image::forgetDecoderErrors() { SDL_TLSCleanup(); }

bool Image::isPng(std::string_view bytes) { return bytes.starts_with(PngSignature); }

bool Image::isJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

std::optional<Size> Image::measure(std::string_view bytes) {
  if (isPng(bytes)) return measurePng(bytes);
  if (isJpeg(bytes)) return measureJpeg(bytes);
  return std::nullopt;
}

// Only the decoder of the format that the file begins with reads it: none of the others that the library has ever
// sees a file from outside.
std::optional<Image> Image::decode(std::string_view bytes, size_t mostPixels) {
  const std::optional<Size> stated = measure(bytes);
  if (!stated || !isWithin(*stated, mostPixels) || bytes.size() > INT_MAX) return std::nullopt;
  if (isJpeg(bytes) && hasMoreScansThan(bytes, MostJpegScans)) return std::nullopt;
  std::optional<Image> image(std::in_place, static_cast<int>(stated->width), static_cast<int>(stated->height));
  if (!(isPng(bytes) ? decodePngInto(bytes, *image) : decodeJpegInto(bytes, *image))) return std::nullopt;
  return image;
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
  prepareEncoders();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                           width * static_cast<int>(sizeof(Color)),
                                                           SDL_PIXELFORMAT_RGBA32));
  if (!surface || pixels.empty()) return false;
  const bool asJpeg = fullPath.ends_with(".jpg") || fullPath.ends_with(".jpeg");
  const char* path = fullPath.c_str();
  return (asJpeg ? IMG_SaveJPG(surface.get(), path, JpegQuality) : IMG_SavePNG(surface.get(), path)) == 0;
}

}  // namespace engine
