// Pictures that are text. Whatever does not fit is made smaller, never cut.
#include "drawing/Looks.h"

namespace paint {
namespace {

void drawWords(Canvas& canvas, const Arguments& arguments, const Lettering& lettering) {
  std::string text = arguments.text("text");
  if (arguments.has("vertical")) {
    std::string column;
    // A line break goes before each character but the first, so "abc" becomes three lines.
    for (const auto& character : characters(text)) column += (column.empty() ? "" : "\n") + character;
    text = column;
  }
  drawText(canvas, text, canvas.box().inset(0.5), lettering.adjusted(arguments));
}

void paintText(Canvas& canvas, const Arguments& arguments) {
  drawWords(canvas, arguments, arguments.has("tone") ? Lettering::on(arguments.tone("")) : Lettering{});
}

void paintTitle(Canvas& canvas, const Arguments& arguments) {
  drawWords(canvas, arguments, Lettering::title(arguments.text("tone", "gold")));
}

// The print of a rubber stamp.
void paintSeal(Canvas& canvas, const Arguments& arguments) {
  const Color color = arguments.color("color", "ff5a48");
  const bool isRound = arguments.has("round");
  // The square stamp is shrunk more than the round one, as its corners swing outwards when it is
  // tilted.
  const Box box = canvas.box().scaled(isRound ? 0.92 : 0.8);
  const double weight = box.side() / 18, radius = box.side() / (isRound ? 2 : 8);
  canvas.transformed(box.centre(), arguments.number("tilt", -12), {1, 1}, [&] {
    canvas.fill(Shape::rounded(box, radius), color.faded(0.12));
    canvas.stroke(Shape::rounded(box, radius), color, weight);
    // With a side of 180 the weight is 10: the outer stroke reaches 5 inwards, and this line,
    // about 3.3 thick, is centred 15 in, which leaves a gap of about 8.
    canvas.stroke(Shape::rounded(box.inset(1.5 * weight), radius - weight), color, weight / 3);
    drawText(canvas, arguments.text("text"), box.inset((isRound ? 3.6 : 3) * weight),
             {.font = Font::Serif, .fill = {color}});
  });
}

// One cell a glyph, all on one baseline.
void paintDigits(Canvas& canvas, const Arguments& arguments) {
  const auto glyphs = characters(arguments.text("glyphs", "0123456789"));
  const Box& box = canvas.box();
  Lettering lettering = Lettering::title(arguments.text("tone", "gold"));
  lettering.font = Font::Sans;
  lettering = lettering.adjusted(arguments);

  const double cellWidth = box.width / glyphs.size();
  // Without a size of its own the lettering is fitted to the cell: ten glyphs on 600 by 100 have
  // cells of 60 and a size of 98, the smaller of 98 and 102.
  const double size = lettering.size > 0 ? lettering.size : std::min(box.height * 0.98, cellWidth * 1.7);
  // An edge widens the letters, so a seventh of the size is kept free for it. In that example 45.4
  // of the 60 remain.
  const double room = cellWidth - (lettering.edge.alpha > 0 ? size / 7 : 0) - 0.6;
  // The zero is the measure for the height and place of each other glyph.
  const Box zero = typeset("0", lettering.font, size).shape.bounds();
  for (std::size_t index = 0; index < glyphs.size(); ++index) {
    const Shape glyph = typeset(glyphs[index], lettering.font, size).shape;
    const Box ink = glyph.bounds();
    // A blank has no ink to stretch; its cell stays empty, and the cells after it keep their
    // places.
    if (ink.width == 0) continue;
    const bool isTall = ink.height > zero.height;
    // A glyph no taller than the zero keeps its distance from the zero's centre, so a comma stays
    // low. A taller one is centred and pressed to the height of the zero.
    const double drop = isTall ? 0 : ink.centre().y - zero.centre().y;
    const Point centre{box.x + cellWidth * (index + 0.5), box.centre().y + drop - size / 50};
    // Width and height are limited separately, and only downwards: a narrow glyph is not widened.
    const Box place = Box::around(centre, std::min(ink.width, room), std::min(ink.height, zero.height));
    drawLetters(canvas, glyph.stretched(ink, place), size, lettering);
  }
}

// Words in columns of equal width, such as the heads of a table.
void paintColumns(Canvas& canvas, const Arguments& arguments) {
  const auto heads = split(arguments.text("text"), ',');
  const Lettering lettering = Lettering{.size = canvas.box().height * 0.7}.adjusted(arguments);
  const Color rule = arguments.color("rule", "none");
  for (std::size_t index = 0; index < heads.size(); ++index) {
    // The 1.0 keeps the division from being one of whole numbers, which would put each column at
    // 0.
    const Box cell = canvas.box().part(1.0 * index / heads.size(), 0, 1.0 / heads.size(), 1);
    drawText(canvas, heads[index], cell.inset(2, 0), lettering);
    // A rule stands on the left of each column but the first, so none runs along the outer sides.
    if (index > 0) canvas.stroke(Shape::line(cell.at(0, 0), cell.at(0, 1)), rule, 1);
  }
}

struct Paragraph {
  Shape shape;
  // Picks the colour in paintPage. The dot of a list item sets it as well, so it is painted like a
  // heading.
  bool isHeading;
};

// Sets a page from the origin down, and answers its height.
double setPage(const std::string& text, double size, double width, std::vector<Paragraph>& paragraphs) {
  // paintPage sets the page anew for each size it tries, and the paragraphs of the last try must
  // not remain.
  paragraphs.clear();
  double y = 0;
  for (const auto& line : split(text, '\n')) {
    const bool isHeading = line.starts_with("# "), isItem = line.starts_with("- ");
    const double indent = isItem ? size : 0;
    // No gap above a heading that opens the page.
    if (isHeading && y > 0) y += size * 0.45;
    // The two characters of the marker are dropped, and an item wraps within the width its indent
    // leaves.
    const Typeset set = typeset(line.substr(isHeading || isItem ? 2 : 0), isHeading ? Font::Sans : Font::Plain,
                                isHeading ? size * 1.15 : size, Align::Left, width - indent);
    if (isItem) paragraphs.push_back({Shape::circle({size * 0.4, y + size * 0.78}, size * 0.15), true});
    paragraphs.push_back({set.shape.moved({indent, y}), isHeading});
    // At size 24 an empty line adds 12, and a line set 30 high adds 33.6.
    y += line.empty() ? size / 2 : set.height + size * 0.15;
  }
  return y;
}

void paintPage(Canvas& canvas, const Arguments& arguments) {
  constexpr double kSmallest = 12;
  const Box& box = canvas.box();
  std::vector<Paragraph> paragraphs;
  // The condition itself sets the page, so after the loop the paragraphs are those of the size
  // that fitted. Scaling a finished page would not do, since smaller text wraps elsewhere.
  for (double size = arguments.number("pt", 24);
       setPage(arguments.text("text"), size, box.width, paragraphs) > box.height; size *= 0.94) {
    // Tested only after a size has failed, so the last try may lie just under the limit: from 24
    // the sizes end with 12.15 and 11.42.
    if (size < kSmallest) throw std::runtime_error("the text does not fit its page");
  }
  const Color body = arguments.color("color", "white"), heading = arguments.color("heading", "mint");
  // The page was set from the origin and is moved to the box only here.
  for (const auto& [shape, isHeading] : paragraphs) canvas.fill(shape.moved(box.at(0, 0)), isHeading ? heading : body);
}

const Painter text("text", paintText);
const Painter title("title", paintTitle);
const Painter seal("seal", paintSeal);
const Painter digits("digits", paintDigits);
const Painter columns("columns", paintColumns);
const Painter page("page", paintPage);

}  // namespace
}  // namespace paint
