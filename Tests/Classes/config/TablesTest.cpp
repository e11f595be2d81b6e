/*
 * Checks pure functions that turn a number or a text into what the player sees: amounts, masked
 * data, file names, levels and nicknames. No app is started, so plain `TEST` is enough. Most cases
 * sit on the two sides of a bound or outside a table, since the lookups differ in what they do
 * there: some fall back to an existing entry, others answer with an empty string.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "config/Faces.h"
#include "config/Nameplates.h"
#include "config/Nicknames.h"
#include "config/PlayTypes.h"
#include "config/QuickChat.h"
#include "config/TableTexts.h"
#include "util/CharsetUtil.h"
#include "util/InputChecks.h"

using namespace config;

TEST(DisplayText, MoneyIsCutNotRounded) {
  // Below 100'000 the figure stays plain; from there 万 keeps two decimals and from 100'000'000 亿
  // keeps four, with trailing zeros dropped. 100'099 is 10.0099万, cut to 10.00 and shown as 10万.
  // The largest value must keep its digits, which a detour through double would not guarantee.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"},
      {99'999, "99999"},
      {100'099, "10万"},
      {123'456, "12.34万"},
      {125'000, "12.5万"},
      {1'000'000, "100万"},
      {99'999'999, "9999.99万"},
      {100'000'000, "1亿"},
      {100'010'000, "1.0001亿"},
      {UINT64_MAX, "184467440737.0955亿"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(getCalculateMoney(amount), text);
}

TEST(DisplayText, NoFigureOfProgressReadsBelowZero) {
  // Both numbers are raised to zero separately, so -30 of -10 reads 0/0. There is no upper limit:
  // 120/100 stays.
  const std::tuple<int, int, const char*> cases[] = {
      {30, 100, "30/100"}, {0, 10, "0/10"}, {-10, 10, "0/10"}, {-30, -10, "0/0"}, {120, 100, "120/100"}};
  for (const auto& [done, mark, text] : cases) EXPECT_EQ(getProgressText(done, mark), text);
  const std::pair<int, const char*> experiences[] = {{30, "经验：30"}, {0, "经验：0"}, {-3, "经验：0"}};
  for (const auto& [score, text] : experiences) EXPECT_EQ(getExperienceText(score), text);
}

TEST(DisplayText, NamesAndAgesFitTheirPlace) {
  EXPECT_EQ(getTruncatedName("一二三四五"), "一二三四五");
  // The part kept has six characters but ten columns if a Chinese one counts as two, as wide as
  // the five-character name that passes uncut.
  EXPECT_EQ(getTruncatedName("ab一二三四五c"), "ab一二三四...");
  // A full year drops the days: 365 gives 1年, while 400 leaves 35 over.
  const std::pair<int, const char*> ages[] = {{0, "0天"}, {364, "364天"}, {365, "1年"}, {400, "1年35天"}};
  for (const auto& [days, text] : ages) EXPECT_EQ(getCardAge(days), text);
}

TEST(DisplayText, PrivateDataIsMasked) {
  // A phone number keeps three digits in front and four at the end. Mail addresses get three stars
  // whatever the number of letters hidden: two in abcdef, one in abc. A name of two letters before
  // the @ stays readable, and an unknown kind yields an empty text instead of the unmasked input.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"13812345678", RestrictedNumber, "138****5678"},     {"张三", RestrictedNumber, "*三"},
      {"abcdef@qq.com", RestrictedEmail, "abcd***@qq.com"}, {"abc@qq.com", RestrictedEmail, "ab***@qq.com"},
      {"ab@qq.com", RestrictedEmail, "ab@qq.com"},          {"13812345678", 2, ""},
  };
  for (const auto& [text, kind, masked] : cases) EXPECT_EQ(getRestrictedData(text, kind), masked);
}

TEST(Tables, AnswerKeysAtAndBeyondTheirEnds) {
  // The answers are held as std::string because the results must outlive the calls that fill the
  // table. Faces and degrees fall back to an entry that exists, whereas chat texts, room tips and
  // play names become empty. Theme 99 takes its number from the second argument, so (99, 3) gives
  // theme 3.
  const std::pair<std::string, const char*> cases[] = {
      {getFaceFilename(INT_MIN), "face/face0.jpg"},
      {getFaceFilename(65), "face/face_moth_9.jpg"},
      {getFaceFilename(90), "face/face_year_4.jpg"},
      {getFaceFilename(120), "face/face14.jpg"},
      {getMemberNameplate(0, 0, 0), ""},
      {getMemberNameplate(0, 3, -1), "member/nameplate/invalid_year_nameplate3.png"},
      {getMemberNameplate(1, 12, 0), "member/nameplate/year_nameplate9_more.png"},
      {getMemberNameplate(2, -1, 0), "member/nameplate/month_nameplate1.png"},
      {getPersonalNameplateFile(1201), "icon/personalnameplate/nameplate_1201.png"},
      {getPersonalNameplateFile(1202), ""},
      {getChatText(25), ""},
      {getChatText(26), "谢谢"},
      {getChatText(27), ""},
      {getChatTextVoice(25, 0), ""},
      {getChatTextVoice(3, 2), "music/chat/girl/girl_buy3.mp3"},
      {getVipExp(4016), "music/chat/vipexp/4016.mp3"},
      {getVipExp(4017), ""},
      {getDegreeName(INT_MIN), "新兵"},
      {getDegreeName(25), "辅国大将军"},
      {getRoomTip(-1), ""},
      {getRoomTip(46), ""},
      {getResultRank(5), "txt/txt_rlt_rank6.png"},
      {getResultRank(6), "txt/txt_rlt_rank1.png"},
      {getPlayName(6, true), "6副牌够级进贡"},
      {getPlayName(7), ""},
      {getThemeBgFile(98, 3), "theme/txt_theme_98.png"},
      {getThemeBgFile(99, 3), "theme/txt_theme_3.png"},
      {getThemeBgFile(7, 3), ""},
  };
  for (const auto& [answer, expected] : cases) EXPECT_EQ(answer, expected);
}

TEST(Tables, LevelsGradesAndFrameCountsBeginAtTheirBounds) {
  // A bound belongs to the higher step: 9 is still level 1 and 10 is level 2. Plain function
  // pointers let lookups of one signature share the table.
  const std::tuple<int (*)(int), int, int> cases[] = {
      {getDegreeLevel, -5, 1},           {getDegreeLevel, 9, 1},
      {getDegreeLevel, 10, 2},           {getDegreeLevel, 2'699'999, 19},
      {getDegreeLevel, 2'700'000, 20},   {getCommentGradeScore, 0, 0},
      {getCommentGradeScore, 99, 1},     {getCommentGradeScore, 100, 2},
      {getCommentGradeWinRate, 59, 9},   {getCommentGradeWinRate, 60, 10},
      {getCommentGradeEscapeRate, 6, 4}, {getChatExpFrames, 3000, 0},
      {getChatExpFrames, 3018, 6},       {getChatExpFrames, 4001, 0},
      {getChatVipExpFrames, 4011, 9},    {getChatVipExpFrames, 4017, 0},
  };
  for (const auto& [lookup, figure, expected] : cases) EXPECT_EQ(lookup(figure), expected) << figure;
}

TEST(Tables, EveryFaceIsFoundAgainByItsAvatarName) {
  int found = 0;
  // Adds one for an id that comes back unchanged from the trip to its avatar name and back; 30 of
  // the 100 ids do.
  for (int id = 0; id < 100; ++id) found += getFaceIdByAvatarName(getFaceAvatarName(id)) == id;
  EXPECT_EQ(found, 30);
  EXPECT_FALSE(isHaveAvatarName("0F9BC33F9B26310B00320DDBBF8B467A"));
}

TEST(Tables, NicknamesAreDistinctChineseNames) {
  std::set<std::string> names;
  // Runs one step past both ends on purpose. The set drops repeats, so for its size to equal the
  // total, the names at -1 and at the total must already be in the table.
  for (int index = -1; index <= getTotalSysNames(); ++index) {
    const std::string name = getSysName(index);
    EXPECT_TRUE(IsInChinese(name)) << name;
    // Counts characters, not bytes; a Chinese character usually takes three bytes in UTF-8.
    EXPECT_THAT(CharsetUtil::getUTF8CharCount(name), testing::AnyOf(2u, 3u, 4u)) << name;
    names.insert(name);
  }
  EXPECT_EQ(std::ssize(names), getTotalSysNames());
}
