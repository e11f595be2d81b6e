/*
 * Draws a prop's tile and fills its two labels from the prop's record. The constructor lays the
 * labels out and calls updateView, which the listener set in onEnter calls again at each update
 * event until onExit removes it.
 */
#include "offline/props/OfflinePropSprite.h"

#include "models/offline/OfflineModel.h"

namespace {

constexpr Color BuyGreen{0, 255, 0};
constexpr float CountFontSize = 30;
constexpr float CountOutline = 1;

}  // namespace

OfflinePropSprite::OfflinePropSprite(int id, bool showName) : id_(id) {
  setSize({Side, Side});
  add(this, nineSlice("bg/bg_gray_rect.png", {Side, Side})).centered();
  name_ = add(this, label("", 24)).anchor(anchors::Top).at(80, 150).color(palette::Mint).visible(showName);
  count_ = add(this, label("", 26)).anchor(anchors::Bottom).at(80, showName ? 0 : 110);
  updateView(OfflineModel::getInstance()->getProp(id));
}

std::string OfflinePropSprite::countText(int count) {
  if (count <= 9999) return str_format("×%d", count);
  // Only exact multiples lose the decimal: 20000 gives "×2万", while 10001 rounds to "×1.0万".
  if (count % 10000 != 0) return str_format("×%.1f万", static_cast<double>(count) / 10000);
  return str_format("×%d万", count / 10000);
}

void OfflinePropSprite::preloadCountGlyphs(float scale) {
  // The characters must cover all that countText can write, and the size and outline must match
  // those set in updateView, or the glyphs made ahead are not the ones drawn.
  Label::preloadGlyphs("×0123456789.万", CountFontSize, CountOutline, scale);
}

void OfflinePropSprite::updateView(const QVOFFLINEPROP& prop) {
  name_->setText(prop.name);
  if (prop.count < 1) {
    place(count_).textColor(BuyGreen).outline(BuyGreen, 0)->setText("点击购买");
    count_->setFontSize(26);
  } else {
    place(count_).textColor(palette::Figure).outline(palette::Figure, CountOutline)->setText(countText(prop.count));
    count_->setFontSize(CountFontSize);
  }
}

void OfflinePropSprite::onEnter() {
  Sprite::onEnter();
  addEventListener("NTF_OFFLINE_PROP_UPDATE", [this] { updateView(OfflineModel::getInstance()->getProp(id_)); });
}

void OfflinePropSprite::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}
