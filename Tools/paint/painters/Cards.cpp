// Playing cards: the parts that the table puts together, and whole cards for icons and help pages.
#include "drawing/Glyphs.h"
#include "drawing/Looks.h"

namespace paint {
namespace {

// Draws playing cards in layers: first a stock, then either the lattice of a back or the value,
// suit and joker figures. The draw functions work in a box they are given, while the paint
// functions read the arguments and call them. drawWholeCard builds one card from its name, and
// paintCards lays out a comma-separated hand with it. The Painter constants at the end pair names
// with these drawings.
constexpr Size kCard{130, 173};
constexpr Color kRedInk = rgb(0xd0271d);
constexpr Color kBlackInk = rgb(0x22252b);

Color inkOf(bool isRed) { return isRed ? kRedInk : kBlackInk; }
bool isRedSuit(const std::string& suit) { return suit == "heart" || suit == "diamond"; }

// The dark rim keeps cards apart where they overlap.
Shape drawStock(Canvas& canvas, const Box& box) {
  // unit is 1 on a box 130 wide and 0.5 on one 65 wide. The outline sits 1.6 units inside the box
  // to leave room for the outer half of the 3.2 unit rim; the fill then covers the inner half.
  const double unit = box.width / kCard.width;
  const Shape card = Shape::rounded(box.inset(1.6 * unit), 9 * unit);
  canvas.stroke(card, kBlack.faded(0.13), 3.2 * unit);
  canvas.fill(card, Ink::down(box, {kWhite, rgb(0xfdfbf6), rgb(0xf1ebdd)}));
  canvas.stroke(card, rgb(0xa9a190), std::max(0.6, 1.1 * unit));
  return card;
}

void drawSuit(Canvas& canvas, const std::string& suit, const Box& box) {
  const Color ink = inkOf(isRedSuit(suit));
  drawGlyph(canvas, suit, box.square(), Ink::down(box, {ink.mixed(kWhite, 0.14), ink, ink.mixed(kBlack, 0.1)}));
}

// Every value is as tall as the others, and a wide one is narrowed.
void drawValue(Canvas& canvas, const std::string& value, const Box& box, Color ink) {
  // The K sets the scale for every value: if it were 0.7 high at size 1, a box 70 high would give
  // size 80 and a K 56 high. Scaling each value by its own height would shrink a letter with a
  // tail.
  const Box capital = typeset("K", Font::Serif, 1).shape.bounds();
  const Shape letters = typeset(value, Font::Serif, 1).shape;
  const Box bounds = letters.bounds();
  const double size = box.height * 0.8 / capital.height;
  const double height = std::min(bounds.height * size, box.height * 0.92);
  const double width = std::min(bounds.width * size, box.width - size / 24);
  const Shape placed =
      letters.stretched(bounds, {box.centre().x - width / 2, box.y + box.height * 0.05, width, height});
  canvas.fill(placed, ink);
  canvas.stroke(placed, ink, size / 34);
}

void drawJokerName(Canvas& canvas, bool isBig, const Box& box) {
  const std::vector<std::string> name = characters(isBig ? "大王" : "小王");
  for (std::size_t line = 0; line < name.size(); ++line) {
    const Shape letter = typeset(name[line], Font::Serif, 1).shape;
    const Shape placed = letter.stretched(letter.bounds(), box.part(0.04, 0.02 + 0.53 * line, 0.92, 0.43));
    canvas.fill(placed, inkOf(isBig));
    canvas.stroke(placed, inkOf(isBig), box.width / 24);
  }
}

void drawJokerBeast(Canvas& canvas, bool isBig, const Box& box) {
  const Box disc = box.square().inset(1);
  const Tone tone = Tone::named(isBig ? "red" : "blue");
  canvas.fill(Shape::star(disc.centre(), disc.side() / 2, 0.9, 20), Ink::down(disc, {tone.base, tone.dark}));
  canvas.fill(Shape::oval(disc.scaled(0.84)), Ink::down(disc, {kWhite, isBig ? rgb(0xffdf9a) : rgb(0xcfe6ff)}));
  canvas.stroke(Shape::oval(disc.scaled(0.84)), kGilt, disc.side() / 40);
  drawIcon(canvas, isBig ? "🐉" : "🐯", disc.scaled(0.66));
}

void drawBack(Canvas& canvas, const Box& box, const Tone& tone) {
  drawStock(canvas, box);
  const double unit = box.width / kCard.width;
  const Box field = box.inset(std::max(2.0, 7 * unit));
  const Shape ground = Shape::rounded(field, 5 * unit);
  canvas.fill(ground, Ink::down(field, {tone.base, tone.base.mixed(tone.dark, 0.75)}));
  canvas.clipped(ground, [&] {
    Shape lattice;
    // Each line moves one field height sideways, so the first starts that far left of the field,
    // or its left side would stay bare. On a 130 by 173 box the field is 116 by 159 and the starts
    // are 14 apart. Ends overshoot the field, hence the clip.
    for (double x = field.x - field.height; x < field.right(); x += std::max(6.0, 14 * unit)) {
      lattice.add(Shape::line({x, field.y}, {x + field.height, field.bottom()}));
      lattice.add(Shape::line({x, field.bottom()}, {x + field.height, field.y}));
    }
    canvas.stroke(lattice, kCream.faded(0.22), unit);
  });
  canvas.stroke(Shape::rounded(field.inset(5 * unit), 3 * unit), kCream.faded(0.7), 1.2 * unit);
}

// "K♠", "10♥", "大王", "小王", or "back".
void drawWholeCard(Canvas& canvas, const std::string& name, const Box& box) {
  static const std::map<std::string, std::string> kSuits = {
      {"♠", "spade"}, {"♥", "heart"}, {"♣", "club"}, {"♦", "diamond"}};
  if (name == "back") return drawBack(canvas, box, Tone::named("red"));
  drawStock(canvas, box);
  if (name.ends_with("王")) {
    drawJokerName(canvas, name == "大王", box.part(0.042, 0.06, 0.21, 0.38));
    return drawJokerBeast(canvas, name == "大王", box.part(0.28, 0.4, 0.66, 0.54));
  }
  // The suit is the last character, not the last byte: "10♥" has five bytes, three of them the
  // heart, which leaves "10" as the value. The test for an empty name keeps back() from being
  // called on an empty list.
  const std::string sign = name.empty() ? name : characters(name).back();
  const std::string& suit = lookUp(kSuits, sign, "suit");
  // Value and small suit stay within the left 0.27 of the card. Later cards of a hand lie on top,
  // by default 0.36 of a width further right, so both remain in sight.
  drawValue(canvas, name.substr(0, name.size() - sign.size()), box.part(0.042, 0.06, 0.224, 0.243),
            inkOf(isRedSuit(suit)));
  drawSuit(canvas, suit, box.part(0.058, 0.31, 0.192, 0.145));
  drawSuit(canvas, suit, box.part(0.38, 0.52, 0.52, 0.4));
}

void paintCards(Canvas& canvas, const Arguments& arguments) {
  const auto names = split(arguments.text("hand"), ',');
  const double fan = arguments.number("fan", 0), gaps = std::max(1.0, names.size() - 1.0);
  const Box box = canvas.box().scaled(fan > 0 ? 0.8 : 1);
  const double width = std::min(box.width, box.height * kCard.width / kCard.height);
  // The step shrinks when the hand would not fit. Five cards in a 400 by 173 box are 130 wide; the
  // box allows steps of 67.5, but 0.36 of a width gives 46.8.
  const double step = std::min((box.width - width) / gaps, width * arguments.number("step", 0.36));
  for (std::size_t index = 0; index < names.size(); ++index) {
    // place counts from the middle, -2 to 2 for five cards, so a fan of 20 turns them from -10 to
    // 10 degrees. Half the offset times the angle in radians is the drop of a shallow arc, which
    // sets the outer cards lower.
    const double place = index - (names.size() - 1) / 2.0, angle = fan * place / gaps;
    const Point centre = box.centre() + Point{step * place, std::abs(step * place * radians(angle)) / 2};
    canvas.transformed(centre, angle, {1, 1}, [&] {
      drawWholeCard(canvas, names[index], Box::around(centre, width, width * kCard.height / kCard.width));
    });
  }
}

void paintBack(Canvas& canvas, const Arguments& arguments) {
  const Tone tone = arguments.tone("red");
  drawBack(canvas, canvas.box(), tone);
  if (!arguments.has("text")) return;
  const Box disc = canvas.box().square().scaled(0.56);
  canvas.fill(Shape::oval(disc), tone.dark);
  canvas.stroke(Shape::oval(disc), kGilt, disc.side() / 28);
  drawText(canvas, arguments.text("text"), disc.scaled(0.76), Lettering::title("gold"));
}

void paintJoker(Canvas& canvas, const Arguments& arguments) {
  (arguments.has("name") ? drawJokerName : drawJokerBeast)(canvas, arguments.has("big"), canvas.box());
}

void paintValue(Canvas& canvas, const Arguments& arguments) {
  drawValue(canvas, arguments.text("text"), canvas.box(), inkOf(arguments.has("red")));
}

void paintSuit(Canvas& canvas, const Arguments& arguments) { drawSuit(canvas, arguments.text("name"), canvas.box()); }

const Painter cardFace("cardface", [](Canvas& canvas, const Arguments&) { drawStock(canvas, canvas.box()); });
const Painter cardBack("cardback", paintBack);
const Painter cardValue("cardvalue", paintValue);
const Painter suit("suit", paintSuit);
const Painter joker("joker", paintJoker);
const Painter cards("cards", paintCards);

}  // namespace
}  // namespace paint
