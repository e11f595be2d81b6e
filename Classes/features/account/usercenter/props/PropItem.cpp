/*
 * Builds one grid cell and refreshes its caption. The badge gives the node its size, while the
 * ground, frame and touch area take a fixed 140 square centred on it, so they stay aligned
 * whatever the badge measures. Construction ends in the same refresh that can be run later with a
 * newer record.
 */
#include "config/Props.h"
#include "features/account/usercenter/props/PropsGrid.h"
#include "features/account/usercenter/props/UserPropLayer.h"
#include "ui/scroll/ScrollViewMenu.h"

namespace {

constexpr Size Ground{140, 140};
constexpr int Dimmed = 127;

}  // namespace

bool PropItem::init(const tagQVPROPINFO& prop, std::function<void()> onClick, Node*) {
  prop_ = prop;
  pauseBadge_ = sprite("icon/icon_prop_pause.png");
  if (!pauseBadge_) return false;
  setSize(pauseBadge_->size());
  setAnchor(anchors::Center);
  add(this, pauseBadge_.get()).centered().z(2).hidden();
  add(this, nineSlice("bg/bg_9_opacity_75.png", Ground)).centered().opacity(51);
  frame_ = add(this, nineSlice("bg/bg_outline_green.png", Ground)).centered().z(1).hidden();
  Menu* menu = add(this, ScrollViewMenu::create()).at(0, 0);
  MenuItem* touch = add(menu, touchArea(Ground, [onClick] { onClick(); })).at(width() / 2, height() / 2).get();
  add(this, sprite(config::getPropIconFile(prop.id))).scale(0.8F).centered(0, 10);
  // Measured from a digit because the caption itself is still empty here.
  const float line = label("0", 24)->height();
  // The count is the cell's caption, on the area that touches it, which lies on the ground.
  amount_ = add(touch, label("", 24)).at(Ground.width / 2, line / 2 + 5);
  updateRamindInfo(prop);
  return true;
}

void PropItem::updateRamindInfo(const tagQVPROPINFO& prop) {
  prop_ = prop;
  amount_->setText(propCellText(prop));
  // A timed prop is judged by its time and another by its count, so a Timed record with num 3 but
  // time_left 0 is still dimmed.
  const bool live = prop.type == prop::Timed ? prop.time_left > 0 : prop.num > 0;
  amount_->setTextColor(live ? palette::Figure : colors::White);
  amount_->setOpacity(live ? 255 : Dimmed);
  pauseBadge_->setVisible(prop.type == prop::Timed && prop.time_left != 0 && prop.status);
}
