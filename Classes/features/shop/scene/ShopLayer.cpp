/*
 * Runs the shop as one modal layer that slides up into the window, keeps the contents of its four
 * tabs alive, and shows one of them at a time in the banner's content area. initView makes the
 * banner, the header and the balances first, because initContents ends by showing the bean tab in
 * that banner. Tab presses and the "NTF_SHOP_TURNLAYER_INFO" event both end in displayTagContent,
 * which is where tab_ changes. While the layer is entered, events also refresh the balances and
 * rebuild the prop tab.
 */
#include "features/shop/scene/ShopLayer.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/shop/scene/MoneyLayer.h"
#include "features/shop/scene/ShopRows.h"
#include "features/shop/scene/ShopVipLayer.h"
#include "models/session/RemoteModel.h"
#include "models/shop/ShopModel.h"
#include "models/user/UserModel.h"
#include "ui/amounts/MoneyCom.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/payment/Payment.h"
#include "util/platform/PlatformFunction.h"

namespace {

// Height before scaling: the coin and prop lists multiply it by win::scaleFit, so at a scale of
// 0.5 a row is 66 pixels high.
constexpr float RowHeight = 132;
constexpr float SlideSeconds = 0.3f;
constexpr int InShop = 2;
// The member tab shows an icon in place of its label.
const std::vector<TabBanner::Tab> Tabs{{"游戏豆", "游戏豆"}, {"沐禾币", "沐禾币"}, {"会员", "会员"}, {"道具", "道具"}};

// Besides telling the player to come back later, it asks for the shop info again, with the same
// event that init sends.
void toastNotReady() {
  toast("商品正在抓紧准备中，请稍后再来");
  EventWrapper::dispatchEvent("NTF_GET_SHOP_INFO");
}

}  // namespace

bool ShopLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  // The layer is put one window height down before the action starts, so the slide runs from below
  // the window to its place. doBackToScene runs the same way back.
  setPosition({0, -win::height()});
  runAction(act::moveTo(SlideSeconds, {0, 0}));
  if (!app->shopModel->isShopConfigAvailable()) dispatchEvent("NTF_GET_SHOP_INFO");
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-商城-安卓物理返回键-返回-点击");
    doBackToScene();
  });
  return true;
}

// Listeners live from onEnter to onExit, which removes them all; entering again therefore does not
// double them.
void ShopLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_MY_INFO_UPDATE", [this] { updateMoney(); });
  addEventListener("NTF_SHOP_TURNLAYER_INFO", [this](Event* event) { displayTagContent(event->asInt()); });
  addEventListener("NTF_UPDATE_PROPVIP_LAYER", [this] { updatePropLayer(); });
}

void ShopLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void ShopLayer::initView() {
  const float f = win::scaleFit;
  const float width = win::width();
  const float height = win::height();
  // Later steps depend on the banner: the header takes its height from the banner's y, and
  // displayTagContent puts the tabs in its content area.
  banner_.emplace(this, 160, Tabs, [this](int tab) { onTagMenuCall(tab); });
  const float y = banner_->y();

  const float sideHeight = height - 106 * f;
  NineSlice* left = add(this, nineSlice("bg/bg_shop_frame.png")).anchor(anchors::BottomLeft).at(0, 0);
  // The frame keeps its own width, scaled, and stretches only in height. The check covers a
  // picture that gave no node.
  if (left) left->setSize({left->width() * f, sideHeight});
  NineSlice* right = add(this, nineSlice("bg/bg_shop_frame.png")).anchor(anchors::BottomRight).at(width, 0).flippedX();
  if (right) right->setSize({right->width() * f, sideHeight});

  Menu* header = add(this, menuAtOrigin());
  MenuItem* back = add(header, LabelButton::createButtonBack([this] {
                         util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
                         PlatformFunction::reportClickEvent("大厅-商城-返回-点击");
                         doBackToScene();
                       }))
                       .tag(1001)
                       .scale(f)
                       .anchor(0, 0.5f)
                       .at(14 * f, y);
  // It gets no position here: updateMoney places it once the widths of both balances are known.
  help_ = add(header, LabelButton::createClickedGrayButton("guesscards/btn_help.png",
                                                           [] {
                                                             playClick();
                                                             dispatchEvent("NTF_SHOW_SHOPPAYTIPDIALOG");
                                                           }))
              .scale(f)
              .anchor(anchors::Left);
  // The header is laid out from left to right, each part measured from the scaled bounds of the
  // one before, so a part has to be placed before the next one reads it.
  const float dividerX = back->bounds().right() + 20 * win::scaleX;
  add(this, nineSlice("bg/bg_div_line.png", {4, 52})).scale(f).at(dividerX, y);
  Label* beansTitle = add(this, label("游戏豆：", 26))
                          .scale(f)
                          .textColor(palette::Figure)
                          .anchor(anchors::Left)
                          .at(dividerX + 15 * f, y + 15 * f);
  beans_ = add(this, MoneyCom::create(0, 26, palette::Figure, true))
               .anchor(anchors::Left)
               .scale(f)
               .at(beansTitle->bounds().right(), y + 15 * f);
  coinLabel_ = add(this, label("沐禾币：0", 26))
                   .scale(f)
                   .textColor(palette::Figure)
                   .anchor(anchors::Left)
                   .at(dividerX + 15 * f, y - 15 * f);
  updateMoney();
  initContents();
}

// tabLayers_ holds a reference to each tab, so a tab stays alive while it is out of the node tree.
// All the slots are filled before the first one is shown, since displayTagContent uses the slot
// without a null check.
void ShopLayer::initContents() {
  tabLayers_[Beans] = MoneyLayer::create();
  tabLayers_[Coins] = createCoinLayer();
  tabLayers_[Members] = ShopVipLayer::create();
  tabLayers_[Props] = createPropLayer();
  displayTagContent(Beans);
}

void ShopLayer::displayTagContent(int tab) {
  // The number can come from an event, so one outside the enum is ignored before it can index
  // tabLayers_.
  if (tab < Beans || tab > Props) return;
  // Members and props count as one here: if either list is empty, both tabs give the toast. The
  // toast does not stop the switch; the tab still shows with what it holds.
  if ((tab == Members || tab == Props) &&
      (app->shopModel->getShopPropsConfig().empty() || app->shopModel->getShopVipConfig().empty())) {
    toastNotReady();
  }
  banner_->content()->removeAllChildren();
  tab_ = tab;
  banner_->select(tab);
  banner_->content()->addChild(tabLayers_[tab]);
  // The scroll view may be the tab itself or a direct child, as in the coin and prop tabs. The
  // member tab's list sits a level deeper and is not reached here, but that tab rebuilds it on
  // entering.
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(tabLayers_[tab].get())) scroll->scrollToStart();
  for (Node* child : tabLayers_[tab]->children()) {
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(child)) scroll->scrollToStart();
  }
}

// The banner's tab number serves as a Tab value and as an index into tabLayers_, so the order of
// Tabs has to match the enum.
void ShopLayer::onTagMenuCall(int tab) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-商城-%s-点击", banner_->item(tab)->name().c_str()));
  displayTagContent(tab);
}

Node* ShopLayer::createCoinLayer() {
  const float h = RowHeight * win::scaleFit;
  std::vector<Node*> rows;
  // The button captures only the goods number, by value, so it does not depend on the record it
  // was built from. An item with cost 6 reads "¥ 6".
  for (const QVSHOPITEMINFO& item : app->shopModel->getShopCoinConfig()) {
    const auto goods = static_cast<GoodsName>(item.buypropid);
    const shoprows::Row row = shoprows::row(item, h, 0.83f, str_format("¥ %d", item.cost), [goods] {
      playClick();
      Payment::getInstance()->pay(goods);
    });
    if (!item.cuxiao.empty()) {
      add(row.node, label(item.cuxiao, 26))
          .scale(win::scaleFit)
          .textColor(palette::Figure)
          .anchor(anchors::BottomLeft)
          .at(win::width() / 2, 40 * win::scaleY)
          .visible(app->remoteModel->hasFirstChargeChance());
    }
    if (item.style == 1 || item.style == 2) shoprows::markInFavour(row);
    rows.push_back(row.node);
  }
  // The holder keeps the list one level under the tab, where displayTagContent looks for a scroll
  // view to rewind.
  Node* holder = group({win::width(), shoprows::visibleHeight()});
  add(holder, shoprows::list(rows, h, shoprows::visibleHeight())).at(0, 0);
  return holder;
}

Node* ShopLayer::createPropLayer() {
  const float f = win::scaleFit;
  const float h = RowHeight * f;
  std::vector<Node*> rows;
  for (const QVSHOPITEMINFO& item : app->shopModel->getShopPropsConfig()) {
    const QVCOSTINFO price = ShopModel::getDefaultCostInfo(item);
    const std::string id = item.id;
    // Only the id is captured. The item is looked up again at the press, so the dialog gets the
    // record the model holds then, not the one the row was built from.
    const auto open = [id] {
      playClick();
      const QVSHOPITEMINFO current = app->shopModel->getShopItemInfoByItemId(id);
      // The request is a local passed by address, so a listener can read it only during the
      // dispatch and has to copy what it keeps.
      const BuyRequest request{current, InShop, ShopModel::getDefaultBuyType(current)};
      dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
    };
    const shoprows::Row row =
        shoprows::row(item, h, 0.83f, str_format("%d%s", price.cost, config::getPropName(price.id).c_str()), open);
    if (!item.cuxiao.empty()) {
      // The promotion ends at `edge` unless the description would run into it. With a window 1280
      // wide and scales of 1, the edge is 720; a promotion 100 wide takes 620 to 720, but after a
      // description ending at 640 it starts at 660 instead.
      const float edge = win::width() / 2 + 80 * win::scaleX;
      Label* promotion = add(row.node, label(item.cuxiao, 26)).scale(f).textColor(palette::Figure);
      const Rect description = row.description->bounds();
      if (description.right() >= edge - promotion->bounds().size.width) {
        place(promotion).anchor(anchors::BottomLeft).at(description.right() + 20 * f, description.bottom());
      } else {
        place(promotion).anchor(anchors::BottomRight).at(edge, description.bottom());
      }
    }
    if (item.style == 1 || item.style == 2) {
      // The picture is a child of the button, so its place is in the button's own unscaled units.
      const Size button = row.button->size();
      add(row.button, sprite(item.style == 1 ? "icon/shop/shopsale.png" : "icon/shop/shophot2.png"))
          .scale(0.65f)
          .at(button.width - 30, button.height / 2 + 3);
      shoprows::markInFavour(row);
    }
    rows.push_back(row.node);
  }
  Node* holder = group({win::width(), shoprows::visibleHeight()});
  add(holder, shoprows::list(rows, h, shoprows::visibleHeight())).at(0, 0);
  return holder;
}

void ShopLayer::updateMoney() {
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  beans_->updateMoney(me.money);
  coinLabel_->setText(str_format("沐禾币：%llu", static_cast<unsigned long long>(me.coin)));
  // The help button stands right of the wider balance and midway between the two lines: with right
  // ends at 400 and 380 and scaleX 1, it goes to x 410.
  const float right = std::max(beans_->bounds().right(), coinLabel_->bounds().right());
  const float y = (beans_->position().y + coinLabel_->position().y) / 2;
  help_->setPosition({right + 10 * win::scaleX, y});
}

// On another tab only the stored layer is swapped, and the new list appears at the next switch. On
// the prop tab it is shown at once, from the top.
void ShopLayer::updatePropLayer() {
  if (tab_ == Props) banner_->content()->removeAllChildren();
  tabLayers_[Props] = createPropLayer();
  if (tab_ == Props) displayTagContent(Props);
}

void ShopLayer::doBackToScene() { leave(act::moveTo(SlideSeconds, {0, -win::height()})); }
