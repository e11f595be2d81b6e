/*
 * Shows one balance of the player on a stretching bar, with an optional icon, unit and charge
 * button. The settings and children are put in place first, then a single refresh reads the
 * balance, writes the text, fits the bar to it and moves the button to the new end. The same
 * refresh answers both update events while the panel is on the scene.
 */
#include "ui/amounts/CurrencyPanel.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Props.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "ui/widgets/LabelButton.h"

namespace {

struct Currency {
  const char* icon;
  float iconScale;
  const char* unit;
};

// In the order of CurrencyPanel::TYPE.
constexpr Currency Currencies[] = {
    {"icon/icon_bean_small.png", 0.7f, "豆"},
    {"icon/icon_gold_small.png", 0.65f, "币"},
    {"icon/icon_chip_small.png", 1, "银票"},
    {"icon/icon_gold_chip_small.png", 1, "金票"},
};

// Added to the text's width when the bar may grow.
constexpr float RoomAroundAmount = 110;

}  // namespace

CurrencyPanel* CurrencyPanel::create(const std::string& background, TYPE type, int width, bool fixedWidth,
                                     std::function<void()> onBuy, float textX, bool showIcon, bool showBuy,
                                     bool showUnit, bool moneyFormat, int textOffset, float opacity, bool buyMargin) {
  NineSlice* bar = nineSlice(background);
  if (!bar) return nullptr;
  const float middle = bar->height() / 2;

  CurrencyPanel* panel = place(make<CurrencyPanel>()).cascading();
  panel->type_ = type;
  panel->minWidth_ = width;
  panel->fixedWidth_ = fixedWidth;
  panel->showUnit_ = showUnit;
  panel->moneyFormat_ = moneyFormat;
  panel->background_ = add(panel, bar).anchor(anchors::BottomLeft).opacity(opacity * 255);
  // The 0 only fills the label until updateView() writes the real balance, before the panel is
  // returned.
  panel->money_ = add(panel, MoneyCom::create(0, 26, palette::Figure, moneyFormat))
                      .anchor(anchors::Left)
                      .at(textX + textOffset, middle);
  if (showIcon) add(panel, sprite(Currencies[type].icon)).at(22, middle).scale(Currencies[type].iconScale);
  if (showBuy && onBuy) {
    panel->buyButton_ = add(panel, LabelButton::createClickedGrayButton("button/btn_charge.png", onBuy, buyMargin));
    panel->buyMargin_ = buyMargin;
  }
  // Comes last because it reads the type, the width settings, the background, the amount and the
  // button set above.
  panel->updateView();
  return panel;
}

void CurrencyPanel::onEnter() {
  Sprite::onEnter();
  addEventListener("NTF_MY_INFO_UPDATE", &CurrencyPanel::updateView);
  addEventListener("UPDATE_INT_EXP_PACKAGE", &CurrencyPanel::updateView);
}

void CurrencyPanel::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

// Beans and coins are fields of the user's info, while tickets are counted as props. Whatever is
// not a bean, coin or silver type counts gold tickets.
uint64_t CurrencyPanel::balance() const {
  if (type_ == TYPE_BEAN) return app->userModel->getMyDisplayedInfo().money;
  if (type_ == TYPE_COIN) return app->userModel->getMyDisplayedInfo().coin;
  return app->propsDataModel->getPropItemNumByPropId(type_ == TYPE_SILVER_TICKET ? prop::SilverTicket
                                                                                 : prop::GoldTicket);
}

void CurrencyPanel::updateView() {
  const uint64_t amount = balance();
  // The unit follows the amount in both of its forms, so that one bar never writes "30000豆" beside "10.6万".
  money_->setString(money_->calculateMoneyNum(amount) + (showUnit_ ? Currencies[type_].unit : ""));

  // The text must be set before this, as its width decides the bar's. With a minimum of 200, a
  // text 60 wide leaves the bar at 200, and one 120 wide makes it 230. The background and the
  // button then follow the new size.
  setSize({fixedWidth_ ? minWidth_ : std::max(minWidth_, money_->width() + RoomAroundAmount), background_->height()});
  background_->setSize(size());
  if (buyButton_) {
    // The button's picture ends at the bar's end, whether or not a margin widens its touch area around it.
    const float pictureWidth = buyButton_->width() - (buyMargin_ ? 2 * LabelButton::TouchMargin : 0);
    // A picture 40 wide gives an offset of -21 from the right end: half the picture and one unit
    // of space.
    place(buyButton_).atFraction(anchors::Right, -pictureWidth / 2 - 1);
  }
  if (!fixedWidth_) dispatchEvent("CurrencyPanelSizeChange");
}
