// What fills the screen behind everything else.
#include "drawing/Looks.h"

namespace paint {
namespace {

// The gradient alone is the plain felt; without "plain", an oval rail of faint lines is laid over
// it.
void paintFelt(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Tone tone = arguments.tone("jade");
  // The light's box is 1.25 times as wide and 1.8 times as high as the canvas and centred a little
  // above its middle, so the gradient runs on past the edges.
  const Box light = Box::around(box.at(0.5, 0.46), box.width * 1.25, box.height * 1.8);
  canvas.fill(Shape::rectangle(box), Ink::outward(light, {tone.base, tone.base.mixed(tone.dark, 0.42), tone.dark}));
  if (arguments.has("plain")) return;
  const Box rail = box.part(0.117, 0.164, 0.766, 0.528);
  // Line widths are written for a canvas 1280 wide: at 640 the unit is 0.5, so the strokes are 1
  // wide and the inner line sits 4.5 inside the outer.
  const double unit = box.width / 1280;
  canvas.fill(Shape::pill(rail), tone.light.faded(0.035));
  canvas.stroke(Shape::pill(rail), kGilt.faded(0.32), 2 * unit);
  canvas.stroke(Shape::pill(rail.inset(9 * unit)), kGilt.faded(0.14), 2 * unit);
}

// Two twigs of bamboo that hang in from the top left.
void paintBamboo(Canvas& canvas, const Arguments& arguments) {
  struct Leaf {
    // In hundredths of the canvas width on both axes, as is the length.
    Point root;
    double turn;
    double length;
  };
  constexpr Leaf kLeaves[] = {{{8, 5}, 52, 36},   {{20, 10}, 74, 33}, {{20, 10}, 24, 38}, {{36, 13}, 56, 36},
                              {{36, 13}, -6, 30}, {{52, 14}, 38, 34}, {{60, 14}, 8, 36},  {{5, 26}, 18, 34},
                              {{11, 38}, 84, 30}, {{13, 42}, 48, 36}, {{13, 42}, 12, 26}};
  const Box& box = canvas.box();
  // A square on the width, whatever the height, so the twigs keep their proportions. On a canvas
  // 400 wide the root {20, 10} lies 80 across and 40 down.
  const Box grid{box.x, box.y, box.width, box.width};
  const Color color = arguments.color("color", "62c596");
  canvas.stroke(Shape::sketch("M-2 0 C16 11 38 14 60 14 M-2 16 C4 24 10 34 13 42", grid), color.faded(0.3),
                box.width / 150);
  int index = 0;
  for (const auto& [root, turn, length] : kLeaves) {
    const Point at = grid.at(root.x / 100, root.y / 100);
    // The root lies at the middle of this box's left edge, where the leaf's path begins, so
    // turning about it keeps the leaf on its twig.
    const Box room{at.x, at.y - box.width * 0.05, box.width * length / 100, box.width * 0.1};
    // Opacity cycles through 0.17, 0.23 and 0.29, so overlapping leaves stay apart to the eye.
    canvas.fill(Shape::sketch("M0 50 C22 -6 62 18 100 56 C62 78 24 104 0 50 Z", room).turned(turn, at),
                color.faded(0.17 + 0.06 * (index++ % 3)));
  }
}

// The grain runs along it, so it can be stretched to any width.
void paintWood(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  canvas.fill(Shape::rectangle(box), Ink::down(box, {rgb(0x7a4a26), rgb(0x4f2d16), rgb(0x3a2010)}));
  Dice dice(7);
  // Steps of at least 1.5 and streaks of at most 1.2 keep the streaks from touching. The first
  // starts 4 down, clear of the two edge lines, which take up the top 3.
  for (double y = box.y + 4; y < box.bottom(); y += dice.between(1.5, 5)) {
    canvas.fill(Shape::rectangle({box.x, y, box.width, dice.between(0.4, 1.2)}),
                kBlack.faded(dice.between(0.03, 0.13)));
  }
  canvas.fill(Shape::rectangle({box.x, box.y, box.width, 2}), rgb(0xc89858));
  canvas.fill(Shape::rectangle({box.x, box.y + 2, box.width, 1}), kBlack.faded(0.3));
}

void drawRidge(Canvas& canvas, const Box& box, int peaks, Color color, Dice& dice) {
  Shape ridge;
  Point last = box.at(0, dice.between(0.2, 0.6));
  ridge.moveTo(box.at(0, 1)).lineTo(last);
  // Odd bends are crests and even ones dips, so the ridge ends in a dip at the right edge.
  for (int bend = 1; bend <= 2 * peaks; ++bend) {
    // A bend strays at most 0.3 of a step, so neighbours stay at least 0.4 apart and in order.
    // With 3 peaks the first lies between 0.7/6 and 1.3/6. The last does not stray, so the ridge
    // meets the edge.
    const double across = (bend + (bend < 2 * peaks ? dice.between(-0.3, 0.3) : 0)) / (2 * peaks);
    // Lower towards the middle, where the views stand.
    const double valley = 0.3 * (1 - 2 * std::abs(across - 0.5));
    const Point next = box.at(across, valley + (bend % 2 ? dice.between(0, 0.2) : dice.between(0.3, 0.45)));
    // Level handles at both ends of each curve make the slopes meet without a kink.
    const Point handle{(next.x - last.x) * 0.42, 0};
    ridge.curveTo(last + handle, next - handle, next);
    last = next;
  }
  canvas.fill(ridge.lineTo(box.at(1, 1)).close(), Ink::down(box, {color, color.faded(0.75), color.faded(0.1)}));
}

// Misty hills under a night sky.
void paintLandscape(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Tone tone = arguments.tone("teal");
  const Color sky = tone.base.mixed(tone.dark, 0.62), night = tone.dark.mixed(kBlack, 0.5);
  canvas.fill(Shape::rectangle(box), Ink::down(box, {sky.mixed(night, 0.45), sky.mixed(tone.base, 0.4), sky, night}));
  // One sequence serves stars and ridges, so another number of stars also changes the hills.
  Dice dice(arguments.number("seed", 3));
  for (int star = 0; star < 46; ++star) {
    const Point at = box.at(dice.between(0, 1), dice.between(0, 0.45));
    canvas.fill(Shape::circle(at, dice.between(0.5, 1.5) * box.width / 1280), kCream.faded(dice.between(0.15, 0.6)));
  }
  // The moon takes nothing from the dice, so the hills are the same with or without it.
  if (arguments.has("moon")) {
    const Box moon = Box::around(box.at(0.8, 0.25), box.height * 0.17);
    canvas.fill(Shape::oval(moon.scaled(4)),
                Ink::outward(moon.scaled(4), {kCream.faded(0.4), kCream.faded(0.09), kClear}));
    canvas.fill(Shape::oval(moon), Ink::down(moon, {rgb(0xfff6d8), rgb(0xf0d898)}));
  }
  // Ridges go from far to near, each starting lower and covering the foot of the one before.
  drawRidge(canvas, box.part(0, 0.3, 1, 0.6), 6, tone.dark.mixed(tone.base, 0.25).faded(0.8), dice);
  drawRidge(canvas, box.part(0, 0.45, 1, 0.55), 5, tone.dark.mixed(night, 0.3).faded(0.9), dice);
  // This box ends at 1.14 of the height, so the most faded part of the nearest ridge falls below
  // the canvas.
  drawRidge(canvas, box.part(0, 0.64, 1, 0.5), 3, night, dice);
}

const Painter felt("felt", paintFelt);
const Painter bamboo("bamboo", paintBamboo);
const Painter wood("wood", paintWood);
const Painter landscape("landscape", paintLandscape);

}  // namespace
}  // namespace paint
