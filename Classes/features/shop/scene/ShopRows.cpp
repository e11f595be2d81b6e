/*
 * Lays out shop rows and stacks them into a list that scrolls only when it must. A caller makes
 * each row, may hang more on the returned parts, and then hands the nodes to list.
 */
#include "features/shop/scene/ShopRows.h"

#include "Engine/widget/ScrollView.h"
#include "models/shop/ShopModel.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"

namespace shoprows {

float visibleHeight() { return win::height() - 130 * win::scaleFit; }

Row row(const QVSHOPITEMINFO& item, float height, float iconScale, const std::string& price, MenuCallback buy) {
  const float f = win::scaleFit;
  const float width = win::width();
  Row made;
  made.node = group({width, height});
  NineSlice* frame = nineSlice("bg/bg_shop_dou.png");
  if (frame) {
    const float pictureHeight = frame->height();
    frame->setInsets({300, 0, 2, pictureHeight});
    frame->setSize({width - 2 * (20 * f - 4), height});
  }
  add(made.node, frame).anchor(anchors::BottomLeft).at(20 * f - 4, 0);
  Sprite* icon = sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(item.icon)));
  // A missing picture counts as height 0. The centre is raised by half the scaled height, so icons
  // of different heights stand on the same line.
  const float iconHeight = icon ? icon->height() * iconScale * f : 0;
  add(made.node, icon).scale(iconScale * f).at(110 * f, 20 * win::scaleY + iconHeight / 2);
  add(made.node, label(item.name, 28))
      .scale(f)
      .textColor(palette::Figure)
      .anchor(anchors::BottomLeft)
      .at(220 * win::scaleX, 80 * win::scaleY);
  made.description =
      add(made.node, label(item.desc, 26)).scale(f).anchor(anchors::BottomLeft).at(220 * win::scaleX, 40 * win::scaleY);
  Menu* menu = add(made.node, ScrollViewMenu::create()).at(0, 0);
  made.button = add(menu, LabelButton::create(LabelButtonStyle::Green, price, 250, std::move(buy)))
                    .scale(0.9f * f)
                    .at(width - 20 * win::scaleX - 125 * f, 55 * win::scaleY);
  return made;
}

// The menu sits at the row's origin, so the button's bounds can be used as places in the row.
void markInFavour(const Row& row) {
  const Rect button = row.button->bounds();
  add(row.node, sprite("icon/shop/shophot.png"))
      .scale(win::scaleFit)
      .anchor(anchors::Right)
      .at(button.left() - 30 * win::scaleFit, button.center().y);
}

// y grows upwards, so the first row gets the highest place: three rows of 132 make a total of 396
// and stand at 264, 132 and 0.
Node* list(const std::vector<Node*>& rows, float rowHeight, float visible) {
  const float total = rowHeight * static_cast<float>(rows.size());
  Node* holder = group({win::width(), total});
  for (size_t i = 0; i < rows.size(); ++i) {
    add(holder, rows[i]).at(0, total - rowHeight - static_cast<float>(i) * rowHeight);
  }
  // A short list is lifted to the top: a total of 396 in a visible height of 590 is placed at 194.
  // No rows give an empty group of full height.
  if (total <= visible) {
    Node* pinned = group({win::width(), visible});
    add(pinned, holder).at(0, visible - total);
    return pinned;
  }
  auto* scroll = make<engine::ScrollView>(Size{win::width(), visible});
  scroll->setContainer(holder);
  scroll->scrollToStart();
  return scroll;
}

}  // namespace shoprows
