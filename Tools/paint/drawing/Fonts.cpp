/*
 * Turns text into outlines that can be scaled and painted like other shapes, and an emoji into a
 * cropped picture. Both ways lay the text out with Pango under one lock, held as long as the
 * layout lives, since the font context is shared. Text is read back from Cairo as a path, while an
 * emoji is shown on a pixel surface, as an outline could not carry its colours. Both throw on
 * missing glyphs before they produce a result.
 */
#include "drawing/Fonts.h"

#include <pango/pangocairo.h>

#include <mutex>

namespace paint {
namespace {

// Everything is set at one size and scaled afterwards, so that each glyph is loaded once.
constexpr double kMasterSize = 100;
constexpr double kEmojiStrikeSize = 109;
constexpr int kEmojiRoom = 180;

// Indexed by the value of Font, so the order must match that enum: Font::Serif is 1 and picks the
// second family. The alignments below follow Align in the same way.
constexpr std::array kFamilies = {"Noto Sans CJK SC Bold", "Noto Serif CJK SC Bold", "Noto Sans CJK SC"};
constexpr std::array kAlignments = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};

// A text laid out on a scratch surface. All threads share one set of fonts, and take turns with it.
class Layout {
 public:
  Layout(const std::string& text, const char* family, double size, cairo_surface_t* target)
      : turn_(mutex_), cairo_(cairo_create(target)), layout_(pango_layout_new(context())) {
    PangoFontDescription* font = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout_, text.c_str(), -1);
  }
  // This body runs before turn_ is destroyed, so both objects are still released under the lock.
  ~Layout() {
    g_object_unref(layout_);
    cairo_destroy(cairo_);
  }

  PangoLayout* get() const { return layout_; }
  void show() const { pango_cairo_show_layout(cairo_, layout_); }

  Shape outline() const {
    pango_cairo_layout_path(cairo_, layout_);
    cairo_path_t* path = cairo_copy_path(cairo_);
    Shape shape;
    // An element is a header followed by its points, and header.length counts both: 2 for a move
    // or a line, 4 for a curve, 1 for a close. The points therefore start at index 1.
    for (const auto* data = path->data; data < path->data + path->num_data; data += data->header.length) {
      const auto point = [&](int index) { return Point{data[index].point.x, data[index].point.y}; };
      switch (data->header.type) {
        case CAIRO_PATH_MOVE_TO: shape.moveTo(point(1)); break;
        case CAIRO_PATH_LINE_TO: shape.lineTo(point(1)); break;
        case CAIRO_PATH_CURVE_TO: shape.curveTo(point(1), point(2), point(3)); break;
        case CAIRO_PATH_CLOSE_PATH: shape.close(); break;
      }
    }
    cairo_path_destroy(path);
    return shape;
  }

 private:
  static PangoContext* context() {
    static PangoContext* const shared = [] {
      PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_new());
      cairo_font_options_t* options = cairo_font_options_create();
      // Hinting would fit shapes and advances to the pixels of the master size, and that
      // distortion would be scaled along with the text.
      cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
      cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
      pango_cairo_context_set_font_options(made, options);
      cairo_font_options_destroy(options);
      pango_context_set_language(made, pango_language_from_string("zh-cn"));
      return made;
    }();
    return shared;
  }

  // Not recursive, so a thread must not make a second Layout while its first still lives.
  static inline std::mutex mutex_;
  // Must stay the first of these members: they are initialised in order of declaration, and
  // context() may only be entered with the lock held.
  std::lock_guard<std::mutex> turn_;
  cairo_t* cairo_;
  PangoLayout* layout_;
};

}  // namespace

Typeset typeset(const std::string& text, Font font, double size, Align align, double width) {
  const double scale = size / kMasterSize;
  // It has no edges, for Cairo drops the glyphs that lie far outside a surface.
  static cairo_surface_t* const boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  const Layout layout(text, kFamilies[static_cast<int>(font)], kMasterSize, boundless);
  pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(align)]);
  if (width > 0) {
    // The width has to be given at the master size: 200 units at size 20 have a scale of 0.2 and
    // wrap at 1000.
    pango_layout_set_width(layout.get(), width / scale * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  } else {
    // Unwrapped lines move closer by 30 units at the master size, which is 6 at size 20.
    pango_layout_set_spacing(layout.get(), -0.3 * kMasterSize * PANGO_SCALE);
  }
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error("the fonts lack a character of \"" + text + "\"");
  }
  int height = 0;
  pango_layout_get_pixel_size(layout.get(), nullptr, &height);
  return {layout.outline().mapped([&](Point point) { return point * scale; }), height * scale};
}

Image emojiImage(const std::string& emoji) {
  const Image scratch(kEmojiRoom, kEmojiRoom);
  const std::string asPicture = "\uFE0F";
  // U+FE0F asks for the colour picture of a character that also has a plain text form; it is not
  // added twice.
  const Layout layout(emoji.ends_with(asPicture) ? emoji : emoji + asPicture, "Noto Color Emoji", kEmojiStrikeSize,
                      scratch.surface());
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no emoji " + emoji);
  layout.show();
  // The negative inset leaves one transparent pixel around the ink, so that soft edges survive
  // later scaling.
  return scratch.cropped(scratch.inkBounds().inset(-1));
}

}  // namespace paint
