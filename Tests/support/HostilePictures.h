#pragma once

#include <cstdint>
#include <string>

// Small files that state pictures far larger than they are, in the formats that a picture decoder may know, and one
// that takes a decoder far longer than its size.
namespace hostile {

inline std::string bigEndian(uint32_t number, int bytes) {
  std::string out;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>(number >> shift & 0xFF);
  return out;
}

inline std::string littleEndian(uint32_t number, int bytes) {
  std::string out;
  for (int shift = 0; shift < 8 * bytes; shift += 8) out += static_cast<char>(number >> shift & 0xFF);
  return out;
}

inline std::string svg() {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="30000" height="30000"/></svg>)";
}

inline std::string jpegSignatureBefore(const std::string& bytes) { return std::string("\xFF\xD8\xFF", 3) + bytes; }

// 30000 x 30000 at one bit a pixel, with a few bytes of pixels.
inline std::string bmp() {
  std::string info = littleEndian(40, 4) + littleEndian(30000, 4) + littleEndian(30000, 4) + littleEndian(1, 2) +
                     littleEndian(1, 2) + littleEndian(0, 4) + littleEndian(0, 4) + littleEndian(2835, 4) +
                     littleEndian(2835, 4) + littleEndian(2, 4) + littleEndian(0, 4);
  const std::string palette("\0\0\0\0\xFF\xFF\xFF\0", 8);
  const std::string pixels(92, '\x55');
  const uint32_t offset = 14 + static_cast<uint32_t>(info.size() + palette.size());
  return "BM" + littleEndian(offset + static_cast<uint32_t>(pixels.size()), 4) + littleEndian(0, 4) +
         littleEndian(offset, 4) + info + palette + pixels;
}

// 65535 x 65535, with one frame of the whole screen.
inline std::string gif() {
  return std::string("GIF89a") + littleEndian(65535, 2) + littleEndian(65535, 2) + std::string("\x00\x00\x00", 3) +
         "," + littleEndian(0, 4) + littleEndian(65535, 2) + littleEndian(65535, 2) +
         std::string("\x00\x02\x02\x44\x01\x00;", 7);
}

// A lossless WebP of 16384 x 16384, with nothing to decode.
inline std::string webp() {
  const std::string chunk =
      "VP8L" + littleEndian(5, 4) + '\x2F' + littleEndian(16383 | 16383 << 14 | 1 << 28, 4) + '\0';
  return "RIFF" + littleEndian(static_cast<uint32_t>(4 + chunk.size()), 4) + "WEBP" + chunk;
}

// A header chunk of the size, and nothing to decode.
inline std::string png(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) +
         std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0, 4) + bigEndian(0, 4) + "IEND" + bigEndian(0xAE426082, 4);
}

// A JPEG whose frame header of the given kind (0xC0 to 0xCF) states the size, after an application segment and some
// padding, with a scan of a few bytes.
inline std::string jpeg(int frame, uint32_t width, uint32_t height) {
  std::string out("\xFF\xD8", 2);
  out += std::string("\xFF\xE0", 2) + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
  out += std::string("\xFF\xFF", 2);
  out += std::string("\xFF", 1) + static_cast<char>(frame) + bigEndian(11, 2) + '\x08' + bigEndian(height, 2) +
         bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
  out += std::string("\xFF\xDA", 2) + bigEndian(8, 2) + std::string("\x01\x01\x00\x00\x3F\x00", 6) +
         std::string(2000, '\x55') + std::string("\xFF\xD9", 2);
  return out;
}

// A progressive JPEG of one grey, `side` pixels square, whose last scan is written again until it holds `scans`.
// Each costs the decoder a pass over the picture's blocks, in a few bytes of the file.
std::string jpegOfManyScans(int side, int scans);

}  // namespace hostile
