/*
 * Checks WebPage by itself, without a window or a server. A page is built from HTML text and a
 * base address, laid out at a size in CSS pixels, then painted into an Image or asked for its
 * texts, links and pictures. Layout comes before any of these, and again after pictures are given,
 * so that they take their room. Pictures go through three steps: the page names those it wants,
 * grants or refuses room for a size, and is then given the picture.
 */
#include "Engine/widget/WebPage.h"

#include <gtest/gtest.h>

#include "Engine/widget/PageMarkup.h"
#include "Engine/widget/PlainButton.h"

using namespace engine;

namespace {

// A layout of 300 by 200 CSS pixels thus fills an image of 600 by 400.
constexpr float Scale = 2;

// The page painted whole, at two pixels a CSS pixel.
Image painted(WebPage& page, int width = 300, int height = 200) {
  page.layOut(width, height);
  Image image(static_cast<int>(width * Scale), static_cast<int>(height * Scale));
  page.paint(image, {}, Scale);
  return image;
}

// At a point given in CSS pixels.
Color pixelAt(const Image& image, float x, float y) {
  // The casts cut off fractions: (50, 62) reads image pixel (100, 124), and (0.5, 121) reads (1,
  // 242).
  return image.at(static_cast<int>(x * Scale), static_cast<int>(y * Scale));
}

TEST(WebPages, PaintBoxesWithTheirCornersAndBorders) {
  WebPage page(R"(<body style="margin:0">
      <div style="background:#ff0000; width:100px; height:60px; border-radius:20px"></div>
      <div style="border:4px solid #0000ff; width:100px; height:40px"></div>
      <ul style="margin:0; padding-left:30px; color:#00ff00"><li>一</li></ul>)",
               "http://host/");
  // The boxes stack from the top: the red one takes rows 0 to 60, the bordered one 60 to 108 with
  // its inside from 64 to 104, and the list starts at 108. The point (1, 1) lies about 27 pixels
  // from the corner's centre at (20, 20), beyond the radius of 20.
  const Image image = painted(page);
  EXPECT_EQ(pixelAt(image, 50, 30), colors::Red);
  EXPECT_EQ(pixelAt(image, 1, 1), palette::Paper) << "outside the rounded corner";
  EXPECT_EQ(pixelAt(image, 50, 62), colors::Blue) << "the border's top";
  EXPECT_EQ(pixelAt(image, 50, 80), palette::Paper) << "inside the border";
  // The bullet stands left of the item, in the item's colour.
  bool hasBullet = false;
  // Half a CSS pixel is one image pixel, so the scan skips no column of the 30 pixel padding where
  // the bullet stands.
  for (float x = 0; x < 30; x += 0.5f) hasBullet = hasBullet || pixelAt(image, x, 121) == colors::Green;
  EXPECT_TRUE(hasBullet);
}

// A page scrolled to a fractional point is painted on the picture's own pixels, to its last row and column and not
// beyond; a point above or left of the page shows the paper there.
TEST(WebPages, PaintWithinThePictureFromAnyOrigin) {
  WebPage page(R"(<body style="margin:0"><div style="background:#ff0000; width:400px; height:900px"></div>)",
               "http://host/");
  page.layOut(300, 200);
  // The red box is 1800 picture pixels high at this scale. Counted in those pixels, a picture of
  // 120 rows from 1119.75 ends at 1239.75, still within the box.
  for (const Vec2 origin : {Vec2(0.5f, 0.5f), Vec2(0, 1119.75f), Vec2(7.25f, 300.5f), Vec2(-0.5f, -0.5f)}) {
    Image image(200, 120);
    page.paint(image, origin, Scale);
    // From -0.5 the first row and column fall outside the page, while pixel (1, 1) is already
    // inside it.
    const Color corner = origin.x < 0 ? palette::Paper : colors::Red;
    EXPECT_EQ(image.at(0, 0), corner) << origin.x << "," << origin.y;
    EXPECT_EQ(image.at(1, 1), colors::Red) << origin.x << "," << origin.y;
    // The last column, the last row and the corner where they meet. The other coordinate is 1 and
    // not 0, as row and column 0 are paper for the negative origin.
    for (const auto& [column, row] : {std::pair{199, 1}, {1, 119}, {199, 119}}) {
      EXPECT_EQ(image.at(column, row), colors::Red) << origin.x << "," << origin.y << " at " << column << "," << row;
    }
  }
}

TEST(WebPages, PaintTextInItsColourAndWeight) {
  const auto inkOf = [](const char* html) {
    WebPage page(html, "http://host/");
    const Image image = painted(page);
    int dark = 0;
    // Each comparison adds 0 or 1, so this counts the pixels that are dark in both red and blue.
    for (const Color& pixel : image.pixels) dark += pixel.r < 100 && pixel.b < 100;
    return dark;
  };
  const int regular = inkOf("<p style='color:#000'>够级够级够级</p>");
  // This also gives the last check its meaning: white text leaves no dark pixel, although the same
  // text in black is known to leave over 100.
  EXPECT_GT(regular, 100);
  EXPECT_GT(inkOf("<p style='color:#000'><b>够级够级够级</b></p>"), regular * 1.2);
  EXPECT_EQ(inkOf("<p style='color:#fff'>够级够级够级</p>"), 0);
}

TEST(WebPages, FindTheLinkUnderAPoint) {
  WebPage page("<body style='margin:0'><p style='margin:0'>看 <a href='/next'>下一页</a> 吧</p>", "http://host/a");
  page.layOut(300, 200);
  const auto link = std::ranges::find_if(page.texts(), [](auto& text) { return !text.link.empty(); });
  ASSERT_NE(link, page.texts().end());
  EXPECT_EQ(link->text, "下一页");
  const PageBox box = link->box;
  EXPECT_EQ(page.linkAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2}), "http://host/next");
  // On the same line but left of the link's box there is plain text, for which the answer is an
  // empty address.
  EXPECT_EQ(page.linkAt({box.left - 20, (box.top + box.bottom) / 2}), "");
}

TEST(WebPages, TakePicturesOnlyFromTheWebAndWithinTheirAllowance) {
  // Lays a page out, offers it the pictures in the order given, and lays it out again. A picture
  // that is refused room is not set, so the page stays as if it had never come.
  const auto pageWith = [](std::initializer_list<std::pair<const char*, Size>> pictures) {
    auto page = std::make_unique<WebPage>(R"(<img src="/a.png"><img src="data:image/png;base64,AAAA">
        <img src="file:///etc/passwd"><img src="https://other/b.png"><img src="/big.png"><p>下面</p>)",
                                          "http://host/page");
    page->layOut(300, 200);
    for (const auto& [url, size] : pictures) {
      if (page->reservePicture(url, size)) page->setPicture(url, size);
    }
    page->layOut(300, 200);
    return page;
  };
  // The last text is the paragraph below the pictures, so its top tells how much room they took.
  const auto textTop = [](const WebPage& page) { return page.texts().back().box.top; };
  const Size picture(40, 90);
  const Size huge(2100, 2100);  // 17.6 MB decoded.

  const auto bare = pageWith({});
  // Wanted addresses come in the order of the page and made absolute against its own; the data:
  // and file: pictures are not among them.
  EXPECT_EQ(bare->takeWantedPictures(),
            (std::vector<std::string>{"http://host/a.png", "https://other/b.png", "http://host/big.png"}));
  const auto small = pageWith({{"http://host/a.png", picture}});
  EXPECT_GT(textTop(*small), textTop(*bare) + 60) << "a picture takes its room";
  // The page wants three pictures, but lists just the one it was given.
  ASSERT_EQ(small->pictures().size(), 1u);
  EXPECT_EQ(small->pictures()[0].url, "http://host/a.png");
  EXPECT_EQ(small->pictures()[0].box.height(), 90);
  const auto both = pageWith({{"http://host/a.png", picture}, {"http://host/big.png", huge}});
  EXPECT_EQ(textTop(*both), textTop(*small)) << "one beyond the allowance takes none";
  // At four bytes a pixel this is 16,777,216 bytes, on top of the 14,400 that the 40 by 90 picture
  // already holds.
  EXPECT_FALSE(both->reservePicture("http://host/b.png", {2048, 2048})) << "nor do those after it that add up";
}

// Lengths of any size that a style may state: laid out and painted, none overflows a number on the way (which the
// sanitizer reports), and the text that they surround still shows.
TEST(WebPages, LayOutAndPaintStylesOfAnyLength) {
  // The first two are the ends of a 32-bit int. 3.4e38 still fits a float, but turned from points
  // to pixels by 4 / 3 it does not, and 1e308 fits only a double. A float out of an integer's
  // range must not be cast to it, as that is undefined.
  const char* const lengths[] = {"2147483647px",           "-2147483648px", "1e30px", "-1e30px",
                                 "99999999999999999999em", "3.4e38pt",      "1e308px"};
  const char* const properties[] = {
      "margin-left",         "margin-top",      "padding-top",      "width",         "height", "font-size",
      "line-height",         "text-indent",     "border-top-width", "border-radius", "left",   "top",
      "background-position", "background-size", "letter-spacing"};
  for (const char* length : lengths) {
    std::string style;
    for (const char* property : properties) style += std::string(property) + ":" + length + ";";
    SCOPED_TRACE(style);
    // The first paragraph is left without the style, so there is text whose own lengths are
    // ordinary.
    WebPage page("<body style='margin:0'><p>前面</p><div style='position:relative; background:#f00 url(/a.png); " +
                     style + "'>中间<img src='/b.png' style='" + style + "'></div><p style='" + style +
                     "'>后面</p><ul><li style='" + style + "'>一</li></ul>",
                 "http://host/");
    page.layOut(300, 200);
    // Both the background and the image get a picture, so that the painting below also has to
    // scale and place pictures by these lengths.
    for (const std::string& url : page.takeWantedPictures()) {
      if (page.reservePicture(url, {10, 10})) page.setPicture(url, Size(10, 10));
    }
    // The image is not looked at: the layout and painting have to run through without a report.
    painted(page);
    EXPECT_FALSE(page.texts().empty());
  }
}

}  // namespace
