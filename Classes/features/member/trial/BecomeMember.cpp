/*
 * Builds two prompts for a trial member: a box that offers the monthly membership, and a tip that
 * fades in over the screen. A press on the buy button makes the shop offer and then closes the
 * box. A tap on the tip sends the request for the gold pig's store before the tip goes, while a
 * tap beside it just removes the tip.
 */
#include "features/member/trial/BecomeMember.h"

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/shop/ShopModel.h"
#include "ui/dialogs/offers/Purchases.h"

using enum LabelButtonStyle;

namespace {

constexpr Color TipRed{188, 0, 0};
constexpr int VisibleRequest = 1;

}  // namespace

void BecomeMember::initView() {
  initBox({660, 420});
  initTitle("成为正式会员");
  initMenu();
  initKey();
  initContent();
}

void BecomeMember::initContent() {
  Label* first = add(container, label("成为会员即可领取所有豆和道具，升级试用会员", 26)).at(330, 255);
  add(container, label("为正式会员，所有会员权益继续尊享。", 26)).anchor(anchors::Left).at(first->bounds().left(), 205);
  add(container, LabelButton::create(Green, "购买会员", 240, [this] { onBuy(); })).at(330, 75);
}

void BecomeMember::onClose(MenuItem*) {
  playClick();
  removeFromParent();
}

void BecomeMember::onBuy() {
  playClick();
  reportClick("大厅-金猪-全部领取-购买会员-点击");
  offerShopItem(app->shopModel->getShopVipMonthInfo(), buyPosition_);
  removeFromParent();
}

bool TryOutRewardPrompt::init() {
  setSize(win::sizeDevice);
  tip_ = add(this, sprite("bg/bg_tip_gold.png")).at(win::center()).scale(win::scaleFit).opacity(0).cascading();
  if (!tip_) return false;
  Label* text = place(label(text_, 32)).color(TipRed);
  MenuItem* link = LabelButton::createLabelButton(linkText_, nullptr, TipRed, 32, false, false, 0, false);
  // The link only looks like one: it is disabled, and the touch area laid over the whole tip takes
  // the tap.
  link->setEnabled(false);
  add(tip_, row({text, link}, 10)).centered();
  MenuItem* whole = touchArea(tip_->size(), [this] { onTapped(); });
  add(tip_, menuAtOrigin({place(whole).anchor(0, 0).at(0, 0).get()}));
  tip_->runAction(act::fadeIn(0.5f));
  listenToTouches({
      .began = [](const Touch&) { return true; },
      .ended =
          [this](const Touch& touch) {
            // The bounds are in the coordinates of the tip's parent, so the touch is converted to
            // those before the test.
            if (!tip_->bounds().contains(tip_->parent()->toLocal(touch.location))) removeFromParent();
          },
      .swallows = true,
  });
  return true;
}

void TryOutRewardPrompt::onTapped() {
  playClick();
  dispatchEvent("EVT_GET_MEMBER_TRYOUT", VisibleRequest);
  removeFromParent();
}
