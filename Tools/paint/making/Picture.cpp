/*
 * Paints a stack of layers onto one canvas, in order, so later layers cover earlier ones. For each
 * layer the arguments and the motion settle its box, turn, scale and finish, and then the painter
 * it names draws inside that box. A picture without a width is painted on a wide canvas and
 * cropped to its ink afterwards.
 */
#include "making/Picture.h"

#include "Painter.h"
#include "drawing/Canvas.h"
#include "making/Motion.h"

namespace paint {
namespace {

constexpr double kWidestText = 1280;
constexpr double kTextMargin = 2;

// A size of width 0 keeps the picture's width and changes just the height. The inset comes off
// after the size is set, which can use up the whole box.
Box layerBox(const Box& picture, const Arguments& arguments) {
  Box box = picture;
  if (arguments.has("size")) {
    const Size size = toSize(arguments.text("size"));
    box = Box::around(picture.centre(), size.width > 0 ? size.width : picture.width, size.height);
  }
  const Point at = arguments.offset("at");
  box = box.inset(arguments.number("inset", 0)).moved(at.x, at.y);
  if (box.side() <= 0) throw std::runtime_error("a layer has no room left");
  return box;
}

Finish layerFinish(const Box& box, const Arguments& arguments) {
  Finish finish{arguments.number("opacity", 1), arguments.has("grey"), arguments.has("erase"), arguments.has("inside"),
                arguments.color("tint", "none")};
  // A glow wins over a shadow when both are given. The halo grows with the box within limits: a
  // side of 160 gives a glow radius of 20 or a shadow radius of 8.
  if (arguments.has("glow")) {
    finish.halo = arguments.color("glow", "");
    finish.haloRadius = std::clamp(box.side() / 8, 3.0, 24.0);
  } else if (arguments.has("shadow")) {
    finish.halo = kBlack.faded(0.45);
    finish.haloRadius = std::clamp(box.side() / 20, 2.0, 8.0);
    finish.haloOffset = {0, finish.haloRadius / 2};
  }
  return finish;
}

void paintLayer(Canvas& canvas, const Layer& layer) {
  const Arguments& arguments = layer.arguments;
  const Painter& painter = Painter::named(layer.painter);
  // The motion lasts 1, so its times are fractions of the sequence and the phase serves as the
  // time.
  const Pose pose = Motion(arguments.text("motion", ""), 1).at(arguments.phase());
  const Box box = layerBox(canvas.box(), arguments).moved(pose.x, -pose.y);
  const std::string flip = arguments.text("flip", "");
  // A negative scale mirrors the layer. The text "xy" starts with x and ends with y, so it flips
  // both ways.
  const Point scale{flip.starts_with('x') ? -pose.scaleX : pose.scaleX,
                    flip.ends_with('y') ? -pose.scaleY : pose.scaleY};
  const double turn = arguments.number("turn", 0) + pose.rotation;
  Finish finish = layerFinish(box, arguments);
  finish.opacity *= pose.opacity;

  bool painted = false;
  canvas.finished(finish, [&] {
    canvas.transformed(box.centre(), turn, scale, [&] {
      canvas.within(box, [&] { painter(canvas, arguments); });
      painted = true;
    });
  });
  // Arguments are read as the painter runs, so unread ones mean something only if it did run.
  if (painted) arguments.requireAllRead(layer.painter);
}

}  // namespace

Image paintPicture(Size size, std::span<const Layer> layers) {
  const Image image(Size{size.width > 0 ? size.width : kWidestText, size.height});
  Canvas canvas(image);
  for (const auto& layer : layers) paintLayer(canvas, layer);
  if (size.width > 0) return image;

  const Box ink = image.inkBounds();
  // Rounds the ink up to whole units before adding margins: 100.3 units become 101 + 2 * 2 = 105.
  // The height stays as asked.
  const double width = (std::ceil(ink.width / kPixelsPerUnit) + 2 * kTextMargin) * kPixelsPerUnit;
  return image.cropped({ink.x - kTextMargin * kPixelsPerUnit, 0, width, 1.0 * image.height()});
}

}  // namespace paint
