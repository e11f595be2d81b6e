// Light, fire and weather. Those that read phase= make the frames of a loop.
#include "drawing/Looks.h"

namespace paint {
namespace {

// Paints light effects: glows, rays, sparkles, streaks, outlines, scattered icons and flames. Most
// of the work is in paintScatter and paintFlames, which draw one frame for the phase they are
// given. Both take their irregularity from seeded dice and their movement from the phase alone, so
// frames painted with the same other arguments belong together. A phase runs from 0 to 1. The
// Painter constants at the end pair the functions with names.
void paintGlow(Canvas& canvas, const Arguments& arguments) {
  const Color color = arguments.color("color", "ffd35c");
  canvas.fill(Shape::oval(canvas.box()),
              Ink::outward(canvas.box(), {color, color.faded(0.7), color.faded(0.32), color.faded(0.09), kClear}));
}

void paintRays(Canvas& canvas, const Arguments& arguments) {
  const Color color = arguments.color("color", "ffe08a");
  drawRays(canvas, canvas.box(), color, arguments.number("count", 16));
  // The glow's colours end at 0.7 of the box, so the outer part of the rays stays free of it.
  canvas.fill(Shape::oval(canvas.box()), Ink::outward(canvas.box().scaled(0.7), {color, color.faded(0.3), kClear}));
}

void paintSparkle(Canvas& canvas, const Arguments& arguments) {
  drawSparkle(canvas, canvas.box().centre(), canvas.box().side() / 2, arguments.color("color", "ffe08a"));
}

// A slanting streak of light, to sweep across something.
void paintShine(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  canvas.blur(Shape::sketch("M55 12 L80 12 L45 88 L20 88 Z", box), arguments.color("color", "white/0.7"),
              box.side() / 6);
}

// A glowing outline, which marks a thing as chosen.
void paintHalo(Canvas& canvas, const Arguments& arguments) {
  const double reach = arguments.number("reach", 8);
  const Color color = arguments.color("color", "ffd35c");
  const Shape outline = Shape::rounded(canvas.box().inset(reach), arguments.number("radius", 12));
  constexpr int kCoats = 8;
  // Wide coats reach the box's edge and narrow ones hug the outline, so the light builds up
  // inwards. With an opaque colour, one coat covers a tenth at the rim, and all eight together
  // about 57 hundredths at the line.
  for (int coat = kCoats; coat > 0; --coat) canvas.stroke(outline, color.faded(0.1), 2 * reach * coat / kCoats);
  canvas.stroke(outline, color.mixed(kWhite, 0.5), 2.5);
}

// Many of one icon; with a phase they fall, rise or fly apart.
void paintScatter(Canvas& canvas, const Arguments& arguments) {
  static const std::map<std::string, double> kDirections = {{"still", 0}, {"fall", 1}, {"rise", -1}, {"burst", 0}};
  const std::string way = arguments.text("way", "still");
  const double direction = lookUp(kDirections, way, "way"), phase = arguments.phase();
  const double largest = arguments.number("each", canvas.box().side() / 6), tilt = arguments.number("tilt", 40);
  const Box field = canvas.box().inset(largest / 2);
  const int count = arguments.number("count", 12);
  const Lettering lettering = Lettering{}.adjusted(arguments);
  Dice dice(arguments.number("seed", 1));
  for (int index = 0; index < count; ++index) {
    // Each icon has its own column: of four, the one with index 2 lands between 0.5 and 0.75. The
    // number of throws per icon must not depend on the phase, or icons would jump between frames.
    const double across = (index + dice.between(0, 1)) / count, luck = dice.between(0, 1);
    // Adding 1 keeps the value from going below zero while rising: a start of 0.3 at phase 0.4
    // gives 0.9, and falling gives 0.7. A full phase returns each icon to its start, which closes
    // the loop.
    const double down = std::fmod(1 + std::fmod(index * 0.618 + luck * 0.2, 1) + direction * phase, 1);
    double side = largest * dice.between(0.5, 1);
    Point centre = field.at(across, down);
    if (way == "burst") {
      // The square root makes the burst start fast and slow down. Distances grow from about 0.06
      // to 0.12 of the field up to 0.25 to 0.5.
      const Point out = polar((0.5 + luck / 2) * std::sqrt(0.06 + 0.94 * phase) / 2, 360 * across);
      centre = field.at(0.5 + out.x, 0.5 + out.y);
      side *= 1 - 0.8 * phase * phase;
    } else if (direction != 0) {
      // Icons shrink to a fifth at the top and bottom, which hides the jump from one to the other;
      // they are full size from 0.16 inwards.
      side *= std::min(1.0, 0.2 + 5 * std::min(down, 1 - down));
    }
    canvas.transformed(centre, dice.between(-tilt, tilt), {1, 1},
                       [&] { drawIcon(canvas, arguments.text("icon"), Box::around(centre, side), lettering); });
  }
}

// Tongues of fire along the bottom of the box, or around a ring in it.
void paintFlames(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const bool isRing = arguments.has("ring");
  const double tallest = isRing ? box.side() * 0.26 : box.height;
  const int count = arguments.number("count", isRing ? 22 : std::max(1.0, 3 * box.width / box.height));
  const double width = isRing ? tallest * 0.8 : std::min(box.width, 2.2 * box.width / (count + 1));
  const auto colors = arguments.colors("color", "e8341c,ff9a1e,ffec8a");
  for (std::size_t coat = 0; coat < colors.size(); ++coat) {
    const double shrink = 1 - 0.75 * coat / colors.size();
    // Restarting the dice with the same seed gives a tongue the same beat in each coat, so the
    // smaller, brighter coats stay inside the larger ones. Three coats are 1, 0.75 and 0.5 of the
    // full size.
    Dice dice(count);
    for (int index = 0; index < count; ++index) {
      const double beat = kFullTurn * (arguments.phase() + dice.between(0, 1));
      const double height = tallest * shrink * (0.8 + 0.2 * std::sin(beat)), lean = 0.2 * width * std::cos(beat);
      // A single tongue stands in the middle, and the test also avoids dividing by zero.
      const double across = count > 1 ? index / (count - 1.0) : 0.5;
      const Point foot = isRing ? Point{box.centre().x, box.centre().y - box.side() / 2 + tallest}
                                : Point{box.x + width / 2 + (box.width - width) * across, box.bottom()};
      const Box room{foot.x - width * shrink / 2, foot.y - height, width * shrink, height};
      // The bend grows with the square of the height: none at the foot, a quarter halfway up, all
      // of it at the tip. It comes before the turn, so that tongues of a ring sway sideways along
      // the ring.
      const Shape tongue = Shape::sketch("M50 0 C56 30 96 44 96 72 C96 109 4 109 4 72 C4 48 44 34 50 0 Z", room)
                               .mapped([&](Point at) {
                                 return at + Point{lean * std::pow((foot.y - at.y) / height, 2), 0};
                               })
                               .turned(isRing ? 360.0 * index / count : 0, box.centre());
      canvas.fill(tongue, colors[coat].faded(0.88));
    }
  }
}

const Painter glow("glow", paintGlow);
const Painter rays("rays", paintRays);
const Painter sparkle("sparkle", paintSparkle);
const Painter shine("shine", paintShine);
const Painter halo("halo", paintHalo);
const Painter scatter("scatter", paintScatter);
const Painter flames("flames", paintFlames);

}  // namespace
}  // namespace paint
