#include <gmock/gmock.h>
#include <png.h>

#include <chrono>
#include <random>

#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/JpegFiles.h"
#include "Tests/support/ProcessMemory.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

std::string fileOf(const Image& image, const std::string& name) {
  const TemporaryFolder folder;
  EXPECT_TRUE(image.save(folder.path() + name));
  return files::read(folder.path() + name).value_or("");
}

// A PNG of one of the library's layouts, with the samples given for each pixel in that layout's order.
std::string pngOf(uint32_t format, int width, int height, const std::vector<uint8_t>& samples,
                  const std::vector<uint8_t>& colourMap = {}) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = format;
  png.colormap_entries = static_cast<png_uint_32>(colourMap.size() / 4);
  png_alloc_size_t size = 0;
  const void* map = colourMap.empty() ? nullptr : colourMap.data();
  png_image_write_to_memory(&png, nullptr, &size, 0, samples.data(), 0, map);
  std::string bytes(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&png, bytes.data(), &size, 0, samples.data(), 0, map)) << png.message;
  bytes.resize(size);
  return bytes;
}

// Each layout that the formats have comes out as colours and alpha, not multiplied.
TEST(Images, EveryLayoutOfBothFormatsDecodesToItsColours) {
  struct Case {
    const char* name;
    std::string bytes;
    Color expected;
  };
  const Case cases[] = {
      {"grey png", pngOf(PNG_FORMAT_GRAY, 4, 3, std::vector<uint8_t>(12, 90)), Color(90, 90, 90)},
      {"grey png with alpha", pngOf(PNG_FORMAT_GA, 4, 3, {90, 128, 90, 128, 90, 128, 90, 128, 90, 128, 90, 128,
                                                          90, 128, 90, 128, 90, 128, 90, 128, 90, 128, 90, 128}),
       Color(90, 90, 90, 128)},
      {"colour png", pngOf(PNG_FORMAT_RGB, 2, 1, {200, 100, 50, 200, 100, 50}), Color(200, 100, 50)},
      {"png of a palette with a clear entry",
       pngOf(PNG_FORMAT_RGBA_COLORMAP, 2, 1, {1, 1}, {0, 0, 0, 0, 10, 20, 30, 64}), Color(10, 20, 30, 64)},
      {"grey jpeg", jpegOf(JCS_GRAYSCALE, 1, 8, 8, std::vector<uint8_t>(64, 90)), Color(90, 90, 90)},
      {"colour jpeg",
       jpegOf(JCS_RGB, 3, 8, 8,
              [] {
                std::vector<uint8_t> samples;
                for (int i = 0; i < 64; ++i) samples.insert(samples.end(), {200, 100, 50});
                return samples;
              }()),
       Color(200, 100, 50)},
      // Printed colours, stored inverted: full cyan and no black shows a blue green.
      {"cmyk jpeg",
       jpegOf(JCS_CMYK, 4, 8, 8,
              [] {
                std::vector<uint8_t> samples;
                for (int i = 0; i < 64; ++i) samples.insert(samples.end(), {0, 255, 255, 255});
                return samples;
              }()),
       Color(0, 255, 255)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<Image> image = Image::decode(test.bytes);
    ASSERT_TRUE(image);
    ASSERT_EQ(Size(image->width, image->height), Image::measure(test.bytes));
    for (const Color pixel : image->pixels) {
      EXPECT_NEAR(pixel.r, test.expected.r, 2);
      EXPECT_NEAR(pixel.g, test.expected.g, 2);
      EXPECT_NEAR(pixel.b, test.expected.b, 2);
      EXPECT_EQ(pixel.a, test.expected.a);
    }
  }
}

// The pictures of a screen are decoded side by side on several threads: one that took a few times its size at once
// while it was decoded made the program's memory leap each time a table opened.
TEST(Images, DecodingTakesLittleMoreThanThePicture) {
  constexpr int Side = 2048;
  constexpr long PictureKilobytes = Side * Side * 4 / 1024;
  std::vector<uint8_t> samples(static_cast<size_t>(Side) * Side * 3);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i / 3 % Side / 8);
  const std::string files[] = {jpegOf(JCS_RGB, 3, Side, Side, samples), pngOf(PNG_FORMAT_RGB, Side, Side, samples)};
  samples = {};
  for (const std::string& file : files) {
    SCOPED_TRACE(Image::isPng(file) ? "png" : "jpeg");
    restartMemoryPeak();
    const long before = processKilobytes("VmRSS");
    std::optional<Image> image = Image::decode(file);
    const long peak = processKilobytes("VmHWM");
    ASSERT_TRUE(image);
    EXPECT_LT(peak - before, PictureKilobytes * 3 / 2);
  }
}

// Decoding a picture of 30000 pixels a side would take gigabytes, and some decoders fall over on the way.
TEST(Images, AreDecodedOnlyAsPngOrJpegOfTheSizeTheirHeaderStates) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case refused[] = {
      {"svg", hostile::svg()},
      {"svg behind the jpeg signature", hostile::jpegSignatureBefore(hostile::svg())},
      {"bmp", hostile::bmp()},
      {"gif", hostile::gif()},
      {"webp", hostile::webp()},
      {"jpeg of 58333 scans", hostile::jpegOfManyScans(2048, 58333)},
      {"png of 30000 a side", hostile::png(30000, 30000)},
      {"png of 9000 x 1", hostile::png(9000, 1)},
      {"png without its header chunk", hostile::png(1, 1).replace(12, 4, "IDAT")},
  };
  for (const Case& test : refused) {
    SCOPED_TRACE(test.name);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Image::decode(test.bytes));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  }
  // The frame header of every coding states the size, and the file is refused by it before decoding.
  for (const int frame : {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF}) {
    SCOPED_TRACE(frame);
    const std::string jpeg = hostile::jpeg(frame, 30000, 20000);
    EXPECT_EQ(Image::measure(jpeg), Size(30000, 20000));
    EXPECT_FALSE(Image::decode(jpeg));
  }
  EXPECT_FALSE(Image::measure(hostile::jpeg(0xC4, 30000, 20000))) << "a table, not a frame";

  for (const char* name : {"p.png", "p.jpg"}) {
    SCOPED_TRACE(name);
    const std::string bytes = fileOf(Image(30, 20, colors::Red), name);
    EXPECT_EQ(Image::measure(bytes), Size(30, 20));
    const std::optional<Image> decoded = Image::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 30);
    EXPECT_EQ(decoded->height, 20);
    EXPECT_FALSE(Image::decode(bytes, 30 * 20 - 1)) << "more pixels than allowed";
    EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2)));
  }
}

// Each scan of a progressive JPEG costs a pass over all its blocks: one of more scans than a camera writes is refused
// before any decoding, fill bytes before its markers or not.
TEST(Images, AJpegOfMoreScansThanAllowedIsRefused) {
  const auto withFill = [](std::string bytes) {
    for (size_t at = bytes.find("\xFF\xDA"); at != std::string::npos; at = bytes.find("\xFF\xDA", at + 4)) {
      bytes.insert(at, "\xFF\xFF");
    }
    return bytes;
  };
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled);
    const auto made = [&](int scans) {
      const std::string bytes = hostile::jpegOfManyScans(64, scans);
      return filled ? withFill(bytes) : bytes;
    };
    const std::optional<Image> decoded = Image::decode(made(Image::MostJpegScans));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(10, 10), Color(128, 128, 128));
    EXPECT_FALSE(Image::decode(made(Image::MostJpegScans + 1)));
  }
}

// Damaged headers of both formats, fed to the size check and the decoders: whatever decodes has the size that the
// header stated, within the allowance, and nothing reads past the bytes.
TEST(Images, FuzzedHeadersNeverDecodeBeyondWhatTheyState) {
  constexpr size_t Allowance = 64 * 64;
  constexpr int Rounds = 3000;
  const std::string originals[] = {fileOf(Image(40, 30, colors::Red), "p.png"),
                                   fileOf(Image(40, 30, colors::Blue), "p.jpg")};
  std::mt19937 random(58);
  int decoded = 0;
  for (int round = 0; round < Rounds; ++round) {
    std::string bytes = originals[round % 2];
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int change = 0; change < changes; ++change) {
      // Mostly in the headers, where the sizes stand; sometimes a size made huge, or the file cut short.
      const size_t at = random() % 4 ? random() % std::min<size_t>(bytes.size(), 200) : random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(random()); break;
        case 1: bytes[at] = '\xFF'; break;
        case 2: bytes.resize(std::max<size_t>(1, at)); break;
        default: bytes.insert(at, 1, static_cast<char>(random()));
      }
    }
    const std::optional<Size> stated = Image::measure(bytes);
    const std::optional<Image> image = Image::decode(bytes, Allowance);
    if (!image) continue;
    ++decoded;
    ASSERT_TRUE(stated) << "round " << round;
    EXPECT_EQ(Size(image->width, image->height), *stated) << "round " << round;
    EXPECT_LE(static_cast<size_t>(image->width) * image->height, Allowance) << "round " << round;
  }
  EXPECT_GT(decoded, 0) << "the fuzz should let some files through";
}

}  // namespace
