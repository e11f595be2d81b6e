/*
 * Checks Base64 against known pairs in both directions, with padding optional when decoding.
 */
#include "Engine/core/Base64.h"

#include <gtest/gtest.h>

TEST(Base64, GoesBothWays) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xfb\xff\xfe", 4), "APv//g=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(engine::encodeBase64(bytes), text);
    EXPECT_EQ(engine::decodeBase64(text), bytes);
  }
  EXPECT_EQ(engine::decodeBase64("Zm8"), "fo");
}

TEST(Base64, RefusesOtherText) {
  // Refused are a lone character, a space, text after the padding and the underscore of the URL
  // alphabet.
  for (const char* text : {"Z", "Zm 8", "Zg==Zg==", "APv__g"})
    EXPECT_EQ(engine::decodeBase64(text), std::nullopt) << text;
}
