/*
 * Packs many images into one picture and writes it with a list of where each lies. Packing sorts
 * the frames and sets their places, and saving packs first because the list is read from those
 * places.
 */
#include "making/Sheet.h"

#include "Strings.h"
#include "making/Tree.h"

namespace paint {
namespace {

constexpr int kGap = 4;

}  // namespace

// Shelves, tallest frames first, in a picture that is roughly square.
Image Sheet::pack() {
  // A stable sort keeps frames of equal height in the order they were added, so the same input
  // gives the same layout.
  std::stable_sort(frames_.begin(), frames_.end(),
                   [](const Frame& one, const Frame& other) { return one.image.height() > other.image.height(); });
  double area = 0;
  int room = 0;
  for (const auto& frame : frames_) {
    area += (frame.image.width() + kGap) * (frame.image.height() + kGap);
    // The room holds at least the widest frame with a gap on both sides, so a new shelf can take
    // any frame.
    room = std::max(room, frame.image.width() + 2 * kGap);
  }
  room = std::max<int>(room, 1.2 * std::sqrt(area));

  int x = kGap, y = kGap, width = kGap, height = kGap;
  for (auto& frame : frames_) {
    // `height` is already the bottom of the lowest frame plus a gap, so the next shelf starts
    // clear of all before it.
    if (x + frame.image.width() + kGap > room) x = kGap, y = height;
    frame.x = x, frame.y = y;
    x += frame.image.width() + kGap;
    width = std::max(width, x);
    height = std::max(height, y + frame.image.height() + kGap);
  }

  Image picture(width, height);
  for (const auto& frame : frames_) picture.paste(frame.image, frame.x, frame.y);
  return picture;
}

void Sheet::save(std::filesystem::path path) {
  pack().save(path.replace_extension(".png"));
  Tree::Map places;
  for (const auto& [name, image, x, y] : frames_) {
    places.emplace_back(name, Tree::Map{{"x", x}, {"y", y}, {"width", image.width()}, {"height", image.height()}});
  }
  writeFile(path.replace_extension(".plist"), Tree(Tree::Map{{"frames", places}}).propertyList());
}

}  // namespace paint
