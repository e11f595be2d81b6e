/*
 * Draws shapes, blurs and images through cairo. Shapes reach it by trace(), colours and gradients
 * as the pattern of an Ink. Coordinates are units, which the constructor scales to pixels.
 * within(), clipped(), transformed() and finished() run a drawing under a changed state and then
 * put the old one back, so they can be nested. finished() takes the bounds of its halo from the
 * box that within() sets.
 */
#include "drawing/Canvas.h"

#include <cairo.h>

#include <utility>

namespace paint {
namespace {

// A blur is worked out on a mask so coarse that its radius is this many pixels, and then enlarged.
constexpr double kBlurPixels = 6;
// Each pass carries ink one pixel further on every side, so Canvas::blur() pads its mask by this
// many pixels.
constexpr int kBlurPasses = 8;

void trace(cairo_t* cairo, const Shape& shape) {
  cairo_new_path(cairo);
  for (const auto& [verb, points] : shape.steps()) {
    const auto [first, second, end] = points;
    switch (verb) {
      case Shape::Verb::Move: cairo_move_to(cairo, end.x, end.y); break;
      case Shape::Verb::Line: cairo_line_to(cairo, end.x, end.y); break;
      case Shape::Verb::Curve: cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y); break;
      case Shape::Verb::Close: cairo_close_path(cairo); break;
    }
  }
}

// Averages each pixel with its two neighbours in place, which is why the old value is carried
// along in before. Beyond the ends counts as 0, and the + 1 rounds to the nearest: 0, 255, 0
// becomes 85, 85, 85.
void softenLine(unsigned char* pixels, int count, int stride) {
  int before = 0;
  for (int index = 0; index < count; ++index, pixels += stride) {
    const int here = *pixels, after = index + 1 < count ? pixels[stride] : 0;
    *pixels = (before + here + after + 1) / 3;
    before = here;
  }
}

void soften(cairo_surface_t* mask) {
  // Cairo must finish its drawing before the pixels are touched, and be told afterwards that they
  // changed.
  cairo_surface_flush(mask);
  unsigned char* pixels = cairo_image_surface_get_data(mask);
  const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    for (int y = 0; y < height; ++y) softenLine(pixels + y * stride, width, 1);
    for (int x = 0; x < width; ++x) softenLine(pixels + x, height, stride);
  }
  cairo_surface_mark_dirty(mask);
}

void drainColor(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  auto* pixel = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const auto* end = pixel + cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
  for (; pixel < end; ++pixel) {
    // The weights add up to 256, so white stays 255. The channels are premultiplied, and a
    // weighted mean of them cannot exceed the alpha, so the pixel stays valid.
    const unsigned grey = ((*pixel >> 16 & 0xFF) * 77 + (*pixel >> 8 & 0xFF) * 150 + (*pixel & 0xFF) * 29) >> 8;
    *pixel = (*pixel & 0xFF000000) | grey * 0x010101;
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

Ink::Ink(Color color) : Ink(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), {}) {}

// Takes over the pattern and spaces the stops evenly: three colours stand at 0, 0.5 and 1. A clear
// first stop looks to the second, and the remainder keeps a lone colour at index 0.
Ink::Ink(cairo_pattern_t* pattern, const std::vector<Color>& colors) : pattern_(pattern, cairo_pattern_destroy) {
  for (std::size_t index = 0; index < colors.size(); ++index) {
    // A clear stop takes its neighbour's hue, or the fade would pass through grey.
    const Color hue = colors[index].alpha > 0 ? colors[index] : colors[index > 0 ? index - 1 : 1 % colors.size()];
    cairo_pattern_add_color_stop_rgba(pattern, index / std::max(1.0, colors.size() - 1.0), hue.red, hue.green, hue.blue,
                                      colors[index].alpha);
  }
}

Ink Ink::along(Point from, Point to, const std::vector<Color>& colors) {
  if (colors.size() == 1) return colors.front();
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colors};
}

Ink Ink::outward(const Box& box, const std::vector<Color>& colors) {
  // The gradient is a circle of radius 1, and the matrix leads from canvas units to it, so a wide
  // box gets an ellipse. In a box of 40 by 20 around 50,30 the point 70,30 lands on 1,0, where the
  // last colour stands.
  Ink ink(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), colors);
  cairo_matrix_t toUnitCircle;
  cairo_matrix_init_scale(&toUnitCircle, 2 / box.width, 2 / box.height);
  cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
  cairo_pattern_set_matrix(ink.pattern(), &toUnitCircle);
  return ink;
}

Canvas::Canvas(const Image& image)
    : cairo_(cairo_create(image.surface()), cairo_destroy), box_{0, 0, image.units().width, image.units().height} {
  cairo_scale(cairo_.get(), kPixelsPerUnit, kPixelsPerUnit);
  cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::fill(const Shape& shape, const Ink& ink) {
  trace(cairo_.get(), shape);
  cairo_set_source(cairo_.get(), ink.pattern());
  cairo_fill(cairo_.get());
}

void Canvas::stroke(const Shape& shape, const Ink& ink, double width) {
  trace(cairo_.get(), shape);
  cairo_set_source(cairo_.get(), ink.pattern());
  cairo_set_line_width(cairo_.get(), width);
  cairo_stroke(cairo_.get());
}

void Canvas::blur(const Shape& shape, Color color, double radius) {
  blur(shape.bounds(), color, radius, [&](cairo_t* mask) {
    trace(mask, shape);
    cairo_fill(mask);
  });
}

void Canvas::blur(const Box& bounds, Color color, double radius, const std::function<void(cairo_t*)>& drawMask) {
  if (radius <= 0 || color.alpha == 0) return;
  // Mask pixels to a unit: a radius of 12 gives 6 / 12 = 0.5, and so a margin of 8 / 0.5 = 16
  // units. The cap keeps a small radius from asking for a needlessly fine mask.
  const double scale = std::min(kBlurPixels / radius, 2 * kPixelsPerUnit);
  const Box area = bounds.inset(-kBlurPasses / scale);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, area.width * scale + 1, area.height * scale + 1);
  cairo_t* onMask = cairo_create(mask);
  // Lets drawMask work in canvas units; only the alpha it leaves behind counts.
  cairo_scale(onMask, scale, scale);
  cairo_translate(onMask, -area.x, -area.y);
  drawMask(onMask);
  cairo_destroy(onMask);
  soften(mask);

  cairo_t* cairo = cairo_.get();
  cairo_save(cairo);
  cairo_translate(cairo, area.x, area.y);
  cairo_scale(cairo, 1 / scale, 1 / scale);
  cairo_set_source(cairo, Ink(color).pattern());
  cairo_mask_surface(cairo, mask, 0, 0);
  cairo_restore(cairo);
  cairo_surface_destroy(mask);
}

void Canvas::image(const Image& image, const Box& box) {
  // The smaller ratio keeps the proportions and fits the whole image: 100 by 50 in a box of 40 by
  // 40 is drawn 40 by 20, centred.
  const double scale = std::min(box.width / image.width(), box.height / image.height());
  if (scale <= 0) return;
  cairo_t* cairo = cairo_.get();
  cairo_save(cairo);
  cairo_translate(cairo, box.centre().x, box.centre().y);
  cairo_scale(cairo, scale, scale);
  cairo_set_source_surface(cairo, image.surface(), -image.width() / 2.0, -image.height() / 2.0);
  cairo_paint(cairo);
  cairo_restore(cairo);
}

void Canvas::within(const Box& box, const Drawing& drawing) {
  // Nothing is moved or clipped; just box_ differs while the drawing runs.
  const Box outer = std::exchange(box_, box);
  drawing();
  box_ = outer;
}

void Canvas::clipped(const Shape& shape, const Drawing& drawing) {
  cairo_save(cairo_.get());
  trace(cairo_.get(), shape);
  cairo_clip(cairo_.get());
  drawing();
  cairo_restore(cairo_.get());
}

void Canvas::transformed(Point pivot, double degrees, Point scale, const Drawing& drawing) {
  // A scale of 0 has no inverse, and cairo would answer it with an error that stays with the
  // context.
  if (std::abs(scale.x * scale.y) < 1e-6) return;
  cairo_t* cairo = cairo_.get();
  cairo_save(cairo);
  // Acts on points from the last call to the first: the pivot goes to the origin, scaling and then
  // turning happen there, and it returns, so it stays put.
  cairo_translate(cairo, pivot.x, pivot.y);
  cairo_rotate(cairo, radians(degrees));
  cairo_scale(cairo, scale.x, scale.y);
  cairo_translate(cairo, -pivot.x, -pivot.y);
  drawing();
  cairo_restore(cairo);
}

void Canvas::finished(const Finish& finish, const Drawing& drawing) {
  const bool plain = finish.opacity == 1 && finish.tint.alpha == 0 && finish.halo.alpha == 0;
  if (plain && !finish.grey && !finish.erases && !finish.inside) return drawing();

  cairo_t* cairo = cairo_.get();
  // The group gathers the drawing on a clear layer, so that the opacity acts on the whole and
  // overlapping shapes do not show through each other.
  cairo_push_group(cairo);
  drawing();
  // Grey comes before the tint, which would otherwise lose its colour too. ATOP holds the tint to
  // what was drawn.
  if (finish.grey) drainColor(cairo_get_group_target(cairo));
  cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
  cairo_set_source(cairo, Ink(finish.tint).pattern());
  cairo_paint(cairo);
  const std::shared_ptr<cairo_pattern_t> layer(cairo_pop_group(cairo), cairo_pattern_destroy);

  // The halo goes down first, so that the layer covers it. Its shape is the layer's own alpha,
  // shifted by the offset; the mask spans box_ and a margin, so ink far outside the box casts
  // none.
  blur(box_.inset(-finish.haloRadius), finish.halo.faded(finish.opacity), finish.haloRadius, [&](cairo_t* mask) {
    cairo_translate(mask, finish.haloOffset.x, finish.haloOffset.y);
    cairo_set_source(mask, layer.get());
    cairo_paint(mask);
  });
  cairo_save(cairo);
  // DEST_OUT removes what lies below by the layer's alpha, and ATOP paints only where something is
  // already. With both set, ATOP wins as the later call.
  if (finish.erases) cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_OUT);
  if (finish.inside) cairo_set_operator(cairo, CAIRO_OPERATOR_ATOP);
  cairo_set_source(cairo, layer.get());
  cairo_paint_with_alpha(cairo, finish.opacity);
  cairo_restore(cairo);
}

}  // namespace paint
