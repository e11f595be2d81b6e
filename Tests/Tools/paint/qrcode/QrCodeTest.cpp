/*
 * Checks the QR encoder without an image or a reader: its error correction and format bits against
 * known values, and whole symbols by their size and fixed patterns.
 */
#include <gmock/gmock.h>

#include "drawing/QrCode.h"

namespace paint {
namespace {

using testing::ElementsAreArray;

// The worked example of the standard's tutorials: "HELLO WORLD" at 1-M.
TEST(QrCode, ErrorCorrectionOfAKnownMessage) {
  const std::vector<uint8_t> data = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  EXPECT_THAT(qrErrorCorrection(data, 10), ElementsAreArray({196, 35, 39, 119, 235, 215, 231, 226, 93, 23}));
}

TEST(QrCode, FormatBitsOfTheTable) {
  // The first argument is the standard's two-bit code for the level, not a rank: L is 1 and M is
  // 0.
  EXPECT_EQ(qrFormatBits(1, 0), 0b111011111000100);  // L, mask 0
  EXPECT_EQ(qrFormatBits(1, 1), 0b111001011110011);  // L, mask 1
  EXPECT_EQ(qrFormatBits(0, 0), 0b101010000010010);  // M, mask 0
}

TEST(QrCode, TheSymbolGrowsWithTheTextAndKeepsItsFixedPatterns) {
  // A side has 17 + 4 * version modules, so 37 is version 5. The lengths 32, 53 and 106 just fill
  // their versions at level L; one more byte would need the next size.
  for (const auto& [text, size] : {std::pair<std::string, size_t>{"gouji", 21},
                                   {std::string(32, 'a'), 25},
                                   {std::string(53, 'a'), 29},
                                   {std::string(106, 'a'), 37}}) {
    const auto modules = qrModules(text);
    ASSERT_TRUE(modules);
    ASSERT_EQ(modules->size(), size);
    const auto& rows = *modules;
    const size_t last = size - 1;
    for (size_t i = 0; i < 7; ++i) {  // The finders' outer rings.
      EXPECT_TRUE(rows[0][i] && rows[i][0] && rows[0][last - i] && rows[last][i]);
    }
    // Inside the finder's dark ring comes a light one, then the dark core around (3,3).
    EXPECT_FALSE(rows[1][1]);
    EXPECT_TRUE(rows[3][3]);
    for (size_t i = 8; i < size - 8; ++i) EXPECT_EQ(rows[6][i], i % 2 == 0);  // Timing
    EXPECT_TRUE(rows[size - 8][8]);                                           // The dark module
  }
  // One byte more than version 5 holds gives no symbol at all.
  EXPECT_FALSE(qrModules(std::string(107, 'a')));
}

}  // namespace
}  // namespace paint
