#include "features/member/kick/KickDialog.h"

#include <array>

#include "app/Application.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/widgets/LabelButton.h"

using enum LabelButtonStyle;

namespace {

constexpr int AtKick = 4;
constexpr float TextWidth = 520;

struct Row {
  const char* close;
  const char* offer;  // Empty for none.
};

// By dialog id.
constexpr std::array<Row, 7> Rows{{
    {"确定", ""},
    {"不踢了", "提升等级"},
    {"不踢了", "购买会员"},
    {"确定", ""},
    {"确定", "购买会员"},
    {"确定", "买年会员"},
    {"确定", "购买"},
}};

}  // namespace

KickDialog* KickDialog::create(const std::string& reason, int dialogId) {
  KickDialog* dialog = make<KickDialog>(dialogId);
  return dialog->init(reason) ? dialog : nullptr;
}

bool KickDialog::init(const std::string& reason) {
  if (!ModalLayer::init()) return false;
  // An id that no kick result gives shows the reason with a plain "确定".
  const Row row = dialogId_ >= 0 && dialogId_ < std::ssize(Rows) ? Rows[dialogId_] : Rows[Nothing];
  Node* body = add(this, group()).at(win::center()).scale(win::scaleFit);
  add(body, nineSlice("bg/dg_bg.png", {660, 420}));
  add(body, label("提示", 36)).at(0, 142).color(palette::Mint);
  add(body, sprite("bg/bg_shape_right.png")).at(150, 142);
  add(body, sprite("bg/bg_shape_left.png")).at(-150, 142);
  add(body, nineSlice("icon/set/line.png", {520, 8})).at(0, 115);
  add(body, fittedLabel(reason, 28, TextWidth)).at(0, 0);
  const MenuCallback close = [this] { onMenuCall(); };
  if (*row.offer == '\0') {
    add(body, LabelButton::create(Green, row.close, 260, close)).at(0, -150);
  } else {
    add(body, LabelButton::create(Green, row.close, 260, close)).at(-160, -150);
    add(body, LabelButton::create(Blue, row.offer, 260, [this] { onMenuBlue(); })).at(160, -150);
  }
  return true;
}

void KickDialog::onMenuCall() {
  playClick();
  removeFromParent();
}

void KickDialog::onMenuBlue() {
  playClick();
  const ShopModel& shop = *app->shopModel;
  switch (dialogId_) {
    case YearToRise:
    case Year: offerShopItem(shop.getShopVipYearInfo(), AtKick); break;
    case MonthToKick:
    case Month: offerShopItem(shop.getShopVipMonthInfo(), AtKick); break;
    case KickCard: offerShopItem(shop.getShopItemInfoByBuyPropId(prop::KickCard), AtKick); break;
    default: break;
  }
  removeFromParent();
}
