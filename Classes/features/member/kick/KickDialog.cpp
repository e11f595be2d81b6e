/*
 * Explains a failed kick and, for some dialog ids, adds a second button with a purchase. The id
 * picks the captions from Rows in init and the item in onMenuBlue, so the table, the Offer enum
 * and that switch must stay in step.
 */
#include "features/member/kick/KickDialog.h"

#include <array>

#include "app/Application.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/widgets/LabelButton.h"

using enum LabelButtonStyle;

namespace {

constexpr int AtKick = 4;
constexpr float TextWidth = 520;
constexpr Size FrameSize{660, 420};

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
  // The id goes in through the constructor because init already needs it to choose the row.
  KickDialog* dialog = make<KickDialog>(dialogId);
  return dialog->init(reason) ? dialog : nullptr;
}

bool KickDialog::init(const std::string& reason) {
  if (!ModalLayer::init()) return false;
  // An id that no kick result gives shows the reason with a plain "确定".
  const Row row = dialogId_ >= 0 && dialogId_ < std::ssize(Rows) ? Rows[dialogId_] : Rows[Nothing];
  Node* body = add(this, group()).at(win::center()).scale(win::scaleFit);
  Node* frame = add(body, group(FrameSize)).anchor(anchors::Center).at(0, 0);
  framing::panel(frame);
  framing::title(frame, "提示");
  // Placed from the frame's centre, as the buttons are; 520 of the 660 width leaves 70 free on
  // each side.
  add(body, fittedLabel(reason, 28, TextWidth)).at(0, 0);
  const MenuCallback close = [this] { onMenuCall(); };
  // An empty offer means one centred button; otherwise two stand 320 apart, 60 between their
  // edges.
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
    // Ids 1 and 5 sell the same year and differ in their captions alone; 2 and 4 do so for the
    // month.
    case YearToRise:
    case Year: offerShopItem(shop.getShopVipYearInfo(), AtKick); break;
    case MonthToKick:
    case Month: offerShopItem(shop.getShopVipMonthInfo(), AtKick); break;
    case KickCard: offerShopItem(shop.getShopItemInfoByBuyPropId(prop::KickCard), AtKick); break;
    // Ids without an offer have no blue button, so they do not come here by a press.
    default: break;
  }
  removeFromParent();
}
