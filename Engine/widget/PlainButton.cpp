#include "Engine/widget/PlainButton.h"

#include "Engine/scene/Placing.h"
#include "Engine/scene/Shape.h"

namespace engine {

Node* roundedPanel(Size size, float radius, Color fill) {
  auto* shape = make<Shape>();
  shape->setSize(size);
  shape->addRoundedRect({{}, size}, radius, fill);
  return shape;
}

MenuItem* plainButton(const std::string& caption, Size size, Color fill, MenuCallback callback) {
  const auto look = [&] { return roundedPanel(size, size.height / 2, fill); };
  MenuItem* button = menuItem(look(), place(look()).color(colors::Gray), std::move(callback));
  add(button, label(caption, size.height / 2)).centered();
  return button;
}

}  // namespace engine
