/*
 * Checks the reading and writing of JSON through JsonDocument, which parses a text, and the
 * JsonView that its root returns. Calling a view with a name and a variable fills the variable if
 * the member has a fitting type, and returns something that can be called again, so reads are
 * chained. Indexing a view never fails but yields a null view, which reads as 0 or as empty. The
 * last tests feed it broken, very deep and extreme texts.
 */
#include "web/JsonView.h"

#include <gmock/gmock.h>

#include <optional>
#include <span>

using testing::ElementsAre;
using testing::Pair;

TEST(JsonView, AMemberOfAnotherTypeCountsAsAbsent) {
  const JsonDocument document(
      R"({"text": "12", "number": 12, "real": 1.5, "null": null, "list": [1], "map": {"a": "b"}})");
  const JsonView json = document.root();
  for (const std::string key : {"missing", "text", "number", "real", "null", "list", "map"}) {
    // Starting values that no member has, so a variable left alone can be told from one that was
    // filled. The real 1.5 does not count as an integer either.
    int number = -1;
    std::string text = "kept";
    std::vector<int> list;
    std::map<std::string, std::string> map;
    json(key, number)(key, text)(key, list)(key, map);
    EXPECT_EQ(number, key == "number" ? 12 : -1) << key;
    EXPECT_EQ(text, key == "text" ? "12" : "kept") << key;
    EXPECT_EQ(list.size(), key == "list" ? 1u : 0u) << key;
    EXPECT_EQ(map.size(), key == "map" ? 1u : 0u) << key;
    EXPECT_EQ(json[key]["a"].isNull(), key != "map") << key;
  }
}

TEST(JsonView, IntegersKeepAllTheBitsThatTheirFieldHolds) {
  const JsonDocument document(
      R"({"id": 18446744073709551615, "money": -5000000000, "time": 4294967303, "port": 70000})");
  uint64_t id = 0;
  int64_t money = 0;
  int time = 0;
  uint16_t port = 0;
  // Too large a number keeps its low bits: 4294967303 is 2^32 + 7 and leaves 7 in 32 bits, 70000 -
  // 65536 leaves 4464 in 16.
  document.root()("id", id)("money", money)("time", time)("port", port);
  EXPECT_EQ(id, UINT64_MAX);
  EXPECT_EQ(money, -5'000'000'000);
  EXPECT_EQ(time, 7);
  EXPECT_EQ(port, 4464);
}

TEST(JsonView, AnyNumberReadsAsAFloat) {
  std::vector<float> numbers;
  read(JsonDocument(R"([0.75, 8, -2, 9007199254740992, "3"])").root(), numbers);
  // The string "3" is not converted, but it keeps its place in the list as 0.
  EXPECT_THAT(numbers, ElementsAre(0.75f, 8, -2, 0x1p53f, 0));
}

TEST(JsonView, TheFourKindsOfFlag) {
  const JsonDocument document(R"([true, false, 1, 2, -1, 0, "1"])");
  // Builds one mark for each element, in the order of the list, so a rule's whole behaviour reads
  // as a row. The literal true passes only the first rule, and the string "1" passes none.
  const auto flags = [&](bool (*rule)(JsonView)) {
    std::string marks;
    for (const JsonView value : document.root().elements()) marks += rule(value) ? 'y' : '-';
    return marks;
  };
  EXPECT_EQ(flags(isTrueLiteral), "y------");
  EXPECT_EQ(flags(isNonZero), "--yyy--");
  EXPECT_EQ(flags(isOne), "--y----");
  EXPECT_EQ(flags(isPositive), "--yy---");
}

TEST(JsonView, KeepsTheOrderOfTheReplyAndTheFirstOfTwoNames) {
  const JsonDocument document(R"({"z": "1", "a": "\u591f\u0000!", "z": "2", "n": 3})");
  // Both members named "z" are listed, while a lookup by name takes the first.
  EXPECT_THAT(document.root().members(),
              ElementsAre(testing::Key("z"), testing::Key("a"), testing::Key("z"), testing::Key("n")));
  EXPECT_EQ(document.root()["z"].asString(), "1");
  std::map<std::string, std::string> texts;
  read(document.root(), texts);
  // The map sorts its keys and leaves out "n", whose value is no string. The NUL within "a" is
  // kept: three bytes for the character, one NUL and the exclamation mark make 5.
  EXPECT_THAT(texts, ElementsAre(Pair("a", std::string("够\0!", 5)), Pair("z", "1")));
}

TEST(JsonView, WrittenBackInItsOrderWithTheReplacements) {
  const JsonDocument document(
      R"({"z": 1, "key": "k", "a": {"key": [{"key": 2}], "m": [{"x": 1}], "n": -9223372036854775808},)"
      R"( "u": 18446744073709551615,)"
      R"( "r": 0.5, "t": "\u591f\"\n\u0000", "l": [true, false, null], "key": {"b": 1}})");
  std::vector<std::string> heard;
  // Called for a member with the names of the objects around it; a returned text replaces the
  // whole value. Lists add nothing to the path, hence "a.m.x".
  const auto hideKeys = [&](std::string_view name, std::span<const std::string_view> holders) {
    std::string path;
    for (const std::string_view holder : holders) path.append(holder) += '.';
    heard.push_back(path.append(name));
    return name == "key" ? std::optional<std::string_view>("-") : std::nullopt;
  };
  EXPECT_EQ(document.root().toJson(hideKeys),
            R"({"z":1,"key":"-","a":{"key":"-","m":[{"x":1}],"n":-9223372036854775808},"u":18446744073709551615,)"
            R"("r":0.5,)"
            R"("t":"够\"\n\u0000","l":[true,false,null],"key":"-"})");
  // "key" is heard but nothing inside it, since a replaced value is not entered: neither "key" in
  // the list nor "b" appears.
  EXPECT_THAT(heard, ElementsAre("z", "key", "a", "a.key", "a.m", "a.m.x", "a.n", "u", "r", "t", "l", "key"));
  EXPECT_EQ(document.root()["a"]["n"].toJson(hideKeys), "-9223372036854775808");

  const auto nested = [](int depth) {
    return JsonDocument(std::string(depth, '[') + std::string(depth, ']')).root().toJson(nullptr).has_value();
  };
  // Writing goes 65 levels deep; at 66 there is no text at all, not a shortened one.
  EXPECT_TRUE(nested(65));
  EXPECT_FALSE(nested(66));
  EXPECT_FALSE(document.root()["absent"].toJson(nullptr));
}

TEST(JsonView, AParserTakesTheWholeMemberOrEachElement) {
  const JsonDocument document(R"({"list": [{"n": 1}, 5, {"n": 3}]})");
  std::vector<int> each;
  size_t objects = 0;
  // The vector gets one result for each element. The 5 has no member "n", which gives 0 in its
  // place.
  document.root()("list", each, [](JsonView element) { return element["n"].asInt(); });
  // Into a variable that is no vector the parser's result for the whole list goes, and objects()
  // passes over the 5.
  document.root()("list", objects, [](JsonView list) { return list.objects().size(); });
  EXPECT_THAT(each, ElementsAre(1, 0, 3));
  EXPECT_EQ(objects, 2u);
}

TEST(JsonView, BrokenTextHasNoRoot) {
  // Cut short, followed by more text, in single quotes, or with a number beyond a double's range:
  // nothing of such a text is kept.
  for (const char* text : {"", "  ", R"({"code": 0)", R"({"code": 0} x)", "{'code': 0}", R"({"n": 1e999})"}) {
    EXPECT_TRUE(JsonDocument(text).root().isNull()) << text;
  }
}

TEST(JsonView, HostileTextIsSafe) {
  const size_t depth = 300'000;
  // The 300,000 nested lists are closed properly, so the member after them must still be readable;
  // recursion at such a depth could exhaust the stack.
  const JsonDocument deep(R"({"deep": )" + std::string(depth, '[') + std::string(depth, ']') + R"(, "code": 7})");
  EXPECT_EQ(deep.root()["code"].asInt(), 7);
  EXPECT_TRUE(JsonDocument(std::string(depth, '[')).root().isNull());

  for (const std::string number : {"1e-99999999999", "0.000000000001e-2147483647", "1e-400", "-9223372036854775808"}) {
    // The root is a list and has no "code", so 0 is certain; what matters is that parsing such a
    // number comes to an end.
    EXPECT_EQ(JsonDocument("[" + number + "]").root()["code"].asInt(), 0) << number;
  }
}
