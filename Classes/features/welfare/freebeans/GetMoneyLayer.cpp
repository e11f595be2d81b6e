/*
 * Lists the free-bean rows in a table and puts a membership banner above them for players without
 * a full membership. The rows come from freebeans::shownRows and are read again before each
 * reload, so the cells follow the current offers. Events drive the rest: the start of a request
 * shows the waiting screen, its end hides it and refreshes. A change of offers reloads the table
 * in place, while new member data rebuilds banner and table, because the room left for the table
 * depends on the banner.
 */
#include "features/welfare/freebeans/GetMoneyLayer.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "features/welfare/freebeans/GetMoneySprite.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "records/Shop.h"
#include "util/MusicUtil.h"
#include "web/ImageLoader.h"

namespace {

// A trial member still gets the banner, like a player of level 0.
constexpr int TrialMember = 3;
constexpr int FromFreeBeans = 4;

float fit() { return win::scaleFit; }

}  // namespace

GetMoneyLayer* GetMoneyLayer::create() {
  auto* layer = make<GetMoneyLayer>();
  return layer->init() ? layer : nullptr;
}

bool GetMoneyLayer::init() {
  // Set before initView, because the table asks for the row size and new cells are built with it.
  rowSize_ = {win::width(), 135 * win::scaleY};
  setSize({win::width(), win::height() - 120 * fit()});
  initView();
  return true;
}

void GetMoneyLayer::initView() {
  content_ = add(this, group({win::width(), win::height() - 120 * fit()})).anchor(anchors::BottomLeft).at(0, 0);
  initTable();
  updateData();
}

void GetMoneyLayer::initTable() {
  // With a window height of 1280 and a scale of 1, the table is 1150 high, or 1050 under the
  // banner. As it starts at y = 10, its top lies at 1160 or 1060, which leaves 100 units for the
  // banner.
  float height = win::height() - 120 * fit() - 10 * fit();
  if (app->memberModel->getMyMemberLevel() == 0 || app->memberModel->getMyMemberType() == TrialMember) {
    banner_ = add(this, createBuyHot()).anchor(anchors::Top).at(win::width() / 2, win::height() - 120 * fit());
    height = win::height() - 220 * fit() - 10 * fit();
  }
  table_ = add(content_.get(), make<engine::TableView>(this, Size{win::width(), height})).at(0, 10 * fit());
  table_->setDelegate(this);
}

void GetMoneyLayer::updateData() {
  initData();
  table_->reloadData();
}

void GetMoneyLayer::updateView() {
  // The banner is a child of this layer and not of content_, so clearing content_ would leave it
  // behind. The old table goes with content_, and initTable makes a new one before updateData uses
  // it.
  if (banner_) banner_->removeFromParent();
  banner_ = nullptr;
  content_->removeAllChildren();
  table_ = nullptr;
  initTable();
  updateData();
}

void GetMoneyLayer::onUpdateView() {
  screens::hideWaiting();
  // The offset is taken before the reload and put back after it, so that the list stays where the
  // player had scrolled.
  const Vec2 offset = table_->offset();
  updateData();
  table_->setOffset(offset);
}

Node* GetMoneyLayer::createBuyHot() {
  Sprite* back = sprite("bg/bg_buy_hot.jpg");
  // If the picture can't be had, the banner has no size and its button is left out.
  const Size size = back ? Size{back->width() * win::scaleX, back->height() * fit()} : Size{};
  Node* banner = group(size);
  if (back) add(banner, back).scale(win::scaleX, fit()).centered();
  if (back) {
    add(banner, sprite("button/btn_buy_hot.png")).scale(fit()).at((back->width() - 125) * win::scaleX, size.height / 2);
  }
  Node* holder = add(banner, group()).scale(fit()).at(390 * win::scaleX, size.height / 2).get();
  ImageLoader::getInstance()->loadImage(holder, app->shopModel->getImageUrl(), {0.5F, 0.5F}, "txt/txt_buy_hot.png");
  // One menu item as large as the banner makes all of it pressable, with a dark overlay of opacity
  // 76 out of 255 while it is held.
  Menu* menu = add(banner, menuAtOrigin()).z(1);
  NineSlice* pressed = nineSlice("bg/bg_000000.png", size);
  if (pressed) pressed->setOpacity(76);
  add(menu, menuItem(group(size), pressed, [this] { onMenuBuyHot(); })).at(size.width / 2, size.height / 2);
  return banner;
}

void GetMoneyLayer::onMenuBuyHot() {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  const BuyRequest request{app->shopModel->getShopVipMonthInfo(), FromFreeBeans, 0};
  dispatchEvent("EVT_SHOW_BUY_VIPFIRST_DIALOG", &request);
}

engine::TableViewCell* GetMoneyLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const GetMoneyInfo& row = rows_.at(static_cast<size_t>(index));
  // A recycled cell is filled anew and keeps its size, which is right because rowSize_ is set once
  // and is the same for all rows.
  if (auto* cell = table->dequeueCell<GetMoneyViewCell>()) {
    cell->updateCellView(index, row);
    return cell;
  }
  return GetMoneyViewCell::create(index, rowSize_, row);
}

// Listeners are added on each enter and removed in onExit, so the pair must stay balanced or
// events would be handled twice.
void GetMoneyLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_RENOVE_FREEMONEY_DIALOG", [this] { removeFromParent(); });
  for (const char* refresh :
       {"NTF_SIGN_FINISH", "NTF_GET_SHARE_MONEY_INFO_FINISH", "NTF_GET_CHARGE_MONEY_INFO_FINISH"}) {
    addEventListener(refresh, [this] { onUpdateView(); });
  }
  for (const char* begin : {"NTF_GET_SHARE_MONEY_INFO_BEGIN", "NTF_GET_CHARGE_MONEY_INFO_BEGIN",
                            "EVT_GET_MEMBER_EXPERIENCE_BEGAN", "EVT_GET_MEMBER_INFO_BEGIN"}) {
    addEventListener(begin, [] { screens::showWaiting(); });
  }
  for (const char* failed : {"NTF_GET_SHARE_MONEY_INFO_FAILED", "NTF_GET_CHARGE_MONEY_INFO_FAILED"}) {
    addEventListener(failed, [](Event* event) {
      screens::hideWaiting();
      toast(event->value()["message"].asString());
    });
  }
  addEventListener("EVT_GET_MEMBER_EXPERIENCE_FINISH", [this](Event* event) {
    screens::hideWaiting();
    // A result other than 0 ends the waiting but neither refreshes the list nor shows the award.
    if (event->asInt() != 0) return;
    onUpdateView();
    dispatchEvent("EVT_SHOW_AWARD_ACTION", std::string("领取成功"));
  });
  addEventListener("EVT_GET_MEMBER_INFO_FINISH", [this] {
    screens::hideWaiting();
    // Membership may have changed, and with it the need for the banner, so a plain reload is not
    // enough.
    updateView();
  });
  addEventListener("EVT_GET_MEMBER_INFO_FAILURE", [] { screens::hideWaiting(); });
}

void GetMoneyLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}
