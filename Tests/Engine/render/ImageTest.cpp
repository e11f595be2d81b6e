#include <gmock/gmock.h>

#include <chrono>
#include <random>

#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "Tests/support/HostilePictures.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;

namespace {

std::string fileOf(const Image& image, const std::string& name) {
  const TemporaryFolder folder;
  EXPECT_TRUE(image.save(folder.path() + name));
  return files::read(folder.path() + name).value_or("");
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
