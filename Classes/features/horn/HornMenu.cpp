/*
 * Builds the send button and writes the price of the next horn under its caption when there is a
 * valid price table. The price is drawn into the button's faces, so updateView() throws the old
 * button away and makes a new one. That new button is disabled, and whoever rebuilds it has to
 * call setEnabled() again if there is text to send.
 */
#include "features/horn/HornMenu.h"

#include "app/Application.h"
#include "features/horn/Horn.h"
#include "models/user/PropsDataModel.h"

namespace {

constexpr float Width = 171;

}  // namespace

bool HornMenu::init() {
  // This picture is used for its height alone; without it the height is 0.
  const Sprite* picture = sprite("button/btn_round_border_2.png");
  setSize({Width, picture ? picture->size().height : 0});
  updateView();
  return true;
}

void HornMenu::onEnter() {
  Node::onEnter();
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(Horn::PropId);
  // Horns may have been sent since the last build, so the price is drawn again on entry.
  if (config.propid > 0 && !config.costs.empty()) updateView();
}

Node* HornMenu::getMenuView(const std::string& picture, const std::string& text, bool grey) const {
  NineSlice* back = nineSlice(picture);
  if (!back) return nullptr;
  const float height = back->size().height;
  place(back).size(Width, height).cascading();
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(Horn::PropId);
  // After seven horns the price shown is that of the eighth, reckoned as in HornLayer::onSend().
  // Without prices the caption stands alone and larger.
  if (config.isvalid && !config.costs.empty()) {
    add(back, label(text, 26)).anchor(anchors::Bottom).at(Width / 2, 32);
    // The price's line ends where the caption's begins.
    const int cost = PropsDataModel::getPropCost(config.costs, config.usednum + 1);
    add(back, label(str_format("（%d喇叭／次）", cost), 22)).anchor(anchors::Top).at(Width / 2, 32);
  } else {
    add(back, label(text, 36)).at(Width / 2, height / 2 + 3);
  }
  if (grey) back->setColor(palette::Pressed);
  return back;
}

void HornMenu::updateView() {
  removeAllChildren();
  Menu* menu = add(this, menuAtOrigin());
  menu->setPosition({0, 0});
  item_ = add(menu, menuItem(getMenuView("button/btn_round_border_2.png", "发 送", false),
                             getMenuView("button/btn_round_border_2.png", "发 送", true),
                             getMenuView("button/btn_round_border_4.png", "发 送", false), pressed_))
              .at(size().width / 2, size().height / 2);
  item_->setEnabled(false);
}

void HornMenu::setEnabled(bool enabled) {
  if (item_) item_->setEnabled(enabled);
}
