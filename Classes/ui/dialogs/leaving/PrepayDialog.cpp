/*
 * Shows the player's silver tickets against the deposit for leaving early. The type given at
 * creation picks the layout: terms with a button that pays and leaves, or a shortage with a button
 * that offers more tickets. The ticket count is read once, when the view is built.
 */
#include "ui/dialogs/leaving/PrepayDialog.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/user/PropsDataModel.h"
#include "ui/dialogs/offers/Purchases.h"

using enum LabelButtonStyle;

void PrepayDialog::initView() {
  setFill(colors::Clear);
  initFrame({690, 470});
  initHeading({.y = 182});
  // Held as long long to match the %lld below.
  const long long tickets = app->propsDataModel->getPropItemNumByPropId(prop::SilverTicket);
  const std::string owned = str_format("拥有银票：%lld", tickets);
  // The type alone decides; the count is not compared with the amount here, so the caller must
  // pass the type that fits.
  if (type_ == PrepayAndLeave) {
    initOffer(owned);
  } else {
    initShortage(owned);
  }
  initMenu();
}

void PrepayDialog::initOffer(const std::string& owned) {
  const std::string terms =
      str_format("系统将预扣您 %s 银票用作该局结算，游戏结束后会邮件告知本局结算详情并自动返还对应数量银票和游戏豆",
                 config::getCalculateMoney(amount_).c_str());
  add(box, label(owned, 32)).anchor(anchors::Left).at(-260, 85);
  add(box, label(terms, 24)).wrap(520).anchor(anchors::Left).at(-260, -5);
  addButton("交银票离开", Green, {0, -160}, sendAndClose("EVT_PREPAY_LEAVE"));
}

void PrepayDialog::initShortage(const std::string& owned) {
  add(box, label("您的银票不足，无法提前离开游戏。", 32)).anchor(anchors::Left).at(-270, 85);
  add(box, label(str_format("预交银票：%d", amount_), 32)).anchor(anchors::Left).at(-270, 25);
  add(box, label(owned, 32)).anchor(anchors::Left).at(-270, -35);
  add(box, label("(预交后即可离桌，该局结束会邮件告知结算信息)", 24))
      .anchor(anchors::Left)
      .at(-270, -80)
      .color(palette::Figure);
  // Offers the tickets first and then closes, so the player has to ask to leave again after
  // buying.
  addButton("补充银票", Green, {0, -160}, [this] {
    playClick();
    offerMissingProp(prop::SilverTicket);
    removeFromParent();
  });
}
