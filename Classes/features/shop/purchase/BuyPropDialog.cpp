/*
 * Extends the purchase dialog with a quantity field, step buttons, currency tabs and a buy button
 * that shows the total. Typing and stepping change the label's text, the tabs change price_, and
 * updateButton then rebuilds the button from both. A press checks the text once more in buy and
 * either sends the order or, for a large bean total, raises an event and leaves the dialog open.
 * In that case confirmBuy sends the order when the answering event arrives.
 */
#include "features/shop/purchase/BuyPropDialog.h"

#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "ui/widgets/TabBanner.h"
#include "util/InputChecks.h"

namespace {

constexpr Size FieldSize{140, 48};
constexpr float NarrowField = 80;
constexpr float FieldLine = 270;
constexpr float QuantityFontSize = 30;
// Limits typing to three characters, so at most 999 can be typed; the step buttons are bound by
// batchnum alone.
constexpr int MaxDigits = 3;
constexpr Size TabSize{95, 33};
constexpr Size StepButton{46, 48};
constexpr float ButtonLine = 65;
constexpr float ButtonHeight = 70;
// Brings the 75 high picture down to the button's height: 75 × 0.93333334 is 70. The width is
// divided by the same factor beforehand, so it comes out as asked.
constexpr float ButtonBackScale = 0.93333334f;
constexpr float MinButtonWidth = 250;

// Only what the text says when it is all digits; anything else counts as one.
int shownQuantity(const std::string& text) { return IsNumbers(text) ? purchase::leadingNumber(text) : 1; }

// The look is built twice because the menu item takes separate nodes for its normal and its
// pressed state.
MenuItem* stepButton(const char* icon, MenuCallback callback) {
  const auto look = [icon](bool pressed) {
    Node* back = nineSlice("button/btn_family_option.png", StepButton);
    add(back, sprite(icon)).centered();
    if (pressed) place(back).cascading().color(palette::Pressed);
    return back;
  };
  return make<MenuItem>(look(false), look(true), nullptr, std::move(callback));
}

}  // namespace

// Moves the goods up to make room for the field: the panel's middle is at 412 - 158 = 254 instead
// of 220, and the field's line at 412 - 270 = 142.
BuyPropDialog::BuyPropDialog(int costType, const QVSHOPITEMINFO& item, int buyPosition)
    : BuyCommonDialog(costType, item, buyPosition,
                      {.size = {672, 412},
                       .titleOffset = 50,
                       .panelHeight = 134,
                       .panelLine = 158,
                       .nameLine = 130,
                       .descLine = 178}) {}

void BuyPropDialog::initView() {
  BuyCommonDialog::initView();
  // Has to follow the base call, which runs initContent: the button's total is read from
  // quantityLabel_, created there.
  updateButton();
}

// An empty label reads as 0 here, so buy corrects the text before this value is sent.
int BuyPropDialog::quantity() const { return purchase::leadingNumber(quantityLabel_->text()); }

// Widened to 64 bits before multiplying: 999 pieces at 3,000,000 make 2,997,000,000, more than an
// int holds.
int64_t BuyPropDialog::total() const { return int64_t{shownQuantity(quantityLabel_->text())} * price_.unitPrice; }

void BuyPropDialog::initContent() {
  const float f = wideScale();
  const float line = layout_.size.height - FieldLine;
  // In a box 672 wide the field runs from 266 to 406; the minus button ends at its left edge and
  // the plus button starts at its right.
  const float left = layout_.size.width / 2 - FieldSize.width / 2;
  Node* holder = add(container, group(layout_.size)).get();
  add(holder, nineSlice("bg/bg_family_prop_num.png", FieldSize)).anchor(anchors::Left).at(left, line);

  // The box is made f times larger and scaled by 1 / f, so it covers the same area of the dialog;
  // the label inside is scaled by f to cancel that out. Anchoring it on the right keeps that edge
  // in place when fitBox changes the width.
  editBox_ = add(holder, make<engine::EditBox>(Size{FieldSize.width * f, FieldSize.height * f}))
                 .anchor(anchors::Right)
                 .scale(1 / f)
                 .at(left + FieldSize.width, line);
  editBox_->setFontSize(QuantityFontSize * f);
  editBox_->setMaxLength(MaxDigits);
  editBox_->setMode(engine::EditBox::Mode::Numeric);
  editBox_->setDelegate(this);

  // The quantity stands in the field, over the box's own text, which shows only while the player types.
  quantityLabel_ =
      add(editBox_, label("1", QuantityFontSize)).scale(f).at(FieldSize.width * f / 2, FieldSize.height * f / 2);
  Menu* steps = add(holder, menuAtOrigin()).get();
  add(steps, stepButton("icon/family/icon_family_add.png", [this] { onAdd(); }))
      .anchor(anchors::Left)
      .at(left + FieldSize.width, line);
  add(steps, stepButton("icon/family/icon_family_del.png", [this] { onDel(); })).anchor(anchors::Right).at(left, line);
}

void BuyPropDialog::onEnter() {
  BuyCommonDialog::onEnter();
  // The event brings no data: the order is made from the quantity and price this dialog holds when
  // it arrives.
  addEventListener("NTF_CONFIRM_BUY", [this] { confirmBuy(); });
}

void BuyPropDialog::onExit() {
  removeAllEventListeners();
  BuyCommonDialog::onExit();
}

void BuyPropDialog::updateButton() {
  // Both are still null on the first call, from initView. Later calls replace the whole button, as
  // its width depends on the total.
  if (buyMenu_) buyMenu_->removeFromParent();
  if (currencies_) currencies_->removeFromParent();
  buyMenu_ = add(container, menuAtOrigin());
  currencies_ = add(container, group());
  const float width = layout_.size.width;
  const float height = layout_.size.height;
  // The callback can ignore the tab's index, since the only tab left to press is the other
  // currency.
  if (price_.costType != purchase::InCash && ShopModel::getValidCostInfo(item_).size() == 2) {
    // The current currency's tab is the marked one, which cannot be pressed.
    TabStrip tabs(currencies_.get(), {width - 202, height - 91}, TabSize,
                  {config::getPropName(prop::Coins), config::getPropName(prop::Beans)},
                  [this](int) { onBuyTypeChange(); });
    tabs.select(price_.costType == purchase::InCoins ? 0 : 1);
  }
  const char* icon = price_.costType == purchase::InCoins ? "icon/icon_gold_small.png" : "icon/icon_bean_small.png";
  Node* normal = createButtonNode(icon, total());
  Node* pressed = createButtonNode(icon, total());
  place(pressed).cascading().color(palette::Pressed);
  add(buyMenu_, make<MenuItem>(normal, pressed, nullptr, [this] { onBuy(); })).at(width / 2, ButtonLine);
}

Node* BuyPropDialog::createButtonNode(const std::string& icon, int64_t total) {
  Sprite* coin = sprite(icon);
  // Raised to 0 at least, because the cast to unsigned would show a negative total as a huge
  // number.
  Label* amount = label(str_format("%llu", static_cast<unsigned long long>(std::max<int64_t>(total, 0))), 36);
  amount->setTextColor(palette::Figure);
  const float iconWidth = coin ? coin->width() * 0.7f : 0;
  const float content = iconWidth + amount->width() + 10;
  // Leaves 32 on either side of the content, but never goes under the minimum. Content of 230
  // gives 294 and starts at 32; content of 150 gives only 214, is raised to 250 and starts at 50.
  const float width = std::max(content + 64, MinButtonWidth);
  Node* node = group({width, ButtonHeight});
  // The picture is 103 x 75 and stretches in a strip 3 units wide at x 50.
  add(node, nineSlice("button/btn_round_border_2.png", {width / ButtonBackScale, 75}, {50, 0, 3, 75}))
      .scale(ButtonBackScale)
      .centered();
  const float left = (width - content) / 2;
  if (coin) add(node, coin).anchor(anchors::Left).scale(0.7f).at(left, ButtonHeight / 2);
  add(node, amount).anchor(anchors::Left).at(left + iconWidth + 10, ButtonHeight / 2);
  return node;
}

void BuyPropDialog::onBuyTypeChange() {
  playClick();
  // Leaves price_ as it was when there is no other currency. After a switch both the button's
  // total and the price beside the goods are out of date, hence the two updates.
  purchase::switchCurrency(item_, price_);
  updateButton();
  updateMoney();
}

void BuyPropDialog::updateEditBox(const std::string& text) {
  // The label is written first, as updateButton reads the total back from it.
  quantityLabel_->setText(text);
  if (IsNumbers(text)) updateButton();
}

void BuyPropDialog::onAdd() {
  playClick();
  const int q = quantity();
  const int n = item_.batchnum;
  if (q >= n) toast(purchase::tooManyText(n));
  // With a batchnum of 5, 4 becomes 5, while 5 stays at 5 and brings up the message.
  updateEditBox(std::to_string(q < n ? q + 1 : n));
}

void BuyPropDialog::onDel() {
  playClick();
  const int q = quantity();
  updateEditBox(std::to_string(q < 2 ? 1 : q - 1));
}

void BuyPropDialog::fitBox(float width) {
  const float f = wideScale();
  editBox_->setSize({width * f, FieldSize.height * f});
}

void BuyPropDialog::editBoxEditingDidBegin(engine::EditBox* box) {
  // Typing starts from nothing, so leaving the box without typing gives an empty text, which
  // becomes a quantity of 1.
  quantityLabel_->setText("");
  box->setText("");
  fitBox(NarrowField);
}

void BuyPropDialog::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  lastTyped_ = text;
  // This label is never shown; it only measures the text. A text 50 wide makes the box 75 + 25 =
  // 100 wide.
  const float textWidth = label(text, QuantityFontSize)->width();
  fitBox(text.empty() ? NarrowField : 75 + textWidth / 2);
  // The label follows the typing even while hidden, because total reads it.
  quantityLabel_->setText(text);
  quantityLabel_->setVisible(false);
  if (IsNumbers(text)) updateButton();
}

void BuyPropDialog::editBoxEditingDidEnd(engine::EditBox* box) { updateEditBoxInput(box->text()); }

// Ends an edit by putting the checked quantity back into the label. With a batchnum of 20, "35"
// becomes 20 and "0" becomes 1, both with a message. The box's own text is emptied last so that it
// does not show beneath the label.
void BuyPropDialog::updateEditBoxInput(const std::string& text) {
  fitBox(FieldSize.width);
  const purchase::Quantity checked = purchase::checkQuantity(text, item_.batchnum);
  toast(checked.complaint);
  quantityLabel_->setText(std::to_string(checked.value));
  quantityLabel_->setVisible(true);
  updateButton();
  editBox_->setText("");
}

void BuyPropDialog::buy() {
  // Whatever the label holds, only a quantity in range is bought.
  const std::string shown = quantityLabel_->text();
  // Compares the text with its checked form, so "007" is rewritten as "7" while a plain "7" is
  // left alone.
  if (shown != std::to_string(purchase::checkQuantity(shown, item_.batchnum).value)) updateEditBoxInput(shown);
  // A total equal to the limit is still bought at once; only a larger one asks.
  if (price_.costType == purchase::InBeans && total() > config::getMoneyConfirmNum()) {
    return dispatchEvent("NTF_SHOW_BUY_CONFIRM_DIALOG", Value(total()));
  }
  confirmBuy();
}

void BuyPropDialog::confirmBuy() {
  // Reads the label before the dialog is removed, since removal may destroy both.
  send(quantity());
  removeFromParent();
}
