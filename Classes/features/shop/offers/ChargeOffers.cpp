/*
 * Builds two offers of the same bean pack, one for a first charge and one for a player out of
 * beans, on a shared base. ChargeOffer::initView sets up the box, then calls initBody, where each
 * dialog writes its headline and calls addPriceLine and addActions. Both buttons end in
 * ChargeOffer::onMenuCall, which reports the click, pays or asks for the invitation, and closes
 * the dialog.
 */
#include "features/shop/offers/ChargeOffers.h"

#include "app/Application.h"
#include "config/Goods.h"
#include "config/Profile.h"
#include "features/shop/offers/OfferLook.h"
#include "models/shop/BrokenModel.h"
#include "models/table/GameModel.h"
#include "util/payment/Payment.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr Color Link{253, 196, 0};
constexpr Color Notice{63, 228, 200};
enum Tag { Buy = 0, Share = 1 };

// The price is in hundredths of a yuan: 600 gives 6.00.
float packYuan() { return static_cast<float>(config::goods[GOODS_BEANS_5].price) / 100; }

}  // namespace

void ChargeOffer::initView() {
  initBox(PanelSize, wideScale());
  initBody();
  initMenu();
  initKey();
}

void ChargeOffer::addPriceLine(int bonus) {
  const GoodsInfo& pack = config::goods[GOODS_BEANS_5];
  Label* price = add(container, offerFigure(str_format("%.2f元 = %s", packYuan(), pack.name.c_str())));
  // Without a bonus the price stands centred alone; with one it ends 10 left of the middle, and
  // the present icon starts 3 right of it.
  if (bonus <= 0) {
    place(price).at(PanelSize.width / 2, Line);
    return;
  }
  place(price).anchor(anchors::Right).at(PanelSize.width / 2 - 10, Line);
  Sprite* present = add(container, sprite("pay/icon_present.png"))
                        .anchor(anchors::Left)
                        .at(PanelSize.width / 2 - 10 + 13, Line + 20)
                        .z(4);
  // The bonus starts 13 past the icon, or 13 past the middle if the icon did not load.
  const float after = present ? present->bounds().right() + 13 : PanelSize.width / 2 + 13;
  add(container, offerFigure(str_format("%d豆", bonus))).anchor(anchors::Left).at(after, Line);
}

void ChargeOffer::addActions(const std::string& buy, LabelButtonStyle style) {
  Menu* menu = add(container, menuAtOrigin());
  MenuItem* button =
      add(menu, LabelButton::create(style, buy, 300, [this] { onMenuCall(Buy); })).at(PanelSize.width / 2, 130);
  if (!profile::isInviteEnbaled()) return;
  MenuItem* link = add(menu, LabelButton::createLabelButton(
                                 "分享红包领豆>>", [this] { onMenuCall(Share); }, Link, 26, false, false, 0, false));
  // Placed by its centre, so half its width is added: a link 200 wide is centred 112 past the
  // button's right edge, leaving a gap of 12.
  place(link).at(button->bounds().right() + 12 + link->width() / 2, 130);
}

void ChargeOffer::onMenuCall(int tag) {
  playClick();
  if (tag == Buy) {
    // An empty report name means that the dialog does not report this click.
    if (const std::string report = reportOfBuy(); !report.empty()) PlatformFunction::reportClickEvent(report);
    Payment::getInstance()->pay(GOODS_BEANS_5);
  } else {
    if (const std::string report = reportOfShare(); !report.empty()) PlatformFunction::reportClickEvent(report);
    dispatchEvent("EVT_INVITE_STATUS");
  }
  removeFromParent();
}

void FirstChargeDialog::initBody() {
  const float w = PanelSize.width;
  const float h = PanelSize.height;
  initTitle(title_);
  const float p = packYuan();
  add(container, label(str_format("首充%.2f元得价值", p), 30)).anchor(anchors::Right).at(w / 2, h * 3 / 4);
  // The 2 is written here and not derived from Bonus, which the price line shows below.
  add(container, label(str_format("%.2f元游戏豆", p + 2), 30))
      .textColor(palette::Figure)
      .anchor(anchors::Left)
      .at(w / 2 + 30, h * 3 / 4);
  addPriceLine(Bonus);
  addActions("购买", Gold);
}

std::string FirstChargeDialog::reportOfBuy() const {
  return app->gameModel->isInGame() ? "对局-首充-立即购买-点击" : "大厅-首充-立即购买-点击";
}

void FirstChargeDialog::onClose(MenuItem* sender) {
  // A close that comes without a menu item is not reported as a click on the button.
  if (sender) PlatformFunction::reportClickEvent("首充-关闭-点击");
  BaseDialog::onClose(sender);
}

void FirstChargeDialog::onPressKeyBack() {
  PlatformFunction::reportClickEvent("首充-安卓物理返回键-关闭-点击");
  // Removes the dialog directly rather than through onClose, so the back key makes only its own
  // report.
  removeFromParent();
}

void BrokenChargeDialog::initBody() {
  const QVBROKENCHARGE offer = app->brokenModel->getBrokenChargeInfo();
  const float w = PanelSize.width;
  const float h = PanelSize.height;
  const bool bonus = offer.presentnum > 0;
  initTitle(bonus ? title_ : "豆不够啦");
  const float p = packYuan();
  const std::string headline = bonus ? str_format("破产也有福，现在花%.2f元买价值%.2f元豆！", p,
                                                  p + static_cast<float>(offer.presentnum / 10000))
                                     : "买点游戏豆，再来虐他们吧！";
  add(container, label(headline, 30)).outline(colors::White).at(w / 2, h * 3 / 4);
  // With no bonus this number is zero or less, and addPriceLine then shows the price alone, in
  // keeping with the plain title and headline.
  addPriceLine(offer.presentnum);
  addActions("立即充值", Green);
  add(container, label(bonus ? str_format("本赠送福利%s生效，请在10分钟内完成购买", offer.starttime.c_str())
                             : "小锦囊：成为会员每周三可领五万豆和丰厚礼包哦",
                       24))
      .textColor(Notice)
      .at(w / 2, 50);
}
