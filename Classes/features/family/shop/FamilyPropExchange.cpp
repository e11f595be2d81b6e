#include "features/family/shop/FamilyPropExchange.h"

#include <algorithm>

#include "app/Application.h"
#include "features/family/logic/FamilyFigures.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/InputChecks.h"

namespace {

constexpr Size BoxSize{672, 412};
constexpr float ButtonScale = 0.93333334f;
constexpr float FieldWidth = 140;
constexpr float BoxWidth = FieldWidth - 5 - 8;

}  // namespace

bool FamilyPropExchange::init() {
  if (!ModalLayer::init()) return false;
  const float scale = win::scaleFit * win::scaleExtra;
  container_ = add(this, group(BoxSize)).anchor(anchors::Center).at(win::center()).scale(scale);
  framing::panel(container_);
  framing::title(container_, "兑换", 50);
  initView();
  framing::cross(container_, [this] {
    playClick();
    removeFromParent();
  })->setZ(4);
  return true;
}

void FamilyPropExchange::initView() {
  const float s = win::scaleFit * win::scaleExtra;
  const float w = BoxSize.width;
  const float h = BoxSize.height;
  Node* root = add(container_, group(BoxSize)).anchor(anchors::Center).centered().z(4);
  const float fieldY = h - 270;
  NineSlice* field =
      add(root, nineSlice("bg/bg_family_prop_num.png", {140, 48})).anchor(anchors::Left).at(w / 2 - 110, fieldY);
  const float fieldRight = field->position().x + field->width();
  // The box lies over the field between the two buttons, and holds the count while nothing is typed.
  box_ = add(root, make<engine::EditBox>(Size(BoxWidth * s, 48 * s)))
             .scale(1 / s)
             .anchor(anchors::Right)
             .at(fieldRight - 8, fieldY - 1);
  box_->setFontSize(30 * s);
  box_->setMaxLength(2);
  box_->setMode(engine::EditBox::Mode::Numeric);
  box_->setDelegate(this);
  count_ = add(box_, label("1", 30)).align(Align::Center).scale(s);
  resizeBox(BoxWidth);
  const auto option = [this](Tag tag, Size size) {
    Node* normal = getMenuItemSprite(tag, size);
    Node* pressed = getMenuItemSprite(tag, size);
    pressed->setColor(palette::Pressed);
    return menuItem(normal, pressed, [this, tag] { onMenuCall(tag); });
  };
  add(root, option(Minus, {46, 48})).anchor(anchors::Right).at(field->position().x + 5, fieldY - 2);
  MenuItem* plus = add(root, option(Plus, {46, 48})).anchor(anchors::Left).at(fieldRight - 8, fieldY - 2);
  add(root, option(Most, {86, 48})).anchor(anchors::Left).at(plus->position().x + plus->width() + 10, fieldY - 2);

  const float panelY = h - 158;
  NineSlice* panel =
      add(container_, nineSlice("bg/bg_buy_resign.png", {600, 134})).anchor(anchors::Left).at(10, panelY);
  if (panel) panel->setInsets({5, panel->height() / 2, 1, 1});
  add(container_, nineSlice("bg/bg_0d8473.png", {190, 134})).anchor(anchors::Right).at(w - 12, panelY);
  add(container_, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(item_.iconid)))).at(100, panelY);
  Label* name = add(container_, label(item_.productname, 34)).anchor(anchors::Left).at(180, h - 130);
  if (item_.productdesc.empty()) {
    place(name).at(180, panelY);
  } else {
    add(container_, label(item_.productdesc, 28)).wrap(280).color(palette::Mint).anchor(anchors::Left).at(180, h - 178);
  }
  add(container_, label(str_format("%d\n铜板", item_.price), 36))
      .align(Align::Center)
      .color(palette::Figure)
      .at(w - 100, panelY);
  updateButton();
}

Node* FamilyPropExchange::getMenuItemSprite(Tag kind, Size size) {
  NineSlice* back = nineSlice("button/btn_family_option.png", size);
  const Vec2 middle{size.width / 2, size.height / 2 + 3};
  if (kind == Most) {
    add(back, label("最大", 30)).at(middle);
  } else {
    add(back, sprite(kind == Minus ? "icon/family/icon_family_del.png" : "icon/family/icon_family_add.png")).at(middle);
  }
  return back;
}

void FamilyPropExchange::updateButton() {
  if (exchangeButton_) exchangeButton_->removeFromParent();
  const std::string text = count_->text();
  const int64_t count = IsNumbers(text) ? familyfigures::leadingNumber(text) : 1;
  // In 64 bits: a large stock at a high price passes what 32 bits hold.
  const uint64_t total =
      static_cast<uint64_t>(std::max<int64_t>(count, 0)) * static_cast<uint64_t>(std::max(item_.price, 0));
  Node* pressed = createButtonNode(total);
  pressed->setColor(palette::Pressed);
  exchangeButton_ = add(container_, menuItem(createButtonNode(total), pressed, [this] { onMenuCall(Exchange); }))
                        .tag(Exchange)
                        .at(BoxSize.width / 2, 65);
}

Node* FamilyPropExchange::createButtonNode(uint64_t total) {
  Node* node = place(group({0, 70})).cascading();
  NineSlice* back = add(node, nineSlice("button/btn_round_border_2.png", {}, {50, 0, 3, 75}))
                        .anchor(anchors::BottomLeft)
                        .at(0, 0)
                        .scale(ButtonScale);
  Sprite* coin = add(node, sprite("icon/family/icon_family_copper.png")).anchor(anchors::Left);
  Label* figure = add(node, label(str_format("%llu", static_cast<unsigned long long>(total)), 36))
                      .color(palette::Figure)
                      .anchor(anchors::Left);
  const float coinWidth = coin ? coin->width() * coin->scaleX() : 0;
  const float b = coinWidth + figure->width() + 10;
  const float width = std::max(b + 64, 250.0f);
  node->setSize({width, 70});
  if (back) back->setSize({width / ButtonScale, 75});
  const float x = width / 2 - b / 2;
  place(coin).at(x, 35);
  place(figure).at(x + coinWidth + 10, 38);
  return node;
}

void FamilyPropExchange::onMenuCall(Tag tag) {
  playClick();
  const int n = static_cast<int>(familyfigures::leadingNumber(count_->text()));
  switch (tag) {
    case Plus: return updateEditBox(std::to_string(familyfigures::countAfterPlus(n, item_.leftnum)), true);
    case Minus: return updateEditBox(std::to_string(familyfigures::countAfterMinus(n)), true);
    case Most: return updateEditBox(std::to_string(item_.leftnum), true);
    case Exchange: return exchange();
  }
}

void FamilyPropExchange::exchange() {
  const std::string text = count_->text();
  if (!IsNumbers(text)) return toast("请输入纯数字");
  const int64_t count = familyfigures::leadingNumber(text);
  const int64_t cost = count * int64_t{item_.price};
  if (count <= item_.leftnum && app->familyModel->getMyFamilyCopper() < cost) {
    dispatchEvent("NTF_FAMILY_COPPER_NOT_ENOUGH");
    return removeFromParent();
  }
  if (count != 0 && count <= item_.leftnum) {
    dispatchEvent("EVT_FAMILY_SHOP_EXCHANGE", ValueMap{{"goods", item_.productid}, {"num", static_cast<int>(count)}});
    return removeFromParent();
  }
  toast("输入的数字不在范围内");
}

void FamilyPropExchange::resizeBox(float width) {
  const float s = win::scaleFit * win::scaleExtra;
  box_->setSize({width * s, 48 * s});
  // At the middle of the field, whatever the box's width.
  count_->setPosition({box_->width() - (FieldWidth / 2 - 8) * s, box_->height() / 2 + s});
}

// From a button the count goes to the label; while typing it stays in the box, and the total follows it.
void FamilyPropExchange::updateEditBox(const std::string& text, bool fromButton) {
  if (fromButton) {
    count_->setText(text);
    if (IsNumbers(text)) updateButton();
    return;
  }
  if (text.empty()) {
    box_->setText("");
    return resizeBox(80);
  }
  box_->setText(text);
  if (IsNumbers(text)) {
    count_->setText(text);
    updateButton();
  }
  resizeBox(75 + label(text, 30)->width() / 2);
}

void FamilyPropExchange::editBoxEditingDidBegin(engine::EditBox*) {
  count_->setText("");
  resizeBox(70);
  box_->setText("");
  updateEditBox("", false);
}

void FamilyPropExchange::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  count_->setVisible(false);
  updateEditBox(text, false);
}

void FamilyPropExchange::editBoxReturn(engine::EditBox* box) { updateEditBoxInput(box->text()); }

// The end of typing settles the count: 1 to the stock.
void FamilyPropExchange::editBoxEditingDidEnd(engine::EditBox* box) { updateEditBoxInput(box->text()); }

void FamilyPropExchange::updateEditBoxInput(const std::string& text) {
  resizeBox(BoxWidth);
  if (text.empty()) {
    box_->setText("");
    count_->setText("1");
  } else if (familyfigures::leadingNumber(text) > 0 && IsNumbers(text)) {
    count_->setText(text);
  } else {
    toast("请输入1~99范围内的数字");
    count_->setText("1");
  }
  count_->setVisible(true);
  const std::string settled = count_->text();
  if (IsNumbers(settled)) {
    count_->setText(std::to_string(std::min<int64_t>(item_.leftnum, familyfigures::leadingNumber(settled))));
  }
  updateButton();
  box_->setText("");
}

void FamilyPropExchange::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, container_);
}
