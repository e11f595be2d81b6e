#include "features/family/shop/FamilyShopLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "config/DisplayText.h"
#include "features/family/FamilyRequests.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

using enum FamilyOperation;

namespace {

// The panel holds its title above the grid of cards.
constexpr Size RootSize{875, 590};
constexpr Size ContainerSize{875, 590};
constexpr Size CardSize{250, 183};
constexpr float NameWidth = 122;  // From the picture to the card's right edge.
constexpr Size GridSize{810, 380};
constexpr float CopperWidth = 134;
constexpr float TouchSlop = 10;

const char* const CopperPicture = "icon/family/icon_family_copper.png";

int myFamilyLevel() { return app->familyModel->getMyFamily().familylevel; }

std::string propPicture(int iconId) { return str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(iconId)); }

}  // namespace

// A card

FamilyShopItem* FamilyShopItem::create(const QVFAMILYSHOPITEM& item) {
  auto* card = make<FamilyShopItem>(item);
  card->init();
  return card;
}

void FamilyShopItem::init() {
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
  background_ = add(this, nineSlice("bg/bg_family_shop_item.png", CardSize, {54.5f, 51.5f, 3, 3}));
  setSize(CardSize);
  place(background_).centered();
  add(this, nineSlice("bg/bg_family_copper.png", {228, 43})).anchor(anchors::Bottom).at(125, 15);
  add(this, nineSlice("bg/bg_family_prop.png", {95, 95})).at(67, 118);
  add(this, sprite(propPicture(item_.iconid))).scale(0.6f).at(67, 118);
  // The name keeps to one line beside the picture, smaller when it is long.
  Label* name = add(this, label(item_.productname, 24)).color(palette::Figure).anchor(anchors::TopLeft).at(115, 160);
  if (name->width() > NameWidth) name->setScale(NameWidth / name->width());
  add(this, label(str_format("库存：%d", item_.leftnum), 22)).anchor(anchors::Left).at(115, 86);
  // A locked card's cover bears the level where the price would show.
  available_ = myFamilyLevel() >= item_.minfamilylevel;
  Sprite* coin = add(this, sprite(CopperPicture)).anchor(anchors::Left).visible(available_);
  Label* price = add(this, label(str_format("%d", item_.price), 24))
                     .color(palette::Figure)
                     .anchor(anchors::Left)
                     .visible(available_);
  const float coinWidth = coin ? coin->width() : 0;
  const float x = (CardSize.width - (coinWidth + price->width())) / 2;
  place(coin).at(x, 37);
  place(price).at(x + coinWidth + 3, 37);
  if (!available_ || item_.leftnum < 1) addCover(available_);
}

void FamilyShopItem::addCover(bool soldOut) {
  NineSlice* cover = add(this, nineSlice("bg/bg_family_lock.png", {246, 176}, {53.5f, 53.5f, 3, 3})).at(125, 94.5f);
  const float middle = cover->width() / 2;
  if (soldOut) {
    add(cover, sprite("bg/bg_exchange_text.png")).at(middle, 116);
    add(cover, sprite("txt/txt_early.png")).at(middle, 60);
    return;
  }
  // On the prop's picture, clear of the name and the stock.
  const Vec2 corner = cover->position() - Vec2(cover->width() / 2, cover->height() / 2);
  add(cover, sprite("icon/family/icon_family_lock.png")).at(Vec2(67, 118) - corner);
  add(cover, label(str_format("%d级家族解锁", item_.minfamilylevel), 26)).color({0, 255, 216}).at(middle, 35);
}

bool FamilyShopItem::onTouchBegan(const Touch& touch) {
  if (isSoldOut() || moved_ || !isVisible()) return false;
  pressed_ = false;
  began_ = touch.location;
  if (background_->contains(touch.location) && (!area_ || area_->contains(touch.location))) {
    background_->setColor(palette::Pressed);
    pressed_ = true;
  }
  return true;
}

void FamilyShopItem::onTouchMoved(const Touch& touch) {
  const Vec2 distance = touch.location - began_;
  const float slop = TouchSlop * win::scaleFit;
  if (distance.x * distance.x > slop * slop || distance.y * distance.y > slop * slop) moved_ = true;
  pressed_ = pressed_ && !moved_;
}

void FamilyShopItem::onTouchEnded(const Touch&) {
  background_->setColor(colors::White);
  if (pressed_) {
    playClick();
    if (available_) {
      dispatchEvent("NTF_FAMILY_SHOP_BUY", &item_);
    } else {
      toast(str_format("您当前在%d级家族，无法兑换该道具", myFamilyLevel()));
    }
  }
  pressed_ = false;
  moved_ = false;
}

// The shop

bool FamilyShopLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initData();
  initView();
  return true;
}

void FamilyShopLayer::initData() { items_ = app->familyModel->sortExhcangeConfig(); }

void FamilyShopLayer::initView() {
  root_ = add(this, group(RootSize))
              .anchor(anchors::Center)
              .at(win::center())
              .scale(framing::fitScale(RootSize, win::scaleFit * win::scaleExtra));
  const Size c = ContainerSize;
  container_ = add(root_, group(c)).anchor(anchors::Center).centered();
  framing::panel(container_);
  framing::title(container_, "家族商城");
  add(container_, nineSlice("bg/bg_black.png", {829, 390})).opacity(88).anchor(anchors::Bottom).at(c.width / 2, 95);
  pageNode_ = add(container_, group(c)).anchor(anchors::Center).centered();
  copper_ =
      add(container_, nineSlice("bg/bg_family_label_copper.png", {}, {21, 0, 4, 33})).anchor(anchors::Left).at(43, 60);
  if (copper_) copper_->setSize({CopperWidth, copper_->height()});
  updateCopper();
  add(root_, label("道具可以用铜板来兑换，没有铜板的快去兑换吧", 20))
      .color(palette::Figure)
      .at(RootSize.width / 2, items_.size() < 7 ? 60 : 50);
  framing::cross(container_, [this](MenuItem* sender) { onClose(sender); });
  MenuItem* exchange = menuItem(createExchangeCopper(false), createExchangeCopper(true), [] {
    playClick();
    familyrequests::send(CopperRates);
  });
  add(container_, exchange).at(762, 60);
  updateShopItem();
}

Node* FamilyShopLayer::createExchangeCopper(bool grey) {
  Node* node = place(group()).cascading();
  NineSlice* back = nineSlice("bg/bg_family_exchange.png");
  if (back) back->setSize({145, back->height()});
  node->setSize(back ? back->size() : Size());
  add(node, back).centered();
  add(node, sprite("txt/txt_exchange_copper.png")).centered();
  if (grey) node->setColor(palette::Pressed);
  return node;
}

void FamilyShopLayer::updateShopItem() {
  pageNode_->removeAllChildren();
  cards_.clear();
  for (const QVFAMILYSHOPITEM& item : items_) cards_.emplace_back(FamilyShopItem::create(item));
  Node* window = add(pageNode_, group(GridSize)).anchor(anchors::BottomLeft).at(32.5f, 95);
  for (const RefPtr<FamilyShopItem>& card : cards_) card->setVisibleArea(window);
  PageScrollView* grid = PageScrollView::create(this, GridSize);
  grid->setRowsAndColumns(2, 3);
  grid->setPageIntervalWidth(40);
  grid->setPageMarkPosHeight(-20);
  add(pageNode_, grid).anchor(anchors::BottomLeft).at(32.5f, 95);
  grid->loadPageNode();
}

PageScrollViewCell* FamilyShopLayer::pageCellAtIndex(PageScrollView*, int index) {
  return index >= 0 && index < std::ssize(cards_) ? cards_[index].get() : nullptr;
}

void FamilyShopLayer::updateCopper() {
  if (!copper_) return;
  copper_->removeAllChildren();
  Label* amount = label(config::getCalculateMoney(std::max(app->familyModel->getMyFamilyCopper(), 0)), 26);
  amount->setColor(palette::Figure);
  Sprite* coin = sprite(CopperPicture);
  const float coinWidth = coin ? coin->width() : 0;
  copper_->setSize({std::max(amount->width() + coinWidth + 2, CopperWidth), copper_->height()});
  place(copper_).anchor(anchors::Left).at(43, 60);
  const float middle = copper_->height() / 2;
  add(copper_, coin).anchor(anchors::Left).at(0, middle);
  add(copper_, amount).at(coinWidth + (copper_->width() - coinWidth) / 2, middle);
}

void FamilyShopLayer::onClose(MenuItem*) {
  playClick();
  removeFromParent();
}

void FamilyShopLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, root_);
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) {
    if (code == BuyProp) {
      initData();
      updateShopItem();
      updateCopper();
    } else if (code == ExchangeForCopper) {
      updateCopper();
    } else if (code == Refresh) {
      removeFromParent();
    }
  });
  addEventListener("NTF_FAMILY_SHOP_CLOSE", [this] { onClose(nullptr); });
}

void FamilyShopLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}
