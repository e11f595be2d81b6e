#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>

#include "Engine/widget/PageMarkup.h"
#include "Engine/widget/WebPage.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define MEASURES_MEMORY 1
#endif
#endif

using namespace engine;

namespace {

// The time that a page may take, as a multiple of what a plain page takes in the same test: both are counted in the
// time this thread ran, which a busy machine stretches for the two alike, where it would stretch the one against a
// fixed number of seconds. The heaviest page here takes 15 to 30 plain pages.
constexpr double MaxPlainPages = 100;
constexpr size_t MaxHeldBytes = 200 << 20;

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + now.tv_nsec / 1e9;
}

std::string repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Markup of random pieces, closed or not, well-formed or not.
std::string randomMarkup(size_t pieces, unsigned seed) {
  static const char* const Pieces[] = {
      "<div>",
      "</div>",
      "<p>",
      "</p>",
      "<table>",
      "<tr>",
      "<td>",
      "</td>",
      "<th colspan=100000>",
      "</table>",
      "<ul>",
      "<ol start=-5>",
      "<li value=99999999>",
      "</li>",
      "<a href='/x'>",
      "<a href='javascript:x'>",
      "</a>",
      "<img src='/i.png' width=99999 height=-3>",
      "<b>",
      "</b>",
      "<i>",
      "<h1>",
      "</h1>",
      "<pre>",
      "</pre>",
      "<br>",
      "<span style='color:red;font-size:300px'>",
      "<span style='font-size:0'>",
      "</span>",
      "<div style='position:absolute;top:-9999px;left:99999px'>",
      "<div style='float:left;width:33%'>",
      "<div style='width:1e9px;padding:2147483647px;margin:-2147483648px'>",
      "<div style='display:table-cell'>",
      "<style>p{margin:3px;border:2px solid red;border-radius:50%} td{background:url(/b.png)}</style>",
      "<!--",
      "-->",
      "<script>",
      "</script>",
      "&amp;",
      "&#x1F600;",
      "&#0;",
      "&#x110000;",
      "文字",
      "word ",
      " ",
      "\n",
      "<",
      ">",
      "\"",
      "'",
      "\xff",
      "\xe4\xb8",
      "<caption>",
      "<hr>",
      "<base href='file:///'>",
      "<title>",
      "</title>"};
  std::mt19937 random(seed);
  std::string markup;
  for (size_t i = 0; i < pieces; ++i) markup += Pieces[random() % std::size(Pieces)];
  return markup;
}

struct Hostile {
  const char* name;
  std::string html;
};

std::vector<Hostile> hostilePages() {
  return {
      {"deep nesting", repeated("<div>", 300'000) + "深"},
      {"deep inline nesting", repeated("<b><i><span>", 100'000) + "深"},
      {"a huge table", "<table>" + repeated("<tr>" + repeated("<td>格子</td>", 40) + "</tr>", 3000) + "</table>"},
      {"10 MB of bytes", randomBytes(10 << 20, 1)},
      {"broken UTF-8", "<p>" + repeated("好\xe4\xb8\xff\xfe\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80", 20'000) + "</p>"},
      {"huge lengths",
       "<div style='width:100000000px;height:100000000px;font-size:100000px;padding:99999999px'>大</div>"},
      {"a heavy style sheet",
       "<style>" + repeated("div p span a b i, table td {color:red; border:1px solid}\n", 20'000) + "</style>" +
           repeated("<div><p><span><a><b><i>字</i></b></a></span></p></div>", 1000)},
      {"many pictures", repeated("<img src='/p.png'><img src='/q.png' style='width:5000px;height:5000px'>", 5000)},
      {"a repeated background",
       "<div style='background:url(/p.png);width:100000px;height:100000px'>" + repeated("<p>字</p>", 2000) + "</div>"},
      {"one long word", repeated("w", 1 << 20)},
      // Laid out again for each width tried, and all that they hold with them: the cost grows as a power of the depth.
      {"tables in tables", repeated("<table><tr><td>字 ", 12) + repeated("word ", 2000)},
      {"floats in floats", repeated("<div style='float:left'>word word ", 20) + repeated("word ", 10'000)},
      {"cells by a style sheet",
       "<style>div{display:table-cell}</style>" + repeated("<div>字 ", 12) + repeated("word ", 2000)},
      {"random markup", randomMarkup(200'000, 2)},
  };
}

size_t heldBytes() {
#ifdef MEASURES_MEMORY
  return __sanitizer_get_current_allocated_bytes();
#else
  return 0;
#endif
}

// Builds and lays out the page, gives it the pictures that it asks for, tiny ones, lays it out again and paints one
// window of it with what goes over its pictures.
std::vector<std::string> showOnce(WebPage& page) {
  page.layOut(853, 480);
  const std::vector<std::string> wanted = page.takeWantedPictures();
  for (const std::string& url : wanted) {
    if (page.reservePicture(url, {3, 2})) page.setPicture(url, Size(3, 2));
  }
  page.layOut(853, 480);
  Image window(1280, 720);
  Image above(1280, 720);
  page.paint(window, {0, 0}, 1.5f, &above);
  page.paint(window, {0, std::max(0.f, page.height() * 1.5f - 720)}, 1.5f, &above);
  return wanted;
}

// A page of the usual kind, a few screens of paragraphs and links under a small style sheet, shown as a fuzzed one is:
// the second time, once what the first page of a process sets up is there.
double plainPageSeconds() {
  const std::string plain =
      "<style>p{margin:3px} a{color:blue} .note{font-size:12px}</style><h1>公告</h1>" +
      repeated("<p>今天的活动 word <b>加倍</b> <a href='/x'>详情</a></p><p class=note>小字 note</p>", 60);
  double seconds = 0;
  for (int time = 0; time < 2; ++time) {
    const double start = threadSeconds();
    WebPage page(plain, "http://host/a");
    showOnce(page);
    seconds = threadSeconds() - start;
  }
  return seconds;
}

// Shows the page within time and memory.
void expectWithinBounds(const std::string& name, const std::string& html, double plainSeconds) {
  const size_t heldBefore = heldBytes();
  const double start = threadSeconds();
  WebPage page(html, "http://host/a");
  const std::vector<std::string> wanted = showOnce(page);
  const double seconds = threadSeconds() - start;
  std::printf("%-24s %6.2f s %6.0f plain pages %8.1f MB\n", name.c_str(), seconds, seconds / plainSeconds,
              (heldBytes() - heldBefore) / 1e6);

  EXPECT_LT(seconds, MaxPlainPages * plainSeconds) << name;
  EXPECT_LT(heldBytes() - heldBefore, MaxHeldBytes) << name;
  size_t characters = 0;
  for (const WebPage::Text& text : page.texts()) characters += text.link.empty() ? text.text.size() : 0;
  EXPECT_LE(characters, PageBounds::MaxCharacters * 4) << name;  // In bytes, at most four a character.
  EXPECT_LE(wanted.size(), size_t{PageBounds::MaxElements}) << name;
  EXPECT_LE(page.pictures().size(), PageBounds::MaxPlacedPictures) << name;
}

TEST(WebPageFuzz, HostilePagesStayWithinBounds) {
  const double plainSeconds = plainPageSeconds();
  for (const auto& [name, html] : hostilePages()) expectWithinBounds(name, html, plainSeconds);
}

// WEB_FUZZ_PAGES=500 makes a long run of it, WEB_FUZZ_SEED another one.
TEST(WebPageFuzz, RandomPagesStayWithinBounds) {
  const char* pages = std::getenv("WEB_FUZZ_PAGES");
  const char* seed = std::getenv("WEB_FUZZ_SEED");
  const int count = pages ? std::atoi(pages) : 10;
  const unsigned first = seed ? static_cast<unsigned>(std::atoi(seed)) : 100;
  const double plainSeconds = plainPageSeconds();
  for (unsigned i = first; i < first + count; ++i) {
    expectWithinBounds("seed " + std::to_string(i), randomMarkup(1000 + i % 7 * 3000, i), plainSeconds);
  }
}

TEST(WebPageFuzz, BoundedMarkupIsWellFormedAndShort) {
  const std::string markup = boundedMarkup("\xff" + repeated("<p a=\"<&>\">x<script>y</script>", 10'000));
  EXPECT_EQ(markup.find("<script"), std::string::npos);
  EXPECT_NE(markup.find("a=\"&lt;&amp;&gt;\""), std::string::npos);
  EXPECT_LE(std::count(markup.begin(), markup.end(), '<'), 2 * PageBounds::MaxElements + 2);
  EXPECT_NE(markup.find("\xef\xbf\xbd"), std::string::npos) << "a broken byte becomes the replacement character";
}

TEST(WebPageFuzz, BoundedMarkupKeepsTablesAndFloatsShallow) {
  const auto count = [](const std::string& text, std::string_view piece) {
    size_t found = 0;
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++found;
    return found;
  };
  const std::string tables = boundedMarkup(repeated("<table><tr><td>格", 5) + "底");
  EXPECT_EQ(count(tables, "<table"), size_t{PageBounds::MaxRelayoutDepth});
  EXPECT_EQ(count(tables, "<td"), size_t{PageBounds::MaxRelayoutDepth});
  EXPECT_EQ(count(tables, "格"), 5u) << "the deeper tables keep their text";
  EXPECT_NE(tables.find("底"), std::string::npos);

  // A table's own rows and cells count as the table; a row in a cell is a table of its own, and a float one more.
  const std::string parts = boundedMarkup(
      "<table><tr><td><div style='display:table-row'><div style='DISPLAY : table-cell'><p style='float:left'>"
      "<span style='float: right'>深</span></p></div></div></td></tr></table>");
  EXPECT_EQ(count(parts, "table-"), 2u) << parts;
  EXPECT_EQ(count(parts, "float"), 1u) << parts;
  EXPECT_EQ(count(parts, "<span"), 0u);
  EXPECT_NE(parts.find("深"), std::string::npos);

  const std::string floats = boundedMarkup(repeated("<div style='width:9px;float:left'>浮", 5));
  EXPECT_EQ(count(floats, "float:left"), size_t{PageBounds::MaxRelayoutDepth});

  const std::string sheet = boundedMarkup(
      "<style>td, .row {display: table-row} i{Display:inline-table} b{float:/**/left} p{disp/**/lay:table-cell}"
      "div{display:inline-block;float:none}</style><p>字</p>");
  EXPECT_NE(sheet.find("td, .row {display: block} i{Display:inline-block} b{float:none} p{display:block}"
                       "div{display:inline-block;float:none}"),
            std::string::npos)
      << sheet;
}

}  // namespace
