/*
 * Gathers the pictures below a folder, arranges them in rows and paints them with their names onto
 * one image. The layout is settled first, because the height of the sheet follows from the lowest
 * cell and must be known before the canvas exists.
 */
#include "making/ContactSheet.h"

#include <regex>

#include "drawing/Looks.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

// In units, which makes the sheet 1,600 pixels wide. A picture is shown at one pixel to the unit, or less when large.
constexpr double kSheetWidth = 800;
constexpr double kLargestCell = 260;
// Leaves room for the caption under a very narrow picture.
constexpr double kNarrowestCell = 46;
constexpr double kGap = 5;
constexpr double kCaptionHeight = 9;

struct Cell {
  std::string name;
  Image image;
  Box box;
};

// Sorting by height keeps the rows even, and being stable it leaves pictures of equal height in
// the order of their paths.
std::vector<Cell> layOut(const std::set<fs::path>& paths) {
  std::vector<Cell> cells;
  for (const auto& path : paths) cells.push_back({path.stem(), Image::load(path)});
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Cell& one, const Cell& other) { return one.image.height() < other.image.height(); });
  Point pen{kGap, kGap};
  double bottom = 0;
  for (auto& [name, image, box] : cells) {
    const Size size = image.units();
    const double scale = std::min(1 / kPixelsPerUnit, kLargestCell / std::max(size.width, size.height));
    const double width = std::max(size.width * scale, kNarrowestCell);
    // Three cells of the largest width just fit, as 5 + 3 × 265 = 800; a fourth starts a new row
    // below the lowest caption so far.
    if (pen.x + width + kGap > kSheetWidth) pen = {kGap, bottom};
    box = {pen.x, pen.y, width, size.height * scale};
    pen.x += width + kGap;
    bottom = std::max(bottom, box.bottom() + kCaptionHeight + kGap);
  }
  return cells;
}

}  // namespace

void makeContactSheet(const fs::path& folder, const std::string& filter, const fs::path& out) {
  const std::regex wanted(filter);
  // A set, because the directory is walked in no particular order and the sheet should not depend
  // on it.
  std::set<fs::path> paths;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    const bool isPicture = file.path().extension() == ".png" || file.path().extension() == ".jpg";
    // The path is taken relative to the folder, so the folder's own name cannot match.
    if (isPicture && std::regex_search(fs::relative(file, folder).string(), wanted)) paths.insert(file);
  }
  if (paths.empty()) throw std::runtime_error("there are no such pictures in " + folder.string());

  const auto cells = layOut(paths);
  double height = 0;
  for (const auto& cell : cells) height = std::max(height, cell.box.bottom() + kCaptionHeight + kGap);
  const Image sheet(Size{kSheetWidth, height});
  Canvas canvas(sheet);
  canvas.fill(Shape::rectangle(canvas.box()), rgb(0x1d5a55));
  for (const auto& [name, image, box] : cells) {
    canvas.image(image, box);
    drawText(canvas, name, {box.x, box.bottom() + 1, box.width, kCaptionHeight},
             {.size = 6, .font = Font::Plain, .fill = {kWhite.faded(0.75)}});
  }
  sheet.save(out);
}

}  // namespace paint
