/*
 * Lists the shop's top-up items as rows that start a payment when pressed, below a banner that
 * offers membership to players who have none. updateView rebuilds the whole layer from the models,
 * once from init and again whenever member data or the first-purchase status changes. Nothing is
 * carried over between two builds, so anything added to the layer elsewhere is lost at the next
 * one.
 */
#include "features/shop/scene/MoneyLayer.h"

#include "app/Application.h"
#include "features/shop/scene/ShopRows.h"
#include "models/session/RemoteModel.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "util/payment/Payment.h"

namespace {

constexpr float RowHeight = 132;
constexpr int PurchaseBonus = 2;  // The member privilege that adds to a top-up.
constexpr int InShop = 2;

}  // namespace

bool MoneyLayer::init() {
  setSize({win::width(), shoprows::visibleHeight()});
  updateView();
  return true;
}

void MoneyLayer::onEnter() {
  Layer::onEnter();
  addEventListener("EVT_GET_MEMBER_INFO_FINISH", [this] { updateView(); });
  // The first purchase's bonus is promised only while it may still be had.
  addEventListener("NTF_FIRSTCHARGE_STATUS_CHANGE", [this] { updateView(); });
}

// A valid member with a bonus above 0 sees their own level and rate. Everyone else, including a
// member whose rate is 0, sees the best rate on offer, or an empty text when that is 0 too.
std::string MoneyLayer::memberBonusText() {
  const MemberModel& members = *app->memberModel;
  if (members.getMyMemberValid()) {
    const int per = members.getMyPrivilegeInfo(PurchaseBonus).per;
    if (per > 0) return str_format("您是%d级会员充值多送%d%%", members.getMyMemberLevel(), per);
  }
  const int best = members.getBestPrivilegeInfo(PurchaseBonus).per;
  return best > 0 ? str_format("成为会员充值最多送%d%%", best) : "";
}

void MoneyLayer::updateView() {
  removeAllChildren();
  const float f = win::scaleFit;
  const float height = shoprows::visibleHeight();
  // Decides only about the banner; the bonus text makes its own check of the membership.
  const bool member = app->memberModel->getMyMemberLevel() > 0 && app->memberModel->getMyMemberType() != 3;
  // The height kept free of the list. The banner raises it from 130 to 230, both scaled by f.
  float reserve = 130 * f;
  if (!member) {
    add(this, createBuyHot()).anchor(anchors::Top).at(win::width() / 2, height);
    reserve = 230 * f;
  }
  const std::string bonus = memberBonusText();
  std::vector<Node*> rows;
  for (const QVSHOPITEMINFO& item : app->shopModel->getShopMoneyConfig()) {
    // Copied out of the item so that the callback, which runs long after this loop, does not refer
    // to the shop's configuration.
    const auto goods = static_cast<GoodsName>(item.buypropid);
    const auto pay = [goods] {
      playClick();
      Payment::getInstance()->pay(goods);
    };
    const shoprows::Row row = shoprows::row(item, RowHeight * f, 1, str_format("¥ %d", item.cost), pay);
    // The promotion text is created even when it is hidden; a change of status rebuilds the rows
    // and decides again.
    if (!item.cuxiao.empty()) {
      add(row.node, label(item.cuxiao, 26))
          .scale(f)
          .textColor(palette::Figure)
          .anchor(anchors::BottomLeft)
          .at(win::width() / 2 - 60 * win::scaleX, 70 * win::scaleY)
          .visible(app->remoteModel->hasFirstChargeChance());
    }
    add(row.node, label(bonus, 26))
        .scale(f)
        .textColor(palette::Figure)
        .anchor(anchors::BottomLeft)
        .at(win::width() / 2 - 60 * win::scaleX, 40 * win::scaleY);
    if (item.style == 1 || item.style == 2) shoprows::markInFavour(row);
    rows.push_back(row.node);
  }
  // Added once the loop has finished, since the list takes all the rows together.
  add(this, shoprows::list(rows, RowHeight * f, win::height() - reserve)).at(0, 0);
}

Node* MoneyLayer::createBuyHot() {
  const float f = win::scaleFit;
  Sprite* back = sprite("bg/bg_buy_hot.jpg");
  // The picture's size sets that of the banner and its button; if the picture is missing, both
  // shrink to zero.
  const Size size = back ? Size{back->width() * win::scaleX, back->height() * f} : Size{};
  const auto open = [] {
    playClick();
    // The request lives on the stack and goes out by address, so it is valid only during the
    // dispatch; a listener that needs it later has to copy it.
    const BuyRequest request{app->shopModel->getShopVipMonthInfo(), InShop, 0};
    dispatchEvent("EVT_SHOW_BUY_VIPFIRST_DIALOG", &request);
  };
  const auto face = [&](bool pressed) {
    Node* node = group(size);
    // A node can have only one parent, so the normal face uses the sprite already loaded for
    // measuring and the pressed face loads a second one.
    add(node, pressed ? sprite("bg/bg_buy_hot.jpg") : back).scale(win::scaleX, f).centered();
    add(node, sprite("button/btn_buy_hot.png"))
        .scale(f)
        .at((back ? back->width() - 125 : 0) * win::scaleX, size.height / 2);
    add(node, sprite("txt/txt_buy_hot.png")).scale(f).at(390 * win::scaleX, size.height / 2);
    // Darkens the pressed face with a faint overlay of the banner's full size, added last so that
    // it covers the button and the text too.
    if (pressed) add(node, nineSlice("bg/bg_000000.png", size)).centered().opacity(76);
    return node;
  };
  Menu* menu = menuAtOrigin();
  Node* holder = group(size);
  add(holder, menu);
  add(menu, make<MenuItem>(face(false), face(true), nullptr, open)).at(size.width / 2, size.height / 2);
  return holder;
}
