/*
 * Offers one offline prop for sale and sends the player on by what the click finds: to the login,
 * to the purchase or to the notice of too few coins. Price and name come from the purchase record
 * looked up by product id, picture and description from the prop itself. The purchase is only
 * requested by event; no coins are taken here.
 */
#include "offline/props/OfflinePropBuy.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/offline/OfflineModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "offline/dialogs/OfflineDialog.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Color Description{20, 188, 155};

}  // namespace

OfflinePropBuy* OfflinePropBuy::create(const QVOFFLINEPROP& prop) {
  auto* buy = make<OfflinePropBuy>();
  return buy->init(prop) ? buy : nullptr;
}

bool OfflinePropBuy::init(const QVOFFLINEPROP& prop) {
  if (!OfflinePopup::init()) return false;
  prop_ = prop;
  buy_ = OfflineModel::getBuy(prop.product_id);
  initBox({620, 414});
  add(container, nineSlice("bg/bg_buy_resign.png", {600, 170})).at(0, 25);
  add(container, nineSlice("bg/bg_0d8473.png", {162, 170})).anchor(anchors::Left).at(137, 25);
  add(container, sprite("bg/bg_buy_resign.png")).at(137, 25);
  addTitle("购买道具", 130);

  add(container, sprite(str_format("icon/offline/%d.png", prop.prop_id))).at(-228, 25).scale(0.93f);
  add(container, label(buy_.product_name, 30)).anchor(anchors::BottomLeft).at(-155, 50).align(Align::Left);
  add(container, label(prop.description, 26)).anchor(anchors::Left).at(-156, 5).wrap(260).color(Description);
  add(container, label(str_format("%d", buy_.cost_count), 34))
      .anchor(anchors::Bottom)
      .at(220, 32)
      .color(palette::Figure);
  add(container, label(config::getPropName(buy_.cost_id), 34))
      .anchor(anchors::Bottom)
      .at(220, -10)
      .color(palette::Figure);
  add(container, label("道具只存于本设备，更换设备或卸载重装将丢失。", 22)).at(0, -90).color(palette::Figure);
  add(container, LabelButton::create(LabelButtonStyle::Green, "立即购买", 312, [this] { onBuy(); })).at(0, -150);
  // Half of the 620 by 414 box, less 15 on each side.
  addCloseButton({310 - 15, 207 - 15});
  return true;
}

void OfflinePropBuy::onBuy() {
  playClick();
  // The connection comes first, so a disconnected player is sent to log in whatever his coins. A
  // balance equal to the price is enough: 500 coins buy a prop at 500.
  if (!app->remoteModel->isOnline()) {
    showOnScene(OfflineLoginDialog::create());
  } else if (app->userModel->getMyUserInfo().coin >= static_cast<uint64_t>(buy_.cost_count)) {
    dispatchEvent("EVT_OFFLINE_BUY", buy_.product_id);
  } else {
    showOnScene(OfflineLackCoinDialog::create());
  }
  // Comes last because it may free this object; no member may be used after it.
  removeFromParent();
}
