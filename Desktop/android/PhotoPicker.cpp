/*
 * Lists the picture files of a folder, cuts centred squares out of images, and shows a grid of
 * thumbnails over the current scene. Opening the view lays out the cells and stores the caller's
 * answer; a tap and the back key both end in close, which gives the answer and removes the view.
 */
#include "Desktop/android/PhotoPicker.h"

#include <algorithm>
#include <filesystem>

#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/Menu.h"
#include "Engine/widget/MenuItem.h"
#include "util/WindowUtil.h"

namespace desktop {
namespace {

using engine::add, engine::place;

constexpr size_t MostShown = 12;
constexpr int Columns = 4;
constexpr float Cell = 150;
constexpr float Thumbnail = 110;
constexpr engine::Color Shade{0, 0, 0, 200};

// Case is ignored, so ".JPG" counts. The characters go through unsigned char because tolower is
// undefined for negative values.
bool isPictureName(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

std::vector<std::string> picturesIn(const std::string& folder) {
  std::vector<std::string> pictures;
  std::error_code error;
  // With an error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && isPictureName(entry.path())) pictures.push_back(entry.path().string());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(pictures);
  return pictures;
}

engine::Image squareMiddle(const engine::Image& picture, int width, int height) {
  engine::Image square(width, height);
  const int side = std::min(picture.width, picture.height);
  if (side <= 0) return square;
  // For a 400 × 300 picture scaled to 100 × 100, side is 300, left 50 and top 0: column 0 samples
  // x = 50 + 1 and column 99 samples x = 50 + 298. No colours are blended, and the min keeps a
  // rounded-up position inside the square.
  const int left = (picture.width - side) / 2;
  const int top = (picture.height - side) / 2;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // The middle of each output pixel, in the source square.
      const int x = left + std::min(side - 1, static_cast<int>((column + 0.5F) * side / width));
      const int y = top + std::min(side - 1, static_cast<int>((row + 0.5F) * side / height));
      square.at(column, row) = picture.at(x, y);
    }
  }
  return square;
}

PhotoPickerView* PhotoPickerView::open(const std::vector<std::string>& pictures, Answer answer) {
  auto* view = engine::make<PhotoPickerView>();
  if (!view->init(pictures, std::move(answer))) return nullptr;
  if (engine::Scene* scene = engine::stage().scene()) scene->addChild(view, engine::Node::TopZ);
  return view;
}

bool PhotoPickerView::init(const std::vector<std::string>& pictures, Answer answer) {
  setFill(Shade);
  answer_ = std::move(answer);
  const float f = win::scaleFit;
  const size_t shown = std::min(pictures.size(), MostShown);
  // Rounds up: 5 pictures take (5 + 3) / 4 = 2 rows. With no pictures there are 0 rows, and only
  // the title shows.
  const int rows = static_cast<int>((shown + Columns - 1) / Columns);
  engine::Node* grid = add(this, engine::group({Columns * Cell, rows * Cell + 60}))
                           .anchor(engine::anchors::Center)
                           .scale(f)
                           .at(win::center());
  add(grid, engine::label("选择照片", 30)).at(Columns * Cell / 2, rows * Cell + 30);
  engine::Menu* menu = add(grid, engine::menuAtOrigin());
  for (size_t n = 0; n < shown; ++n) {
    // A copy, since the item's callback keeps it beyond this loop.
    const std::string path = pictures[n];
    // The picture, with its file's name below, as a desktop's file chooser shows it.
    const auto look = [&path](bool pressed) -> engine::Node* {
      engine::Node* face = place(engine::group({Cell, Cell})).cascading();
      if (engine::Sprite* picture = add(face, engine::sprite(path)).at(Cell / 2, Cell / 2 + 10)) {
        const float larger = std::max(picture->width(), picture->height());
        // The longer side becomes 110: a 220 × 100 picture is scaled by 0.5 to 110 × 50. The check
        // above avoids dividing by zero.
        if (larger > 0) picture->setScale(Thumbnail / larger);
      }
      add(face, engine::label(std::filesystem::path(path).filename().string(), 16)).at(Cell / 2, 12);
      if (pressed) face->setColor(engine::colors::Gray);
      return face;
    };
    // Rows are counted from the top but y grows upwards, hence the reversal. With 2 rows, picture
    // 0 is centred at (75, 225) and picture 5 at (225, 75).
    add(menu, engine::menuItem(look(false), look(true), [this, path] { close(path); }))
        .at((static_cast<float>(n % Columns) + 0.5F) * Cell,
            (static_cast<float>(rows - 1 - static_cast<int>(n / Columns)) + 0.5F) * Cell);
  }
  listenToBackKey([this] { close(""); });
  return true;
}

void PhotoPickerView::close(const std::string& path) {
  // The member is emptied before the call, so a second close, even from within the answer, does
  // not answer again.
  if (Answer answer = std::exchange(answer_, nullptr)) answer(path);
  removeFromParent();
}

}  // namespace desktop
