// Surfaces that other things stand on. Their middles stretch, so they suit nine-slices.
#include "drawing/Looks.h"

namespace paint {
namespace {

// Paints the surfaces of an interface: panels, wells, bars, bubbles, ribbons, tags, corner sashes,
// tiles and a title's flourish. The functions derive their shapes from the canvas box, often drawn
// in by half the outline's width so that the stroke stays inside. Grounds come first, then
// outlines and details. Those that carry words end with drawCaption, which does nothing without a
// text argument and lets the arguments adjust the lettering. The Painter constants at the end pair
// each function with a name.
constexpr double kTallestSlice = 128;

void drawCaption(Canvas& canvas, const Arguments& arguments, const Box& box, const Lettering& lettering) {
  if (arguments.has("text")) drawText(canvas, arguments.text("text"), box, lettering.adjusted(arguments));
}

// A dialog's frame: a bright rim with a gilt hairline inside it.
void paintPanel(Canvas& canvas, const Arguments& arguments) {
  const bool isDeep = arguments.text("tone", "deep") == "deep";
  const Tone tone = arguments.tone("deep");
  const Box box = canvas.box().inset(1.25);
  const double radius = arguments.number("radius", std::min(20.0, box.side() / 4));
  const Color rim = arguments.color("edge", isDeep ? "2bbfa6" : "gilt");
  const Shape body = Shape::rounded(box, radius);
  // A missing tone counts as deep, so the second test reads the tone only when one was given. Deep
  // and paper run from light to base, and other tones from base to dark.
  const bool isMuted = isDeep || arguments.text("tone") == "paper";
  const Color top = isMuted ? tone.light : tone.base, bottom = isMuted ? tone.base : tone.dark;
  // A small panel is a nine-slice, whose colour must change only in the middle third, the part that stretches.
  const bool isSlice = box.height <= kTallestSlice;
  // Four evenly spaced colours, equal in pairs, confine the change to the middle: on a box 96 high
  // it happens between 32 and 64.
  canvas.fill(body, isSlice ? Ink::down(box, {top, top, bottom, bottom}) : Ink::down(box, {top, bottom}));
  if (!arguments.has("plain")) canvas.stroke(Shape::rounded(box.inset(7), radius - 5), kGilt.faded(0.3), 1);
  canvas.stroke(body, Ink::down(box, {rim.mixed(kWhite, 0.15), rim.mixed(tone.base, 0.25)}), 2.5);
}

// A hollow in a panel: a list's ground, an edit box, the track of a bar.
void paintWell(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().inset(0.5);
  const Shape hollow = Shape::rounded(box, arguments.number("radius", 10));
  canvas.fill(hollow, arguments.color("color", "black/0.32"));
  // The shade under the upper edge is 6 units deep whatever the height, so tall and low wells look
  // equally sunken.
  canvas.fill(hollow, Ink::along(box.at(0, 0), {box.x, box.y + 6}, {kBlack.faded(0.22), kClear}));
  canvas.stroke(hollow, arguments.color("edge", "mint/0.16"), 1);
}

void paintBar(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Tone tone = arguments.tone("gold");
  const double radius = arguments.number("radius", box.height / 2);
  canvas.fill(Shape::rounded(box, radius), Ink::down(box, {tone.light, tone.base, tone.base.mixed(tone.dark, 0.3)}));
  // Half a radius is left free at each end to follow the rounding. On a 200 by 20 bar the gleam
  // runs from 5 to 195 and from 2.4 down to 8.
  const Box gleam{box.x + radius / 2, box.y + box.height * 0.12, box.width - radius, box.height * 0.28};
  canvas.fill(Shape::rounded(gleam, radius), kWhite.faded(0.35));
}

void paintBubble(Canvas& canvas, const Arguments& arguments) {
  static const std::map<std::string, Point> kTails = {
      {"down", {0, 1}}, {"up", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}, {"none", {0, 0}}};
  const Point way = lookUp(kTails, arguments.text("tail", "down"), "tail");
  const double length = std::min(12.0, canvas.box().side() / 5), along = arguments.number("along", 0.5);
  // The inset takes half the tail's length from both sides, and the move gives all of it to the
  // tail's side. In a 200 by 100 box with the tail down, the length is 12, the body runs from 1.5
  // to 86.5, and the tip ends at 97.5, inside the outline's margin.
  const Box body = canvas.box()
                       .inset(1.5 + std::abs(way.x) * length / 2, 1.5 + std::abs(way.y) * length / 2)
                       .moved(-way.x * length / 2, -way.y * length / 2);
  // On the tail's axis the root sits at the body's edge, and on the other axis at along. Taking
  // way off again moves it one unit into the body, so no gap shows. With no tail, the three points
  // of the triangle fall together.
  const Point root = body.at(way.x ? (1 + way.x) / 2 : along, way.y ? (1 + way.y) / 2 : along) - way;
  const Point side = Point{way.y, way.x} * (length * 0.8);
  const Shape parts[] = {Shape::rounded(body, arguments.number("radius", 12)),
                         Shape::polygon({root - side, root + way * length, root + side})};
  const Tone tone = arguments.tone("paper");
  // Both outlines must be stroked before either fill: the fills then cover the lines where tail
  // and body meet, and the two read as one shape. Sharing the canvas box for the ink makes their
  // colours match there.
  for (const auto& part : parts) canvas.stroke(part, tone.dark, 3);
  for (const auto& part : parts) canvas.fill(part, Ink::down(canvas.box(), {tone.light, tone.base}));
  // Pale grounds get brown letters, since light ones would be hard to read on them.
  const bool isPale = tone.base.green > 0.8;
  drawCaption(canvas, arguments, body.inset(10, body.height * 0.2),
              isPale ? Lettering{.fill = {rgb(0x6b3a10)}} : Lettering::on(tone));
}

// A banner with swallow tails folded behind it.
void paintRibbon(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().inset(1);
  const Tone tone = arguments.tone("red");
  const double tail = std::min(box.height * 0.75, box.width / 5);
  for (const double side : {1.0, -1.0}) {
    // The right end has a negative width, measured back from the right edge, which mirrors the
    // sketch so that both notches face outwards.
    const Box end{side > 0 ? box.x : box.right(), box.y + box.height * 0.24, side * tail * 1.2, box.height * 0.76};
    canvas.fill(Shape::sketch("M0 0 L100 0 L100 100 L0 100 L28 50 Z", end),
                Ink::down(end, {tone.base, tone.base.mixed(tone.dark, 0.6)}));
    // The fold must meet the band's lower corner. In a 500 by 100 box the tail is 75 and the end
    // 90 wide, so 60 hundredths of it is 54, just where the band starts; its top is level with the
    // band's bottom at 0.82 of the height.
    canvas.fill(Shape::sketch("M60 76 L100 76 L100 100 Z", end), tone.dark.mixed(kBlack, 0.3));
  }
  const Box band{box.x + tail * 0.72, box.y, box.width - tail * 1.44, box.height * 0.82};
  canvas.fill(Shape::rounded(band, 3),
              Ink::down(band, {tone.light.mixed(tone.base, 0.75), tone.base.mixed(tone.dark, 0.2)}));
  for (const double down : {0.09, 0.91}) {
    canvas.stroke(Shape::line(band.at(0.005, down), band.at(0.995, down)), kCream.faded(0.8), box.height / 50);
  }
  drawCaption(canvas, arguments, band.inset(8, band.height * 0.14), Lettering::title("gold"));
}

// A small label: "热卖", "已领取".
void paintTag(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().inset(0.75);
  const Tone tone = arguments.tone("red");
  const Shape body = Shape::rounded(box, arguments.number("radius", box.side() / 3.5));
  canvas.fill(body, Ink::down(box, {tone.light.mixed(tone.base, 0.35), tone.base}));
  canvas.stroke(body, kCream.faded(0.85), 1.5);
  drawCaption(canvas, arguments, box.inset(box.side() * 0.14), {.edge = tone.dark.faded(0.7)});
}

// A sash across the top-left corner of a square.
void paintCorner(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Tone tone = arguments.tone("red");
  const bool onRight = arguments.has("right");
  // The negative width flips the sash to the right corner with the same path, and points taken
  // from this box are mirrored too.
  const Box mirrored = onRight ? Box{box.right(), box.y, -box.width, box.height} : box;
  const Shape sash = Shape::sketch("M42 0 L100 0 L0 100 L0 42 Z", mirrored);
  canvas.fill(sash, Ink::down(box, {tone.light.mixed(tone.base, 0.4), tone.base}));
  // The sash lies between the diagonals that cut the edges at 42 and 100. The one midway cuts them
  // at 71, and its middle is at half of that on each axis.
  const Point middle = mirrored.at(0.355, 0.355);
  canvas.transformed(middle, onRight ? 45 : -45, {1, 1}, [&] {
    drawCaption(canvas, arguments, Box::around(middle, box.side() * 0.72, box.side() * 0.33), Lettering::on(tone));
  });
}

// A hall's entrance: a mascot in a halo over a golden title.
void paintTile(Canvas& canvas, const Arguments& arguments) {
  // Moving the box up after the inset leaves 4 units above and 8 below, where the shadow falls.
  const Box box = canvas.box().inset(6).moved(0, -2);
  const Tone tone = arguments.tone("red");
  const Shape body = Shape::rounded(box, std::min(20.0, box.side() / 6));
  const bool isWide = box.width > 1.4 * box.height;
  // A wide tile has the mascot on the left and the title on its right; others have the mascot
  // above the title. The caption's box below makes the same choice, so the two must change
  // together.
  const Box mascot = (isWide ? box.part(0.05, 0.14, 0.32, 0.72) : box.part(0.19, 0.12, 0.62, 0.5)).square();
  drawShadow(canvas, body, 5);
  canvas.fill(body, Ink::down(box, {tone.light, tone.base, tone.dark}));
  // The rays spread over 2.8 times the mascot's box and would spill over the tile without the
  // clip. The rim is stroked afterwards and covers the cut edge.
  canvas.clipped(body, [&] {
    drawRays(canvas, mascot.scaled(2.8), kWhite.faded(0.3), 18);
    canvas.fill(Shape::oval(mascot.scaled(1.32)), kWhite.faded(0.12));
    canvas.fill(Shape::oval(mascot.scaled(1.06)), kWhite.faded(0.16));
    canvas.fill(Shape::sketch("M0 88 C25 76 40 94 62 86 C80 79 90 80 100 84 L100 100 L0 100 Z", box),
                tone.dark.faded(0.45));
  });
  canvas.stroke(body, Ink::down(box, {kCream, kGilt}), 3);
  drawSparkle(canvas, mascot.at(1.05, 0.05), mascot.width / 11, kCream);
  drawSparkle(canvas, mascot.at(-0.06, 0.8), mascot.width / 16, kCream);
  if (arguments.has("icon")) drawIcon(canvas, arguments.text("icon"), mascot.scaled(0.94), Lettering::title("gold"));
  drawCaption(canvas, arguments, isWide ? box.part(0.41, 0.27, 0.54, 0.46) : box.part(0.07, 0.69, 0.86, 0.17),
              Lettering::title("gold"));
}

// The ornament that stands to the right of a title and points away from it.
void paintFlourish(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Color color = arguments.color("color", "mint");
  const std::string diamond = "M50 0 L100 50 L50 100 L0 50 Z";
  // Capping the side at a third of the width leaves the fading line at least 0.43 of it. In a 120
  // by 30 box the side is 30, the small diamond spans 34.2 to 46.8, and the line runs from 51 to
  // 120.
  const double side = std::min(box.height, box.width / 3);
  const Box first{box.x, box.centre().y - side / 2, side, side};
  canvas.stroke(Shape::sketch(diamond, first.inset(1)), color.faded(0.8), 1.2);
  canvas.fill(Shape::sketch(diamond, first.scaled(0.45)), color);
  canvas.fill(Shape::sketch(diamond, first.scaled(0.42).moved(side * 0.85, 0)), color.faded(0.8));
  const Box tail{box.x + side * 1.7, box.centre().y - 1, box.width - side * 1.7, 2};
  canvas.fill(Shape::rectangle(tail), Ink::across(tail, {color.faded(0.8), kClear}));
}

const Painter panel("panel", paintPanel);
const Painter well("well", paintWell);
const Painter bar("bar", paintBar);
const Painter bubble("bubble", paintBubble);
const Painter ribbon("ribbon", paintRibbon);
const Painter tag("tag", paintTag);
const Painter corner("corner", paintCorner);
const Painter tile("tile", paintTile);
const Painter flourish("flourish", paintFlourish);

}  // namespace
}  // namespace paint
