/*
 * Computes a small rounded image pixel by pixel, stretches it as a nine-slice into a panel of the
 * wanted size, and builds a button from two such panels, the second tinted gray, with a caption on
 * top.
 */
#include "Engine/widget/PlainButton.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/ColorMix.h"
#include "Engine/scene/Placing.h"

namespace engine {
namespace {

constexpr float PixelsPerUnit = 2;
constexpr float EdgeWidth = 2;

// A disc with a smooth rim, and a cross of two units through its middle that can be stretched.
Image roundedSquare(float radius, Color fill, Color edge) {
  const int side = static_cast<int>(std::ceil((2 * radius + 2) * PixelsPerUnit));
  const auto beyondMiddle = [&](int pixel) {
    return std::max(std::abs(pixel + 0.5f - side / 2.f) - PixelsPerUnit, 0.f);
  };
  Image image(side, side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Counted in pixels inward from the rim: the first one fades the alpha in, and between 4 and
      // 5 the edge colour gives way to the fill.
      const float depth = radius * PixelsPerUnit + 0.5f - std::hypot(beyondMiddle(column), beyondMiddle(row));
      const Color color = mix(edge, fill, std::clamp(depth - EdgeWidth * PixelsPerUnit, 0.f, 1.f));
      image.at(column, row) = color.withAlpha(static_cast<int>(255 * std::clamp(depth, 0.f, 1.f)));
    }
  }
  return image;
}

}  // namespace

Node* roundedPanel(Size size, float radius, Color fill, Color edge) {
  auto* panel = make<NineSlice>(make<SpriteFrame>(make<Texture>(roundedSquare(radius, fill, edge), PixelsPerUnit)));
  panel->setInsets({radius, radius, 2, 2});
  return place(panel).size(size).anchor(anchors::BottomLeft);
}

MenuItem* plainButton(const std::string& caption, Size size, Color fill, MenuCallback callback) {
  // A height of 40 gives a radius of 19, and the image's 2 * 19 + 2 units match the height
  // exactly. Each call makes a node of its own.
  const auto look = [&] { return roundedPanel(size, size.height / 2 - 1, fill, mix(fill, colors::White, 0.5f)); };
  MenuItem* button = menuItem(look(), place(look()).color(colors::Gray), std::move(callback));
  add(button, label(caption, size.height / 2)).centered();
  return button;
}

}  // namespace engine
