/*
 * Keeps a table of small signs as path strings and paints one of them into a box. Each sign is a
 * filled path, a stroked path or both, on a grid of 100 × 100 that is turned and then stretched to
 * the box. Line weights are in grid units too and are scaled along with it. Edges are painted
 * under the ink, so a sign reads as one piece however its two paths overlap.
 */
#include "drawing/Glyphs.h"

#include "Strings.h"

namespace paint {
namespace {

// Paths on a grid of 100 × 100: one that is filled, and one that is stroked.
struct Glyph {
  // The table's entries rely on the order of these fields: filled, stroked, weight, turn.
  std::string filled;
  std::string stroked;
  // In grid units, centred on the path, so a weight of 8 on an outline that is also filled makes
  // the sign 4 units larger all round.
  double weight = 13;
  // In degrees about the middle of the grid. One upward drawing serves four directions: the
  // triangle's tip at (50, 18) lands at (82, 50) for "right".
  double turn = 0;
};

// These strings must stay above kGlyphs, which copies them while it is initialised; within a file
// that happens from top to bottom.
const std::string kTriangle = "M50 18 L90 80 L10 80 Z";
const std::string kChevron = "M16 66 L50 32 L84 66";
const std::string kArrow = "M50 8 L90 52 L66 52 L66 92 L34 92 L34 52 L10 52 Z";
const std::string kRing = "M50 10 C72 10 90 28 90 50 C90 72 72 90 50 90 C28 90 10 72 10 50 C10 28 28 10 50 10 Z";
const std::string kEye = "M7 50 C28 16 72 16 93 50 C72 84 28 84 7 50 Z";
const std::string kPupil = "M50 36 C69 36 69 64 50 64 C31 64 31 36 50 36 Z";
const std::string kSpeaker = "M8 36 L26 36 L52 14 L52 86 L26 64 L8 64 Z";
// Runs the same way round as the club's body, which it overlaps. Under a nonzero winding rule the
// overlap then stays filled; the spade's body runs the other way, and so does the stem written out
// in its entry.
const std::string kStem = "M47 60 C47 80 42 92 33 98 L67 98 C58 92 53 80 53 60 Z";

// Direction matters in filled paths with more than one part: the lock's keyhole runs against its
// body, so that a nonzero winding rule leaves it open. A line to its own start, such as "M50 30
// L50 30" in "info", has no length and shows only through its caps.
const std::map<std::string, Glyph> kGlyphs = {
    {"tick", {"", "M14 54 L40 78 L86 24", 16}},
    {"cross", {"", "M20 20 L80 80 M80 20 L20 80", 16}},
    {"plus", {"", "M50 15 L50 85 M15 50 L85 50", 18}},
    {"minus", {"", "M15 50 L85 50", 18}},
    {"dot", {kRing}},
    {"circle", {"", kRing, 9}},
    {"up", {kTriangle, kTriangle, 8}},
    {"right", {kTriangle, kTriangle, 8, 90}},
    {"down", {kTriangle, kTriangle, 8, 180}},
    {"left", {kTriangle, kTriangle, 8, 270}},
    {"chevronup", {"", kChevron, 15}},
    {"chevronright", {"", kChevron, 15, 90}},
    {"chevrondown", {"", kChevron, 15, 180}},
    {"chevronleft", {"", kChevron, 15, 270}},
    {"arrowup", {kArrow, kArrow, 5}},
    {"arrowright", {kArrow, kArrow, 5, 90}},
    {"arrowdown", {kArrow, kArrow, 5, 180}},
    {"arrowleft", {kArrow, kArrow, 5, 270}},
    {"back", {"M6 38 L40 10 L40 66 Z", "M36 38 L60 38 C94 38 94 84 60 84 L32 84", 15}},
    {"refresh", {"M94 12 L92 46 L60 34 Z", "M78 32 C62 4 14 14 14 52 C14 90 70 100 84 64"}},
    {"swap", {"", "M14 34 L86 34 L66 14 M86 66 L14 66 L34 86", 11}},
    {"menu", {"", "M15 24 L85 24 M15 50 L85 50 M15 76 L85 76"}},
    {"more", {"", "M16 50 L16 50 M50 50 L50 50 M84 50 L84 50", 20}},
    {"pause", {"", "M33 20 L33 80 M67 20 L67 80", 19}},
    {"stop", {"M20 20 L80 20 L80 80 L20 80 Z", "M20 20 L80 20 L80 80 L20 80 Z", 8}},
    {"forward", {"M8 20 L50 50 L8 80 Z M50 20 L92 50 L50 80 Z"}},
    {"rewind", {"M92 20 L50 50 L92 80 Z M50 20 L8 50 L50 80 Z"}},
    {"lock",
     {"M16 44 L84 44 L84 94 L16 94 Z M46 58 L46 80 L54 80 L54 58 Z", "M31 46 L31 30 C31 5 69 5 69 30 L69 46", 10}},
    {"search", {"", "M42 12 C82 12 82 72 42 72 C2 72 2 12 42 12 Z M65 65 L88 88", 11}},
    {"edit", {"M8 92 L14 66 L34 86 Z M19 61 L62 18 L82 38 L39 81 Z M67 13 L75 5 L95 25 L87 33 Z"}},
    {"home", {"M50 8 L96 50 L82 50 L82 92 L60 92 L60 64 L40 64 L40 92 L18 92 L18 50 L4 50 Z"}},
    {"person", {"M50 6 C80 6 80 52 50 52 C20 52 20 6 50 6 Z M10 94 C10 46 90 46 90 94 Z"}},
    {"chat", {"M50 10 C108 10 108 78 50 78 L42 78 L18 94 L22 71 C-6 54 4 10 50 10 Z"}},
    {"mail", {"", "M10 22 L90 22 L90 78 L10 78 Z M10 24 L50 56 L90 24", 8}},
    {"phone", {"", "M27 8 L73 8 L73 92 L27 92 Z M44 79 L56 79", 8}},
    {"time", {"", kRing + " M50 28 L50 52 L66 62", 9}},
    {"info", {"", kRing + " M50 30 L50 30 M50 47 L50 72", 10}},
    {"question", {"", "M29 32 C29 4 73 4 72 32 C71 48 50 46 50 64 M50 88 L50 88", 15}},
    {"warning", {"", "M50 13 L50 60 M50 87 L50 87", 17}},
    {"eye", {kPupil, kEye, 8}},
    {"blind", {kPupil, kEye + " M18 86 L82 14", 8}},
    {"sound", {kSpeaker, "M66 36 C73 44 73 56 66 64 M78 22 C94 38 94 62 78 78", 8}},
    {"mute", {kSpeaker, "M66 37 L92 63 M92 37 L66 63", 8}},
    {"broadcast",
     {"M38 30 C82 30 84 86 40 86 L34 86 L12 98 L17 79 C-6 66 0 30 38 30 Z",
      "M60 20 C72 20 80 28 80 40 M60 4 C82 4 96 18 96 40", 9}},
    {"share", {"M58 10 L96 42 L58 74 L58 56 C34 54 18 64 6 88 C6 52 24 30 58 28 Z"}},
    {"download", {"", "M50 12 L50 64 M28 44 L50 66 L72 44 M14 70 L14 88 L86 88 L86 70", 11}},
    {"exit", {"", "M52 12 L14 12 L14 88 L52 88 M40 50 L90 50 M72 31 L91 50 L72 69", 11}},
    {"bin", {"M20 32 L80 32 L74 94 L26 94 Z", "M14 20 L86 20 M40 10 L60 10", 9}},
    {"copy", {"", "M14 32 L66 32 L66 90 L14 90 Z M34 12 L86 12 L86 70", 9}},
    {"bolt", {"M60 2 L16 58 L45 58 L38 98 L84 40 L54 40 Z"}},
    {"star", {"M50 4 L64 35 L97 38 L72 61 L79 94 L50 77 L21 94 L28 61 L3 38 L36 35 Z"}},
    {"crown", {"M4 28 L30 50 L50 14 L70 50 L96 28 L85 84 L15 84 Z"}},
    {"male", {"", "M40 32 C78 32 78 88 40 88 C2 88 2 32 40 32 Z M61 39 L87 13 M64 12 L88 12 L88 36", 11}},
    {"female", {"", "M50 9 C85 9 85 61 50 61 C15 61 15 9 50 9 Z M50 62 L50 93 M33 78 L67 78", 11}},
    {"spade",
     {"M50 1 C60 22 95 38 95 60 C95 82 62 88 50 66 C38 88 5 82 5 60 C5 38 40 22 50 1 Z"
      "M47 60 L53 60 C53 80 58 92 67 98 L33 98 C42 92 47 80 47 60 Z"}},
    {"heart", {"M50 26 C58 -4 97 0 97 32 C97 56 62 74 50 97 C38 74 3 56 3 32 C3 0 42 -4 50 26 Z"}},
    {"club",
     {"M50 2 C28 2 20 26 35 41 C16 30 2 44 2 58 C2 82 38 88 50 62 C62 88 98 82 98 58 C98 44 84 30 65 41 "
      "C80 26 72 2 50 2 Z" +
      kStem}},
    {"diamond", {"M50 0 C61 19 74 35 90 50 C74 65 61 81 50 100 C39 81 26 65 10 50 C26 35 39 19 50 0 Z"}},
};

// Added to a line's weight, or stroked along a filled outline; half of it, 6 units, shows on each
// side.
constexpr double kEdgeWeight = 12;

}  // namespace

// Lets a caller test a name before drawGlyph, which expects one that is in the table.
bool isGlyph(const std::string& name) { return kGlyphs.contains(name); }

void drawGlyph(Canvas& canvas, const std::string& name, const Box& box, const Ink& ink, Color edge) {
  const Glyph& glyph = lookUp(kGlyphs, name, "glyph");
  // Makes room for the edge: a sign that fills the grid grows to 100 + 2 × 6 = 112 units, and 112
  // × 0.88 = 98.56 still fits the box.
  const Box grid = edge.alpha > 0 ? box.scaled(0.88) : box;
  const auto place = [&](const std::string& path) {
    // The turn comes before the stretch, while the grid is still square; in a wide box a turned
    // sign is therefore widened, not heightened.
    return Shape::sketch(path, {0, 0, 100, 100}).turned(glyph.turn, {50, 50}).stretched({0, 0, 100, 100}, grid);
  };
  const Shape filled = place(glyph.filled), stroked = place(glyph.stroked);
  // The shorter side sets the weight, so lines keep an even thickness in a box that is not square:
  // a grid of 200 × 50 has a unit of 0.5.
  const double unit = grid.side() / 100;
  // Both edges go down before any ink. Otherwise the edge of the stroked part, such as the lock's
  // shackle, would cut a dark line across the filled part.
  canvas.stroke(filled, edge, kEdgeWeight * unit);
  canvas.stroke(stroked, edge, (glyph.weight + kEdgeWeight) * unit);
  canvas.fill(filled, ink);
  canvas.stroke(stroked, ink, glyph.weight * unit);
}

}  // namespace paint
