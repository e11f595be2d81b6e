/*
 * Checks how a horn message is turned into the segments of a rich text, both for the kinds with
 * built-in wording and for templates filled from JSON. The outline function flattens the segments
 * into one line, so that a case is a message and its expected line; the button's hidden data,
 * which that line cannot show, is checked on the segment itself.
 */
#include <gmock/gmock.h>

#include "Tests/Classes/models/ModelFixture.h"
#include "models/social/HornModel.h"
#include "records/Horn.h"
#include "records/RichText.h"

namespace {

using Horn = ModelFixture;

// The segments in one line: texts as they are, everything else in brackets.
std::string outline(const QVHORNINFO& horn) {
  // The position in this list is the segment's customType, so the order must match those values,
  // and a new type needs a name here before a test may meet it.
  const char* const customNames[] = {"", "link", "join", "family", "duel", "compete", "vip", "activity", "recruit"};
  std::string line;
  for (const QVRICHTEXT& segment : HornModel::getHornRichText(horn)) {
    if (!line.empty()) line += '|';
    if (segment.elementType == RICH_ELEMENT_TEXT) {
      line += segment.text;
    } else {
      line += std::string("[") +
              (segment.elementType == RICH_ELEMENT_IMAGE ? "picture" : customNames[segment.customType]) + "]";
    }
  }
  return line;
}

TEST_F(Horn, EachKindHasItsWording) {
  const QVHORNCOMMONINFO a{{1, "A"}, {.name = "甲"}, 120000};
  const QVHORNCOMMONINFO b{{2, "B"}, {.name = "乙"}, 30};
  // Cases that lack a user they need, or have an unknown type, give no segments. An unknown button
  // kind, here 9, asks for an update instead. In a grabbed red bag the second user is named first.
  // A duel's text is split at its space around the loser, and without a space it is dropped;
  // 120000 is shortened to 12万.
  const std::pair<QVHORNINFO, std::string> cases[] = {
      {{QVHORNINFO::kPlayer, {a}, "来", 4}, "[family]|[link]|[vip]|：|[join]|来"},
      {{QVHORNINFO::kPlayer, {}, "来", 2}, "[family]|[link]|[vip]|：|来"},
      {{QVHORNINFO::kPlayer, {a}, "来", 9}, "[family]|[link]|[vip]|：| [你收到了一个喇叭消息，请更新版本查看] "},
      {{QVHORNINFO::kRedBagGrabbed, {a, b}, "的红包"}, "[family]|B|[vip]| 抢了 |[family]|A|[vip]|的红包"},
      {{QVHORNINFO::kRedBagGrabbed, {a}}, ""},
      {{QVHORNINFO::kRedBagResult, {a, b}}, ""},
      {{QVHORNINFO::kFamilyBattle, {a, b}, "！"}, "[picture]|[family]|甲|A|[family]|乙|B|！"},
      {{QVHORNINFO::kDuelResult, {a, b}, "赢得 豆"}, "[duel]|[family]|A|[vip]| 赢得 |[family]|B|[vip]| 12万|豆"},
      {{QVHORNINFO::kDuelResult, {a, b}, "赢得豆"}, "[duel]|[family]|A|[vip]|[family]|B|[vip]| 12万"},
      {{QVHORNINFO::kActivity, {}, "活动", 1, "link", 77}, "[activity]|活动"},
      {{QVHORNINFO::kActivity, {}, "活动", 1}, "活动"},
      {{7, {a}, "未知"}, ""},
  };
  for (const auto& [horn, expected] : cases) EXPECT_EQ(outline(horn), expected) << horn.type;
  // The result needs a third user. Its entries end with a comma except the last, which ends with a
  // full stop, and 120000 is written out here.
  EXPECT_THAT(outline({QVHORNINFO::kRedBagResult, {a, b, b}}),
              testing::MatchesRegex(".*A.*120000人.*B.*30豆，.*B.*30豆。"));
}

// The values cover a user with a bare name, a plain string, a list where text is expected, a
// button and a complete user, whose id needs more than 32 bits.
constexpr auto TemplateValues =
    R"({"plain": {"nick": "x"}, "t": "y", "list": [1], "go": {"tableid": 123456, "url": "http://a/b.png"},
  "vip": {"nick": "z", "userid": 5000000002, "vipinfo": {"viptype": 1, "viplevel": 2, "yearflag": 1},
          "familyinfo": {"short": "家", "familylevel": 1, "badgetype": 0, "authority": 1}}})";

QVHORNINFO templateHorn(const std::string& text, int kind = 1, const std::string& values = TemplateValues) {
  return {.type = QVHORNINFO::kTemplate, .templatetype = kind, .templatetext = text, .templatevalues = values};
}

TEST_F(Horn, TemplatesAreFilledAndWhatIsMalformedStaysText) {
  // A placeholder is a key and a kind in braces. An unknown kind disappears, but one without a
  // colon, without its closing brace, or with a value of the wrong type stays as it was written.
  // Template kind 2 drops its button, and kind 6 is answered with the request to update.
  const std::pair<QVHORNINFO, std::string> cases[] = {
      {templateHorn("恭喜{plain:userinfo1}获得{t:text2}！"), "恭喜|x|获得|y|！"},
      {templateHorn("{vip:userinfo1}{vip:userinfo2}{t:future}"), "[family]|[link]|[vip]|[family]|z|[vip]"},
      {templateHorn("来{go:button1}", 2), "来"},
      {templateHorn("12:30} {t:text1}"), "12:30} |y"},
      {templateHorn("a{t}b{t:text1}{t:"), "a{t}|b|y|{t:"},
      {templateHorn("{t:userinfo1}{list:text1}{t:button1}"), "{t:userinfo1}|{list:text1}|{t:button1}"},
      {templateHorn("a{t:text1}b{absent:text1}c"), "{absent:text1}c"},
      {templateHorn("{t:text1}", 1, "[not json"), "{t:text1}"},
      {templateHorn("{t:text1}", 6), " [你收到了一个喇叭消息，请更新版本查看] "},
  };
  for (const auto& [horn, expected] : cases) EXPECT_EQ(outline(horn), expected) << horn.templatetext;
}

TEST_F(Horn, ATemplateButtonInvitesInTheNameOfTheUserBeforeIt) {
  // The button itself carries no user, so its userId can come only from the placeholder before it,
  // and must arrive unshortened. The template's kind, 4, becomes the id.
  const QVRICHTEXT button = HornModel::getHornRichText(templateHorn("{vip:userinfo1}{go:button1}", 4)).back();
  EXPECT_EQ(button.hornType, QVHORNINFO::kTemplate);
  EXPECT_EQ(button.imageUrl, "http://a/b.png");
  EXPECT_EQ(button.addInfo.id, 4);
  EXPECT_EQ(button.addInfo.userId, 5'000'000'002u);
  EXPECT_EQ(button.addInfo.extras.at("tableid").asInt(), 123456);
}

}  // namespace
