/*
 * Exercises the text helpers without any fixture: input checks, UTF-8 cutting, pattern search,
 * formatting and the link form of Base64. Most tests are tables of input and expected result, and
 * the messages name the input that failed.
 */
#include <gmock/gmock.h>

#include "util/CBase64.h"
#include "util/CharsetUtil.h"
#include "util/Format.h"
#include "util/InputChecks.h"
#include "util/StringUtil.h"

using testing::ElementsAre;

TEST(InputChecks, AcceptAndReject) {
  struct Case {
    bool (*check)(std::string_view);
    std::vector<const char*> accepted;
    std::vector<const char*> rejected;
  };
  // The lists sit on both sides of each limit. Passwords of 6 and 16 characters pass, 5 and 17
  // fail. For ids, 29 February exists in 2000 but not in 1900, and a final 1 in place of X breaks
  // the check digit. The two lone bytes in the Chinese check are a character cut short.
  const Case cases[] = {
      {IsValidEmail,
       {"ab@example.com", "a_b.c-d@mail.163.cn"},
       {"", "a@example.com", "ab@example.c", "ab@com", "_b@example.com", "a.@example.com", "ab@a..com", "ab@a-b.com",
        "ab@cd@example.com", "ab@example.c0m"}},
      {IsValidMobile, {"13800138000"}, {"", "23800138000", "1380013800", "138001380000", "1380013800a"}},
      {IsComplexPassword,
       {"!@#$%^1", "abcdef", "0123456789abcdef"},
       {"abcde", "0123456789abcdefg", "abc def", "密码abcdef"}},
      {IsValidId,
       {"11010519491231002X", "11010519491231002x", "110105200002290021"},
       {"110105194912310021", "110105190002290025", "100105194912310028", "11010519491231002", "1101051949123100XX"}},
      {IsInChinese, {"张三", "一龥"}, {"", "张3", "张三。", "\xE5\xBC"}},
      {IsNumberAndChars, {"aZ09"}, {"", "a_b", "啊"}},
      {HasSpecialChars, {"a b", "a\t", "\x7F"}, {"", "够级!"}},
  };
  for (const auto& [check, accepted, rejected] : cases) {
    for (const char* text : accepted) EXPECT_TRUE(check(text)) << text;
    for (const char* text : rejected) EXPECT_FALSE(check(text)) << text;
  }
}

TEST(CharsetUtil, CutsByTheFirstByteAndSurvivesBrokenText) {
  // The first byte tells how many bytes to take. A stray \x80 becomes an item of its own, and a
  // character cut off at the end is kept as the bytes that are left.
  EXPECT_THAT(CharsetUtil::getUTF8CharVector("a够\x80🌹\xE7\xBA"), ElementsAre("a", "够", "\x80", "🌹", "\xE7\xBA"));
  EXPECT_TRUE(CharsetUtil::isValidUTF8String("a够é"));
  // The rose is well-formed UTF-8 of four bytes, yet this check refuses it along with the truly
  // broken texts.
  for (const char* broken : {"a\xE5", "\xE5zz", "🌹"}) EXPECT_FALSE(CharsetUtil::isValidUTF8String(broken)) << broken;
}

TEST(CharsetUtil, DropsEmojiWithoutCountingThem) {
  // The limit of 2 is used up by a and 够; the rose between them costs nothing.
  EXPECT_EQ(CharsetUtil::getBlockedUniversalUTF8Text("a🌹够c", 2), "a够");
  EXPECT_FALSE(CharsetUtil::isAvalableUTF8String("a🌹"));
}

TEST(CharsetUtil, MeasuresAndShortensNames) {
  // A Chinese character counts as 2 and a letter as 1, so 2 + 2 + 1 = 5.
  EXPECT_EQ(GetStringLength("够级a"), 5);
  // Digits are skipped. A Chinese character met first stands alone; a letter met first is joined
  // by the next letter, even across a digit or a Chinese character.
  const std::pair<const char*, const char*> shortForms[] = {
      {"12够级", "够"}, {"a1bc", "ab"}, {"a1", "a"}, {"a够b", "ab"}, {"123", ""}};
  for (const auto& [name, shortForm] : shortForms) EXPECT_EQ(GetShort(name), shortForm) << name;
}

TEST(StringUtil, FindsTheFirstMatchInWhateverTheClipboardHolds) {
  EXPECT_EQ(StringUtil::getMatched("编码：$5#abc# $6#d#", R"(\$\d#\w+#)"), "$5#abc#");
  // A malformed pattern gives an empty result instead of an exception.
  EXPECT_EQ(StringUtil::getMatched("abc", "("), "");
  // No closing # follows, so nothing can match. The length matters because a matcher that recursed
  // for each character could run out of stack.
  EXPECT_EQ(StringUtil::getMatched("$" + std::string(1 << 20, 'a'), R"(\$\w+#)"), "");
}

TEST(Format, CutsEndlessOutput) {
  EXPECT_EQ(util::str_format("%s-%03d", "豆", 7), "豆-007");
  // The output stops at 100 x 1024 characters less one.
  EXPECT_EQ(util::str_format("%200000d", 1).size(), 102'399u);
}

TEST(Format, ShortensCountsToTenThousands) {
  // Exact multiples of 10000 carry no decimal; others are rounded to one, so 10001 gives 1.0万 and
  // 19999 gives 2.0万.
  const std::pair<int64_t, const char*> cases[] = {
      {-5, "-5"},       {9999, "9999"},   {10000, "1万"},   {10001, "1.0万"},     {15000, "1.5万"},
      {12345, "1.2万"}, {19999, "2.0万"}, {150000, "15万"}, {1234567, "123.5万"}, {100000000, "10000万"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(util::formatNumber(count), text) << count;
}

TEST(CBase64, UsesTheLinkAlphabetAndStopsOutsideIt) {
  // The literal is split because the a would otherwise be read as part of the hex escape. Standard
  // Base64 would give +//+YQ==; here - and _ replace + and /, and the padding is left out.
  EXPECT_EQ(CBase64::UrlEncode("\xFB\xFF\xFE"
                               "a"),
            "-__-YQ");
  EXPECT_EQ(CBase64::UrlDecode("-__-YQ"),
            "\xFB\xFF\xFE"
            "a");
  // Both = and + lie outside the link alphabet, so decoding keeps what came before them and drops
  // the rest.
  EXPECT_EQ(CBase64::UrlDecode("YWI=YWJj"), "ab");
  EXPECT_EQ(CBase64::UrlDecode("YWJj+WJj"), "abc");
}
