/*
 * Shows the bean goods as rows in a vertical scroll and follows the loading and exchanging of them
 * through events. init builds only the empty frame; onEnter registers the listeners and then
 * schedules the request for the list. When the list arrives, its mode decides between a first
 * build from the top and a rebuild that keeps the scroll position. Rows refer to goods_ by index,
 * and a pressed button sends the chosen good out for confirmation.
 */
#include "features/exchange/MoneyExchangeLayer.h"

#include "app/Application.h"
#include "features/exchange/ExchangeTexts.h"
#include "models/shop/ExchangeModel.h"
#include "models/shop/ShopModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "web/ImageLoader.h"

namespace {

constexpr float RowHeight = 132;

void showWaiting() { WaitingLayer::sharedInstance()->show(); }
void hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

}  // namespace

bool MoneyExchangeLayer::init() {
  const float f = win::scaleFit;
  // Kept apart from container_ so that the notice for an empty list stays still and above the
  // scroll. Clearing the rows does not clear it.
  messages_ = add(this, make<Layer>()).z(4);
  container_ = place(make<Layer>()).anchor(0, 0);
  scroll_ = add(this, make<engine::ScrollView>(Size{win::width(), win::height() - 130 * f},
                                               engine::ScrollView::Direction::Vertical, container_.get()))
                .anchor(0, 0)
                .at(0, 0);
  const float sideHeight = win::height() - 106 * f;
  NineSlice* left = add(this, nineSlice("bg/bg_shop_frame.png")).anchor(anchors::BottomLeft).at(0, 0);
  // Only the width is scaled here, since sideHeight is already in screen units.
  if (left) left->setSize({left->width() * f, sideHeight});
  NineSlice* right = add(this, nineSlice("bg/bg_shop_frame.png")).anchor(anchors::BottomRight).flippedX();
  if (right) {
    right->setSize({right->width() * f, sideHeight});
    right->setPosition({win::width(), 0});
  }
  rowHeight_ = RowHeight * f;
  return true;
}

void MoneyExchangeLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_MONEY_EXCHANGE_CONFIG_BEGIN", showWaiting);
  addEventListener("NTF_MONEY_EXCHANGE_CONFIG_FINISH", [this](Event* event) { onConfigLoaded(event->asInt()); });
  addEventListener("NTF_MONEY_EXCHANGE_CONFIG_FAILED", [](Event* event) {
    hideWaiting();
    toast(event->value().asString());
  });
  addEventListener("NTF_MONEY_EXCHANGE_BEGIN", showWaiting);
  // Success only hides the waiting layer. The rows are redrawn when a configuration event arrives.
  addEventListener("NTF_MONEY_EXCHANGE_FINISH", hideWaiting);
  addEventListener("NTF_MONEY_EXCHANGE_FAILED", [this](Event* event) {
    hideWaiting();
    // Redraws from the model's present list, keeping the scroll position, before the message is
    // shown.
    updateView();
    toast(event->value().asString());
  });
  // The zero delay leaves the request to the scheduler, so it goes out after onEnter has returned.
  scheduleOnce(&MoneyExchangeLayer::delayToShowTableLayer, 0);
}

void MoneyExchangeLayer::onExit() {
  leftBefore_ = true;
  removeAllEventListeners();
  Layer::onExit();
}

void MoneyExchangeLayer::delayToShowTableLayer() {
  dispatchEvent(leftBefore_ ? "EVT_REF_MONEY_EXCHANGE_CONFIG" : "EVT_MONEY_EXCHANGE_CONFIG");
}

void MoneyExchangeLayer::onConfigLoaded(int mode) {
  // Any mode but FirstLoad redraws in place and leaves the waiting layer alone. FirstLoad hides it
  // and starts at the top.
  if (mode != FirstLoad) return updateView();
  hideWaiting();
  container_->removeAllChildren();
  createTabSecretContent();
}

// Adds rows without removing old ones, so both callers empty container_ first; otherwise the rows
// would pile up. It does clear the notice itself, which lets goods replace an earlier empty list.
void MoneyExchangeLayer::createTabSecretContent() {
  const float f = win::scaleFit;
  goods_ = app->exchangeModel->getMoneyExchangeCfg();
  messages_->removeAllChildren();
  if (goods_.empty()) {
    add(messages_, label("没有可兑换的商品", 29)).scale(f).at(win::width() / 2, win::height() / 2 - 65 * f);
    return;
  }
  const int count = static_cast<int>(goods_.size());
  for (int k = 0; k < count; ++k) {
    // y grows upwards, so the first good gets the highest place. With 4 goods and a row height of
    // 132, row 0 stands at 396, row 3 at 0, and the content is 528 high.
    add(container_, createMoneyExchangeLayerItem(goods_[static_cast<size_t>(k)], k))
        .at(0, static_cast<float>(count - 1 - k) * rowHeight_);
  }
  scroll_->setSize({win::width(), win::height() - 130 * f});
  container_->setSize({win::width(), static_cast<float>(count) * rowHeight_});
  scroll_->setOffset(scroll_->minOffset());
}

void MoneyExchangeLayer::updateView() {
  // Saved first because createTabSecretContent ends by moving the scroll to its minimum offset.
  const Vec2 offset = scroll_->offset();
  container_->removeAllChildren();
  createTabSecretContent();
  scroll_->setOffset(offset);
}

Node* MoneyExchangeLayer::createMoneyExchangeLayerItem(const EXCHANGECONFIG& goods, int index) {
  const float f = win::scaleFit;
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float width = win::width();
  Node* row = group({width, rowHeight_});
  NineSlice* frame = nineSlice("bg/bg_shop_dou.png");
  if (frame) {
    frame->setInsets({300, 0, 2, frame->height()});
    // The same margin is left on both sides. At scale 1 and a width of 1000, the frame starts at
    // 16, is 968 wide and ends at 984.
    frame->setSize({width - 2 * (20 * f - 4), rowHeight_});
  }
  add(row, frame).anchor(anchors::BottomLeft).at(20 * f - 4, 0);

  Node* holder = add(row, group()).scale(f).at(110 * f, 60 * f + 20 * sy);
  if (goods.icontype != 0) {
    ImageLoader::getInstance()->loadImage(holder, goods.iconurl, {0.5f, 0.5f}, "icon/icon_exchange.png");
  } else {
    add(holder, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(goods.iconid))));
  }
  const auto text = [&](const std::string& words, float size, Color color, float x, float y) {
    add(row, label(words, size)).scale(f).textColor(color).anchor(anchors::BottomLeft).at(x, y);
  };
  text(goods.goodsname, 26, palette::Figure, 220 * sx, 80 * sy);
  text(goods.goodsdesc, 24, colors::White, 220 * sx, 40 * sy);
  // captioned gives an empty string for an unlisted cost type, so no caption stands without a
  // price.
  text(exchange::captioned("价格：", goods.costtype, goods.costamount), 24, colors::White, width / 2 - 60 * sx,
       80 * sy);
  text(exchange::stockOf(goods.unlimited, goods.countleft), 24, colors::White, width / 2 - 60 * sx, 40 * sy);

  // The same test as in stockOf, so the button and the stock text agree. An unlimited good stays
  // on sale even with a countleft of 0.
  const bool soldOut = !goods.unlimited && goods.countleft <= 0;
  // Each row has its own menu, tied to scroll_ and placed at the row's origin, so the button's
  // position is relative to the row.
  Menu* menu = add(row, ScrollViewMenu::create(scroll_.get())).at(0, 0);
  MenuItem* button =
      add(menu, LabelButton::createDisabledButton(LabelButtonStyle::Green, soldOut ? "已兑完" : "立即兑换", 250,
                                                  [this, index] { menuCallBack(index); }))
          .tag(index)
          .scale(0.9f * f)
          .at(width - 20 * sx - 125 * f, 55 * sy);
  button->setEnabled(!soldOut);
  return row;
}

// Every good asks before it spends, as a ticket good does; the balance is the server's to check.
void MoneyExchangeLayer::menuCallBack(int index) {
  playClick();
  if (index < 0 || index >= std::ssize(goods_)) return;
  // A copy, so that the pointer holds even if a listener rebuilds goods_ during the dispatch. It
  // ends with this call, so a listener that needs the good later must copy it.
  const EXCHANGECONFIG goods = goods_[static_cast<size_t>(index)];
  dispatchEvent("NTF_MONEY_EXCHANGE_COMFIRM", &goods);
}
