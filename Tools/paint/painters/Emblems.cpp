// Icons, portraits, and the game's treasures.
#include "drawing/Looks.h"

namespace paint {
namespace {

// Paints single icons and emblems such as coins, medals and tickets as layers, from the back to
// the front, so the order of the calls decides what hides what. Each paint function reads its
// arguments, fits its shapes to the canvas box and puts the icon or text over the ground made for
// it. Sketch paths give their points in hundredths of the box they are fitted to. The coin and the
// medal share drawStruckDisc, and the Painter constants at the end pair each function with a name.
void paintIcon(Canvas& canvas, const Arguments& arguments) {
  const Lettering lettering = arguments.has("tone") ? Lettering::title(arguments.text("tone")) : Lettering{};
  drawIcon(canvas, arguments.text("icon"), canvas.box(), lettering.adjusted(arguments));
}

// A square portrait that still looks whole when it is cut to a disc.
void paintAvatar(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Color ground = arguments.color("color", "ffe9a8");
  canvas.fill(Shape::rectangle(box), Ink::down(box, {ground.mixed(kWhite, 0.6), ground}));
  // A square's corners lie 0.707 of a side from its middle. A box 1.6 times as large reaches 0.8
  // of a side, so the rays run past the corners.
  if (arguments.has("rays")) drawRays(canvas, box.scaled(1.6), kWhite.faded(0.75), 20);
  // This haze goes over the rays to quiet them behind the icon, and is clear again at the disc's
  // edge.
  canvas.fill(Shape::oval(box), Ink::outward(box, {kWhite.faded(0.7), kWhite.faded(0.35), kClear}));
  drawIcon(canvas, arguments.text("icon"), box.scaled(0.72));
}

void paintBean(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("gold");
  const Shape bean = Shape::sketch(
      "M62 6 C84 4 97 24 94 46 C90 76 64 96 36 95 C14 94 3 78 7 62 C11 46 27 46 34 38 C42 29 42 8 62 6 Z", box);
  canvas.fill(bean, Ink::along(box.at(0.3, 0.2), box.at(0.8, 0.95),
                               {rgb(0xfff3b0), tone.light, tone.base, tone.base.mixed(tone.dark, 0.4)}));
  canvas.stroke(bean, tone.dark, box.side() / 26);
  canvas.stroke(Shape::sketch("M52 30 C54 20 60 16 68 17 M19 66 C21 60 26 57 31 55", box), kWhite.faded(0.85),
                box.side() / 15);
  canvas.stroke(Shape::sketch("M82 50 C77 68 62 81 44 84", box), tone.light.faded(0.7), box.side() / 24);
}

void drawStruckDisc(Canvas& canvas, const Box& box, const Tone& tone) {
  canvas.fill(Shape::oval(box), Ink::down(box, {tone.light.mixed(kWhite, 0.4), tone.light, tone.base}));
  canvas.stroke(Shape::oval(box), tone.dark, box.side() / 28);
  // The inner disc runs from darker to lighter, against the outer one, so the middle looks pressed
  // in. Its ink still spans the whole box, of which the disc shows the part from 0.12 to 0.88.
  canvas.fill(Shape::oval(box.scaled(0.76)), Ink::down(box, {tone.base, tone.base.mixed(tone.light, 0.7)}));
  canvas.stroke(Shape::oval(box.scaled(0.76)), tone.dark.faded(0.5), box.side() / 45);
}

void paintCoin(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square().scaled(0.94);
  const Tone tone = arguments.tone("gold");
  drawStruckDisc(canvas, box, tone);
  drawIcon(canvas, arguments.text("icon", "禾"), box.scaled(0.58), {.fill = {rgb(0xfffbe0)}, .edge = tone.dark});
}

void paintMedal(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("gold"), band = Tone::named(arguments.text("band", "red"));
  // Both strips are one shape, painted before the disc that covers their upper ends. The doubled
  // dark colour keeps the upper half in shade, and the cloth brightens below it.
  canvas.fill(Shape::sketch("M28 56 L50 66 L36 99 L28 88 L14 90 Z M72 56 L86 90 L72 88 L64 99 L50 66 Z", box),
              Ink::down(box, {band.dark, band.dark, band.base}));
  const Box disc = Box::around(box.at(0.5, 0.42), box.side() * 0.82);
  canvas.fill(Shape::star(disc.centre(), disc.side() / 2, 0.88, 18), Ink::down(disc, {tone.light, tone.base}));
  drawStruckDisc(canvas, disc.scaled(0.84), tone);
  drawIcon(canvas, arguments.text("icon", "star"), disc.scaled(0.5), Lettering::on(tone));
}

void paintIngot(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("gold");
  // Each piece is shaded over its own bounds rather than the whole box, so each shows its full
  // range of colours however low it sits.
  const auto piece = [&](const char* path, const std::vector<Color>& colors) {
    const Shape shape = Shape::sketch(path, box);
    canvas.fill(shape, Ink::down(shape.bounds(), colors));
    canvas.stroke(shape, tone.dark, box.side() / 36);
  };
  piece("M4 36 C20 26 80 26 96 36 C80 66 20 66 4 36 Z", {tone.base, tone.dark});
  piece("M28 50 C24 8 76 8 72 50 C62 60 38 60 28 50 Z", {tone.light.mixed(kWhite, 0.6), tone.light, tone.base});
  // The front wall comes last to hide the foot of the dome. Along the middle its upper edge dips
  // to 52.5, while the dome reaches down to 57.5.
  piece("M4 36 C30 58 70 58 96 36 C92 62 80 84 50 84 C20 84 8 62 4 36 Z",
        {tone.light.mixed(kWhite, 0.4), tone.light, tone.base});
  canvas.stroke(Shape::sketch("M38 34 C39 29 43 26 47 25 M20 56 C25 60 31 62 37 63", box), kWhite.faded(0.85),
                box.side() / 24);
}

void paintTicket(Canvas& canvas, const Arguments& arguments) {
  const Box square = canvas.box().square();
  // Turned by 14 degrees, a slip of 0.88 by 0.56 is about 0.99 of the square wide before its
  // outline. A larger slip or a steeper turn would leave the square.
  const Box box = Box::around(square.centre(), square.side() * 0.88, square.side() * 0.56);
  const Tone tone = arguments.tone("red");
  const Shape slip =
      Shape::sketch("M0 0 L100 0 L100 36 C90 36 90 64 100 64 L100 100 L0 100 L0 64 C10 64 10 36 0 36 Z", box);
  canvas.transformed(box.centre(), -14, {1, 1}, [&] {
    canvas.fill(slip, Ink::down(box, {tone.light, tone.base}));
    canvas.stroke(slip, tone.dark, box.height / 20);
    // The notches bite 7.5 hundredths into each end, so an inset of 13 hundredths keeps the inner
    // frame clear of them.
    const Box field = box.inset(box.width * 0.13, box.height * 0.13);
    canvas.stroke(Shape::rounded(field, box.height / 12), kWhite.faded(0.7), box.height / 36);
    drawIcon(canvas, arguments.text("icon", "券"), field.scaled(0.82), Lettering::on(tone));
  });
}

// A prop that comes as a card, leaning a little.
void paintVoucher(Canvas& canvas, const Arguments& arguments) {
  const Box square = canvas.box().square();
  const Box box = Box::around(square.centre(), square.side() * 0.68, square.side() * 0.86);
  const Tone tone = arguments.tone("blue");
  canvas.transformed(box.centre(), 9, {1, 1}, [&] {
    const Shape card = Shape::rounded(box, box.width / 8);
    canvas.fill(card, Ink::down(box, {tone.light, tone.base, tone.base.mixed(tone.dark, 0.5)}));
    // The rays fill more than the card, so they are clipped to it, and the cream edge drawn next
    // covers the cut. Moving them up puts their centre at 0.4 of the card's height, close behind
    // the icon's at 0.38.
    canvas.clipped(card, [&] { drawRays(canvas, square.moved(0, -box.height * 0.1), kWhite.faded(0.5), 14); });
    canvas.stroke(card, kCream, box.width / 22);
    drawIcon(canvas, arguments.text("icon"), box.part(0.16, 0.1, 0.68, 0.56), Lettering::title("gold"));
    drawText(canvas, arguments.text("text", ""), box.part(0.08, 0.69, 0.84, 0.24), Lettering::on(tone));
  });
}

// A pyramid of one icon: the more rows, the richer. `count=` takes so many from the full pyramid's bottom up, leaving
// the places nearest its top empty, so that heaps of one height still differ.
void paintHeap(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const int rows = std::max(1.0, arguments.number("rows", 3));
  const int full = rows * (rows + 1) / 2;
  // Places are skipped from the top down and from left to right. With three rows and a count of 4,
  // two of the six are missing: the top one and the left one of the second row. The clamp turns a
  // count of 0 into 1 and one of 99 into 6.
  const int missing = full - std::clamp(static_cast<int>(arguments.number("count", full)), 1, full);
  constexpr double kAcross = 0.68, kDown = 0.45;
  // The side is the largest that fits both ways, with a tenth of a side to spare for tilted icons.
  // Three rows in a 246 by 200 box give 246 / 2.46 and 200 / 2, so 100 either way.
  const double side = std::min(box.width / (1.1 + kAcross * (rows - 1)), box.height / (1.1 + kDown * (rows - 1)));
  // The seed is the number of rows, and skipped places take no throw, so a different count also
  // changes the tilts of the icons that remain.
  Dice dice(rows);
  for (int row = 0, skipped = 0; row < rows; ++row) {
    for (int place = 0; place <= row; ++place) {
      if (skipped < missing) {
        ++skipped;
        continue;
      }
      const Point centre = box.centre() + Point{kAcross * (place - row / 2.0), kDown * (row - (rows - 1) / 2.0)} * side;
      canvas.transformed(centre, dice.between(-22, 22), {1, 1},
                         [&] { drawIcon(canvas, arguments.text("icon"), Box::around(centre, side)); });
    }
  }
}

// A plate with a crest at its left end.
void paintNameplate(Canvas& canvas, const Arguments& arguments) {
  const Box& box = canvas.box();
  const Tone tone = arguments.tone("gold");
  const Box crest{box.x, box.y, box.height, box.height};
  // The plate starts under the crest, which is drawn over it. In a 300 by 100 box the crest covers
  // 0 to 100, the plate runs from 40 to 300, and the text gets 100 to 281.5, short of the rounded
  // end. The box must be wider than 1.185 times its height to leave the text any room.
  const Box plate{box.x + box.height * 0.4, box.y + box.height * 0.16, box.width - box.height * 0.4, box.height * 0.74};
  drawGlossy(canvas, plate, plate.height / 2, tone);
  drawIcon(canvas, arguments.text("icon", "👑"), crest, Lettering::title("gold"));
  const Box room{crest.right(), plate.y, box.right() - crest.right() - plate.height * 0.25, plate.height};
  drawText(canvas, arguments.text("text"), room.inset(0, plate.height * 0.1), Lettering::on(tone));
}

// An alarm clock with an empty face, for a number to stand on.
void paintClock(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("gold");
  // The body is drawn after the legs and bells and hides where they join it: it spans 0.1 to 0.94
  // of the height, the bells reach down to 0.33 and the legs begin at 0.84.
  const Box body = Box::around(box.at(0.5, 0.52), box.side() * 0.84);
  canvas.stroke(Shape::sketch("M30 84 L22 95 M70 84 L78 95", box), tone.dark, box.side() / 14);
  for (const double across : {0.22, 0.78}) {
    drawGlossy(canvas, Box::around(box.at(across, 0.18), box.side() * 0.3), box.side(), tone);
  }
  drawGlossy(canvas, body, box.side(), tone);
  canvas.fill(Shape::oval(body.scaled(0.78)), Ink::down(body, arguments.colors("color", "f3e6c8,white")));
  canvas.stroke(Shape::oval(body.scaled(0.78)), tone.dark.faded(0.6), 1);
}

const Painter icon("icon", paintIcon);
const Painter avatar("avatar", paintAvatar);
const Painter bean("bean", paintBean);
const Painter coin("coin", paintCoin);
const Painter medal("medal", paintMedal);
const Painter ingot("ingot", paintIngot);
const Painter ticket("ticket", paintTicket);
const Painter voucher("voucher", paintVoucher);
const Painter heap("heap", paintHeap);
const Painter nameplate("nameplate", paintNameplate);
const Painter clock("clock", paintClock);

}  // namespace
}  // namespace paint
