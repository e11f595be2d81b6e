// Things a player keeps or is given: a desk calendar's page, a drawstring pouch, a family's crest.
#include "drawing/Looks.h"

namespace paint {
namespace {

// A page of a desk calendar, hung from two rings: the month on its red band, the day below. A page with no day is
// left blank there, for a view that writes today's.
void paintCalendar(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Box page = box.part(0.1, 0.14, 0.8, 0.8);
  const double radius = page.side() / 9;
  const Shape sheet = Shape::rounded(page, radius);
  drawShadow(canvas, sheet, page.side() / 20);
  canvas.fill(sheet, Ink::down(page, {kWhite, rgb(0xfbf1dc)}));
  const Box band = page.part(0, 0, 1, 0.34);
  const Tone red = arguments.tone("red");
  canvas.fill(Shape::rounded(band, {radius, radius, 0, 0}),
              Ink::down(band, {red.light.mixed(red.base, 0.5), red.base}));
  canvas.stroke(sheet, red.dark.faded(0.8), page.side() / 40);
  // The torn-off pages' edges below the one that shows.
  canvas.stroke(Shape::line(page.at(0.06, 1.02), page.at(0.94, 1.02)), rgb(0xb08a50, 0.6), page.side() / 50);

  drawText(canvas, arguments.text("text", ""), band.inset(band.width * 0.2, band.height * 0.18),
           Lettering{.font = Font::Sans, .edge = red.dark.faded(0.7)});
  const std::string day = arguments.text("day", "");
  if (!day.empty()) {
    drawText(canvas, day, page.part(0.12, 0.4, 0.76, 0.54),
             Lettering{.font = Font::Serif, .fill = {rgb(0xd9382b), rgb(0x9a1f14)}});
  }
  for (const double across : {0.3, 0.7}) {
    const Box ring = Box::around(page.at(across, 0), page.side() * 0.12, page.side() * 0.22);
    canvas.fill(Shape::oval(ring.scaled(0.55).moved(0, page.side() * 0.05)), red.dark.faded(0.6));
    canvas.stroke(Shape::pill(ring), Ink::down(ring, {rgb(0xf4f4f4), rgb(0x8a8f94)}), page.side() / 28);
  }
}

// A cloth pouch tied at the neck, with a gold medallion that says what it holds (`icon=`, a bean by default).
void paintPouch(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("red");
  const auto sketch = [&](const char* path) { return Shape::sketch(path, box); };
  const Shape body = sketch("M36 36 C16 44 5 62 8 78 C11 94 30 98 50 98 C70 98 89 94 92 78 C95 62 84 44 64 36 Z");
  const Shape frill =
      sketch("M34 38 C30 28 22 20 24 10 C31 14 36 12 41 6 C45 12 55 12 59 6 C64 12 69 14 76 10 C78 20 70 28 66 38 Z");
  drawShadow(canvas, body, box.side() / 22);
  canvas.fill(frill, Ink::down(frill.bounds(), {tone.light, tone.base.mixed(tone.dark, 0.3)}));
  canvas.stroke(frill, tone.dark, box.side() / 40);
  canvas.fill(body, Ink::along(box.at(0.3, 0.35), box.at(0.7, 1),
                               {tone.light.mixed(tone.base, 0.4), tone.base, tone.base.mixed(tone.dark, 0.5)}));
  canvas.stroke(body, tone.dark, box.side() / 36);
  canvas.stroke(sketch("M20 60 C16 70 16 80 22 88"), kWhite.faded(0.45), box.side() / 22);
  // Folds gathered under the cord.
  canvas.stroke(sketch("M42 42 C40 48 38 52 34 56 M58 42 C60 48 62 52 66 56"), tone.dark.faded(0.45), box.side() / 60);

  const Tone gold = Tone::named("gold");
  const Shape cord = sketch("M30 38 C42 44 58 44 70 38");
  canvas.stroke(cord, gold.dark, box.side() / 11);
  canvas.stroke(cord, Ink::down(cord.bounds(), {gold.light, gold.base}), box.side() / 16);
  canvas.stroke(sketch("M66 41 C72 48 74 54 71 62 M66 41 C64 49 62 55 63 63"), gold.base, box.side() / 30);
  canvas.fill(Shape::circle(box.at(0.66, 0.41), box.side() * 0.05), Ink::down(box, {gold.light, gold.base}));

  const Box medallion = Box::around(box.at(0.5, 0.7), box.side() * 0.4);
  canvas.fill(Shape::oval(medallion), Ink::down(medallion, {gold.light.mixed(kWhite, 0.4), gold.light, gold.base}));
  canvas.stroke(Shape::oval(medallion), gold.dark, box.side() / 45);
  canvas.stroke(Shape::oval(medallion.scaled(0.82)), gold.dark.faded(0.5), box.side() / 80);
  drawIcon(canvas, arguments.text("icon", "bean"), medallion.scaled(0.64), Lettering::title("red"));
}

// A family's shield: a red field in a gilt rim, with a character on it (`icon=`, 家 by default).
void paintCrest(Canvas& canvas, const Arguments& arguments) {
  const Box box = canvas.box().square();
  const Tone tone = arguments.tone("red");
  const Tone gold = Tone::named("gold");
  const Shape shield = Shape::sketch(
      "M50 3 C64 12 80 14 94 12 L94 48 C94 76 74 90 50 98 C26 90 6 76 6 48 L6 12 C20 14 36 12 50 3 Z", box);
  drawShadow(canvas, shield, box.side() / 24);
  canvas.fill(shield, Ink::down(box, {gold.light.mixed(kWhite, 0.4), gold.base, gold.dark.mixed(gold.base, 0.5)}));
  const Box inner = box.scaled(0.8);
  const Shape field = shield.stretched(box, inner);
  canvas.fill(field, Ink::down(inner, {tone.light.mixed(tone.base, 0.4), tone.base, tone.base.mixed(tone.dark, 0.4)}));
  canvas.stroke(field, tone.dark, box.side() / 50);
  canvas.stroke(shield, gold.dark, box.side() / 40);
  canvas.stroke(Shape::sketch("M30 30 C44 24 56 24 70 30", inner), kWhite.faded(0.35), box.side() / 40);
  drawIcon(canvas, arguments.text("icon", "家"), inner.part(0.16, 0.18, 0.68, 0.62), Lettering::title("gold"));
}

const Painter calendar("calendar", paintCalendar);
const Painter pouch("pouch", paintPouch);
const Painter crest("crest", paintCrest);

}  // namespace
}  // namespace paint
