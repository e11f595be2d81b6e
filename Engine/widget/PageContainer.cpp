/*
 * Answers litehtml's questions about text, pictures and the screen, and turns its drawing calls
 * into fills, rings, glyphs and pictures on a PageCanvas. Layout measures in CSS pixels; drawing
 * multiplies by the scale that paintOn sets, so paintOn comes before any drawing, and clips go to
 * the canvas it stored. A picture is listed by load_image for the owner to fetch, then charged to
 * a shared byte allowance by reservePicture and setPicture; until it has come it measures zero by
 * zero. Fonts are handed out as numbers into a growing list, and glyphs are cached as they are
 * first drawn.
 */
#include "Engine/widget/PageContainer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/core/Http.h"
#include "Engine/core/Utf8.h"
#include "Engine/scene/LineBreaking.h"
#include "Engine/widget/PageMarkup.h"

namespace engine {
namespace {

// Sizes beyond these are hostile, and would make glyphs of many megabytes.
constexpr int MinFontSize = 6;
constexpr int MaxFontSize = 160;
constexpr size_t MaxTitleCharacters = 30;
constexpr int BoldWeight = 600;
constexpr std::string_view Blanks = " \t\r\n\f";

Color colorOf(const litehtml::web_color& color) { return {color.red, color.green, color.blue, color.alpha}; }

// The canvas travels through litehtml as a plain number, so whoever starts the drawing must pass
// the address of a live PageCanvas.
PageCanvas& canvasOf(litehtml::uint_ptr canvas) { return *reinterpret_cast<PageCanvas*>(canvas); }

// Packs the three into one number without overlap: the weight in bit 0, the size from bit 1, the
// character from bit 24. A bold 'A' (65) at 16 pixels gives 65 << 24 | 32 | 1 = 1090519073. The
// size must stay below 2^23, or it would run into the character's bits.
uint64_t glyphKey(char32_t character, int pixelSize, SystemFont::Weight weight) {
  return static_cast<uint64_t>(character) << 24 | static_cast<uint64_t>(pixelSize) << 1 |
         (weight == SystemFont::Weight::Bold ? 1 : 0);
}

// The layout's numbers are of what a page states, however large: they are clamped before they become a pixel's place,
// which lies within the page's canvas anyway.
constexpr float FarthestPixel = 1 << 28;

// Casting a float beyond an int's range is undefined, hence the clamp first. The limit of 2^28
// also leaves room for the glyph offsets that draw_text adds afterwards.
int pixelOf(float place) { return static_cast<int>(std::clamp(place, -FarthestPixel, FarthestPixel)); }

// A side may state a width and still have the style none or hidden, so both are asked.
bool isBorderDrawn(const litehtml::border& side) {
  return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
}

}  // namespace

std::string PageContainer::resolve(const std::string& address) const {
  const std::string_view trimmed = [&] {
    std::string_view view = address;
    // For text of blanks alone, find_first_not_of gives npos, which min turns into the whole
    // length; on the next line npos + 1 wraps to 0, and the view ends up empty.
    view.remove_prefix(std::min(view.find_first_not_of(Blanks), view.size()));
    return view.substr(0, view.find_last_not_of(Blanks) + 1);
  }();
  if (trimmed.empty() || trimmed.starts_with('#')) return {};
  // A colon names a scheme only if it comes before any slash, question mark or hash: "data:x" has
  // one, "img/a:b.png" has none. With no colon both searches may give npos, and npos < npos is
  // false. Addresses of any scheme are returned as they stand, so callers that want the web's test
  // isHttpUrl themselves.
  const bool hasScheme = trimmed.find(':') < trimmed.find_first_of("/?#");
  if (hasScheme) return std::string(trimmed);

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* whole = nullptr;
  // The order matters: the first call stores the base, and libcurl resolves a relative address set
  // on the same handle against what it already holds.
  if (curl_url_set(url.get(), CURLUPART_URL, baseUrl_.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, std::string(trimmed).c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK) {
    return {};
  }
  // libcurl allocated the string, so curl_free must release it; the return below copies it into a
  // std::string first.
  const std::unique_ptr<char, decltype(&curl_free)> owner(whole, curl_free);
  return whole;
}

namespace {

// Negative sides count as zero and fractions are cut off, so the casts to an unsigned type stay
// defined for them.
size_t bytesOf(Size pixelSize) {
  return static_cast<size_t>(std::max(0.f, pixelSize.width)) * static_cast<size_t>(std::max(0.f, pixelSize.height)) *
         sizeof(Color);
}

}  // namespace

// False also for a picture that already has room set aside or is settled, so that one address is
// not charged twice.
bool PageContainer::reservePicture(const std::string& url, Size pixelSize) {
  Picture& entry = pictures_[url];
  if (entry.isSettled || entry.reservedBytes > 0) return false;
  // Multiplied as doubles, since the sides a file claims could overflow an integer product and
  // seem to fit.
  const double bytes = static_cast<double>(pixelSize.width) * pixelSize.height * sizeof(Color);
  if (bytes > static_cast<double>(PageBounds::MaxPictureBytes - pictureBytes_)) {
    // Settling it here makes a later setPicture for the same address return false, so a refused
    // picture stays without a size.
    entry.isSettled = true;
    return false;
  }
  entry.reservedBytes = bytesOf(pixelSize);
  pictureBytes_ += entry.reservedBytes;
  return true;
}

bool PageContainer::setPicture(const std::string& url, std::optional<Size> pixelSize) {
  Picture& entry = pictures_[url];
  if (entry.isSettled) return false;
  // Settled before anything can fail: the first answer for an address is final, whether it brought
  // a size, a failure or too large a picture.
  entry.isSettled = true;
  if (!pixelSize) return false;
  // What was set aside for it is its share, unless it turned out larger than its file said.
  const size_t bytes = bytesOf(*pixelSize);
  // With 1000 bytes set aside, a picture of 1500 is charged 500 more, and one of 800 nothing more.
  // The comparison keeps the unsigned subtraction from wrapping.
  const size_t more = bytes > entry.reservedBytes ? bytes - entry.reservedBytes : 0;
  if (pictureBytes_ + more > PageBounds::MaxPictureBytes) return false;
  pictureBytes_ += more;
  entry.size = pixelSize;
  return true;
}

litehtml::uint_ptr PageContainer::create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                              unsigned int decoration, litehtml::font_metrics* metrics) {
  Font font{.size = std::clamp(size, MinFontSize, MaxFontSize),
            .weight = weight >= BoldWeight ? SystemFont::Weight::Bold : SystemFont::Weight::Regular,
            .underlined = (decoration & litehtml::font_decoration_underline) != 0,
            .struckThrough = (decoration & litehtml::font_decoration_linethrough) != 0};
  // A line as a label's: the baseline stands so far above the bottom that Chinese characters sit in the middle.
  const int height = static_cast<int>(std::lround(font.size * SystemFont::LineHeight));
  // The ascent is kept with the font as well as reported, because draw_text needs it to find the
  // baseline from the top of the line.
  font.ascent = static_cast<int>(std::lround(font.size * (SystemFont::LineHeight - SystemFont::BaselineHeight)));
  if (metrics) {
    metrics->height = height;
    metrics->ascent = font.ascent;
    // Taken from the rounded values, so that ascent and descent add up to the height exactly.
    metrics->descent = height - font.ascent;
    metrics->x_height = font.size / 2;
    // Blanks need drawing only where a line runs under or through them.
    metrics->draw_spaces = font.underlined || font.struckThrough;
  }
  fonts_.push_back(font);
  // The handle is the index plus one, which leaves 0 to mean no font. Nothing is removed from the
  // list, so handles stay valid.
  return fonts_.size();
}

// The reference points into a vector, so it holds only until the next create_font. An unknown
// handle gets a regular font of the default size.
const PageContainer::Font& PageContainer::fontOf(litehtml::uint_ptr font) const {
  static const Font plain;
  return font > 0 && font <= fonts_.size() ? fonts_[font - 1] : plain;
}

int PageContainer::text_width(const char* text, litehtml::uint_ptr font) {
  const Font& shown = fontOf(font);
  float width = 0;
  // Advances are fractions of the font size, summed unrounded and rounded once at the end;
  // rounding each would let the error grow with the text's length.
  for (std::string_view rest = text; !rest.empty();) width += systemFont(shown.weight).advance(utf8::takeFirst(rest));
  return static_cast<int>(std::lround(width * shown.size));
}

const std::optional<SystemFont::Bitmap>& PageContainer::glyph(char32_t character, int pixelSize,
                                                              SystemFont::Weight weight) {
  const auto [entry, isNew] = glyphs_.try_emplace(glyphKey(character, pixelSize, weight));
  // An empty result is cached too, so a character without a bitmap is not rasterized again.
  // References to an unordered_map's elements survive later insertions, so the one returned stays
  // good.
  if (isNew) entry->second = systemFont(weight).rasterize(character, pixelSize, 0);
  return entry->second;
}

void PageContainer::draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& place) {
  if (!canvasOf(canvas).paintsPixels()) return;
  const Font& shown = fontOf(font);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(shown.size * scale_)));
  // The baseline is rounded once for the whole text, so that its glyphs stand on the same row of
  // pixels.
  const float baseline = std::round((static_cast<float>(place.y) + static_cast<float>(shown.ascent)) * scale_);
  float pen = static_cast<float>(place.x) * scale_;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = utf8::takeFirst(rest);
    // The pen itself stays unrounded and each glyph rounds its own place, so spacing follows
    // text_width. A character without ink still moves the pen.
    if (const auto& ink = glyph(character, pixelSize, shown.weight)) {
      canvasOf(canvas).ink(ink->image, pixelOf(std::round(pen)) + ink->left, pixelOf(baseline) - ink->top,
                           colorOf(color));
    }
    pen += systemFont(shown.weight).advance(character) * shown.size * scale_;
  }
  const float thickness = std::max(1.f, std::round(shown.size * scale_ / 14));
  const auto line = [&](float y) { canvasOf(canvas).fill({place.x * scale_, y, pen, y + thickness}, colorOf(color)); };
  if (shown.underlined) line(baseline + thickness);
  if (shown.struckThrough) line(baseline - std::round(shown.size * scale_ * 0.35f));
}

void PageContainer::draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) {
  // A marker whose picture has not come, or failed, falls through to a drawn shape.
  if (const std::string url = resolve(marker.image); pictureOf(url)) {
    canvasOf(canvas).picture(url, pixels(marker.pos));
    return;
  }
  const PageBox box = pixels(marker.pos);
  const float radius = box.width() / 2;
  const PageCorners round{{radius, radius, radius, radius}, {radius, radius, radius, radius}};
  const Color ink = colorOf(marker.color);
  switch (marker.marker_type) {
    case litehtml::list_style_type_circle: {
      // One CSS pixel in whole canvas pixels, and at least one: 2 at a scale of 1.5.
      const float weight = std::max(1.f, std::round(scale_));
      return canvasOf(canvas).ring(box, round, box.inset(weight, weight, weight, weight),
                                   round.within(weight, weight, weight, weight), ink);
    }
    case litehtml::list_style_type_square: return canvasOf(canvas).fill(box, ink);
    default: return canvasOf(canvas).fill(box, ink, round);
  }
}

void PageContainer::load_image(const char* source, const char* baseUrl, bool redrawOnReady) {
  const std::string url = resolve(source ? source : "");
  if (!isHttpUrl(url) || pictures_.contains(url)) return;
  // The empty entry marks the address as asked for, so further uses of the picture do not list it
  // again.
  pictures_[url];
  wanted_.push_back(url);
}

// Null also for a known picture that has no size yet. The pointer is into a std::map, so adding
// other pictures leaves it valid.
const PageContainer::Picture* PageContainer::pictureOf(const std::string& url) const {
  const auto found = pictures_.find(url);
  return found == pictures_.end() || !found->second.size ? nullptr : &found->second;
}

void PageContainer::get_image_size(const char* source, const char* baseUrl, litehtml::size& size) {
  const Picture* picture = source && *source ? pictureOf(resolve(source)) : nullptr;
  size.width = picture ? static_cast<int>(picture->size->width) : 0;
  size.height = picture ? static_cast<int>(picture->size->height) : 0;
}

PageBox PageContainer::pixels(const litehtml::position& place) const {
  const auto x = static_cast<float>(place.x);
  const auto y = static_cast<float>(place.y);
  // The far edges are scaled from the sum, so touching boxes share an edge: at scale 1.5 a box at
  // 10, 5 wide, ends at 22.5, where one at 15 begins.
  return {x * scale_, y * scale_, (x + static_cast<float>(place.width)) * scale_,
          (y + static_cast<float>(place.height)) * scale_};
}

PageCorners PageContainer::pixels(const litehtml::border_radiuses& radii) const {
  return {{radii.top_left_x * scale_, radii.top_right_x * scale_, radii.bottom_right_x * scale_,
           radii.bottom_left_x * scale_},
          {radii.top_left_y * scale_, radii.top_right_y * scale_, radii.bottom_right_y * scale_,
           radii.bottom_left_y * scale_}};
}

void PageContainer::draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) {
  PageCanvas& painter = canvasOf(canvas);
  const PageBox clip = pixels(background.clip_box);
  painter.fill(clip, colorOf(background.color), pixels(background.border_radius));

  const std::string url = background.image.empty() ? "" : resolve(background.image);
  const litehtml::size size = background.image_size;
  // Sizes of zero or less must stop here: firstOf divides by them, and the loops below step by
  // them.
  if (url.empty() || !pictureOf(url) || size.width <= 0 || size.height <= 0) return;
  // Each way out below this line pops the clip again.
  painter.pushClip(clip);
  // Painting leaves the copies to the view, which needs to know only what they cover; placing them counts each.
  if (painter.paintsPixels()) {
    painter.cover(clip);
    return painter.popClip();
  }
  const bool acrossToo = background.repeat == litehtml::background_repeat_repeat ||
                         background.repeat == litehtml::background_repeat_repeat_x;
  const bool downToo = background.repeat == litehtml::background_repeat_repeat ||
                       background.repeat == litehtml::background_repeat_repeat_y;
  // The first copy at or before the clip's corner, on the grid through the stated position. Counted wide, as the
  // page's numbers may be near the ends of an int.
  const auto firstOf = [](int64_t position, int64_t length, int64_t clipStart, bool repeats) {
    // With position 25, length 10 and the clip starting at 3, (25 - 3 + 9) / 10 is 3, so the first
    // copy is at 25 - 30 = -5 and the next at 5.
    return repeats ? position - (position - clipStart + length - 1) / length * length : position;
  };
  const litehtml::position& box = background.clip_box;
  const int64_t firstX = firstOf(background.position_x, size.width, box.x, acrossToo);
  const int64_t firstY = firstOf(background.position_y, size.height, box.y, downToo);
  const int64_t right = int64_t{box.x} + box.width;
  const int64_t bottom = int64_t{box.y} + box.height;
  bool hasRoom = true;
  const PageCorners corners = pixels(background.border_radius);
  // On an axis that does not repeat, the comparison with the first place lets a single copy
  // through. When picture returns false, hasRoom ends both loops.
  for (int64_t y = firstY; hasRoom && y < bottom && (downToo || y == firstY); y += size.height) {
    for (int64_t x = firstX; hasRoom && x < right && (acrossToo || x == firstX); x += size.width) {
      const PageBox copy{static_cast<float>(x) * scale_, static_cast<float>(y) * scale_,
                         static_cast<float>(x + size.width) * scale_, static_cast<float>(y + size.height) * scale_};
      hasRoom = painter.picture(url, copy, clip, corners);
    }
  }
  painter.popClip();
}

void PageContainer::draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders,
                                 const litehtml::position& place, bool isRoot) {
  const litehtml::border* sides[] = {&borders.left, &borders.top, &borders.right, &borders.bottom};
  float widths[4] = {};
  // A side that is not drawn gets no width, so the inner box reaches the outer edge there.
  for (int side = 0; side < 4; ++side) widths[side] = isBorderDrawn(*sides[side]) ? sides[side]->width * scale_ : 0;
  const PageBox outer = pixels(place);
  const PageCorners corners = pixels(borders.radius);
  const PageBox inner = outer.inset(widths[0], widths[1], widths[2], widths[3]);
  const bool isOneColour = std::ranges::all_of(sides, [&](const litehtml::border* side) {
    return !isBorderDrawn(*side) || colorOf(side->color) == colorOf(borders.top.color);
  });
  PageCanvas& painter = canvasOf(canvas);
  // One ring can follow rounded corners but has one colour, so a rounded border of several colours
  // takes that of its first drawn side, in the order left, top, right, bottom.
  if (isOneColour || !corners.isSquare()) {
    const auto drawn = std::ranges::find_if(sides, [](auto* side) { return isBorderDrawn(*side); });
    if (drawn != std::end(sides)) {
      painter.ring(outer, corners, inner, corners.within(widths[0], widths[1], widths[2], widths[3]),
                   colorOf((*drawn)->color));
    }
    return;
  }
  // Each side its own colour: the top and bottom span the width, the left and right fit between them.
  painter.fill({outer.left, outer.top, outer.right, inner.top}, colorOf(borders.top.color));
  painter.fill({outer.left, inner.bottom, outer.right, outer.bottom}, colorOf(borders.bottom.color));
  // Kept between the inner top and bottom so that the corners are not painted twice, which would
  // show with translucent colours.
  painter.fill({outer.left, inner.top, inner.left, inner.bottom}, colorOf(borders.left.color));
  painter.fill({inner.right, inner.top, outer.right, inner.bottom}, colorOf(borders.right.color));
}

void PageContainer::set_caption(const char* caption) {
  std::string title;
  for (std::string_view rest = caption ? caption : ""; !rest.empty();) {
    const char32_t character = utf8::takeFirst(rest);
    // The check for below 128 is needed because the cast keeps only the low byte: U+0120 would
    // otherwise pass for a space.
    title +=
        Blanks.find(static_cast<char>(character)) != Blanks.npos && character < 128 ? " " : utf8::encode(character);
  }
  title_ = utf8::prefix(title, MaxTitleCharacters);
}

void PageContainer::set_base_url(const char* url) {
  // Resolved against the base so far, so a relative one works; anything that is not http(s) leaves
  // the old base in place.
  if (const std::string whole = resolve(url ? url : ""); isHttpUrl(whole)) baseUrl_ = whole;
}

void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform transform) {
  bool atWordStart = true;
  // Goes byte by byte and changes ASCII letters alone; the bytes of longer UTF-8 characters lie
  // outside both ranges. Capitalizing "new page" gives "New Page", as a word starts at the
  // beginning or after a blank.
  for (char& c : text) {
    const bool isLower = c >= 'a' && c <= 'z';
    const bool isUpper = c >= 'A' && c <= 'Z';
    const bool raises = transform == litehtml::text_transform_uppercase ||
                        (transform == litehtml::text_transform_capitalize && atWordStart);
    if (raises && isLower) c = static_cast<char>(c - 'a' + 'A');
    if (transform == litehtml::text_transform_lowercase && isUpper) c = static_cast<char>(c - 'A' + 'a');
    atWordStart = Blanks.find(c) != Blanks.npos;
  }
}

void PageContainer::set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool validX,
                             bool validY) {
  if (!canvas_) return;
  // Stands in for the edges of an axis that is not to be clipped.
  constexpr float Everywhere = 1e9f;
  const PageBox box = pixels(place);
  canvas_->pushClip({validX ? box.left : -Everywhere, validY ? box.top : -Everywhere, validX ? box.right : Everywhere,
                     validY ? box.bottom : Everywhere});
}

void PageContainer::del_clip() {
  // Undoes one set_clip. Both skip when there is no canvas, so the canvas must not change between
  // the two calls of a pair.
  if (canvas_) canvas_->popClip();
}

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = {0, 0, viewport_.width, viewport_.height};
}

void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = viewport_.width;
  media.height = media.device_height = viewport_.height;
  media.color = 8;
  media.color_index = 256;
  media.monochrome = 0;
  // Matches pt_to_px, which also counts 96 pixels to the inch: 12 points make 16.
  media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "zh";
  culture = "CN";
}

// Words as labels break them: at blanks, and beside Chinese characters except before closing punctuation and after
// opening punctuation.
void PageContainer::split_text(const char* text, const std::function<void(const char*)>& onWord,
                               const std::function<void(const char*)>& onSpace) {
  std::string word;
  char32_t before = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view whole = rest;
    const char32_t character = utf8::takeFirst(rest);
    // The bytes that takeFirst consumed, copied from the source, so that the pieces handed on join
    // up to the same text.
    const std::string encoded(whole.substr(0, whole.size() - rest.size()));
    if (character < 128 && Blanks.find(static_cast<char>(character)) != Blanks.npos) {
      // The exchange empties the word for the next one, while the old text lives on until the
      // callback returns.
      if (!word.empty()) onWord(std::exchange(word, {}).c_str());
      onSpace(encoded.c_str());
      before = 0;
      continue;
    }
    if (!word.empty() && mayBreakBetween(before, character)) onWord(std::exchange(word, {}).c_str());
    word += encoded;
    before = character;
  }
  if (!word.empty()) onWord(word.c_str());
}

}  // namespace engine
