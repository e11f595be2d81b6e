/*
 * Presents one membership item and sends the purchase as an event. The item's first reward is
 * split in two: UpdateMoney takes the beans and adds the gift-bag and sign-in amounts from the
 * member model, while UpdateProp lays out the other props in a bar. onMenuCall reads the stored
 * item and position for the event and then closes the dialog.
 */
#include "features/shop/scene/ShopVipFirstDialog.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"

using enum LabelButtonStyle;

namespace {

// Places inside the box are in these unscaled units, so the x of 380 used below is its middle.
constexpr Size PanelSize{760, 550};
constexpr int SignInPrivilege = 3;
constexpr int PayInCoins = 1;
// The bar is 680 wide and its scroll view starts at 10, which leaves 10 free at either end.
constexpr float BarWidth = 660;

}  // namespace

// Whole 万 only, with the rest dropped: 25000 gives "每周2万豆共4次", while exactly 10000 still gives
// "每周10000豆共4次".
std::string ShopVipFirstDialog::giftBagCaption(uint64_t beans) {
  if (beans > 10000) return str_format("每周%llu万豆共4次", static_cast<unsigned long long>(beans / 10000));
  return str_format("每周%llu豆共4次", static_cast<unsigned long long>(beans));
}

void ShopVipFirstDialog::initView() {
  initBox(PanelSize, win::scaleFit);
  place(container).at(win::width() / 2, win::height() / 2 - 30 * win::scaleFit);
  initTitle("开通月会员");
  add(container, label("尊享周三免房费、踢人、充豆多送等特权", 24))
      .textColor(palette::Figure)
      .anchor(anchors::Left)
      .at(40, 92)
      .z(4);
  add(container, label("购买成功后奖励自动下发。", 24))
      .textColor(palette::Figure)
      .anchor(anchors::Left)
      .at(40, 58)
      .z(4);
  Menu* menu = add(container, menuAtOrigin()).z(4);
  add(menu, LabelButton::create(Green, "购买会员", 230, [this] { onMenuCall(); })).anchor(anchors::Right).at(720, 75);
  UpdateMoney();
  UpdateProp();
  initMenu();
  initKey();
}

// The caption hangs below the holder's 150 by 150 or so area, at y -22, so it does not count when
// a caller centres the box.
Node* ShopVipFirstDialog::createMoney(uint64_t amount, const std::string& corner, const std::string& caption) {
  Node* holder = group({170, 150});
  add(holder, nineSlice("bg/bg_gray.png", {170, 150})).anchor(anchors::BottomLeft).at(0, 0);
  add(holder, sprite(config::getPropIconFile(prop::Beans))).at(85, 95);
  add(holder, label(config::getCalculateMoney(amount), 32)).textColor(palette::Figure).at(85, 25);
  add(holder, sprite(corner)).at(125, 105);
  add(holder, label(caption, 24)).at(85, -22);
  return holder;
}

void ShopVipFirstDialog::UpdateMoney() {
  const MemberModel& members = *app->memberModel;
  uint64_t now = 0;
  // The first bean entry counts and later ones are passed over. A negative number shows as 0, and
  // so does a reward without beans.
  for (const QVPROPNUM& prop : item_.firstreward) {
    if (prop.propid == prop::Beans) {
      now = static_cast<uint64_t>(std::max<int64_t>(prop.num, 0));
      break;
    }
  }
  // Products of the low 32 bits, as the offer always counted them.
  const auto bag = static_cast<uint32_t>(members.getMemberGiftBagInfo(1).money);
  const auto daily = static_cast<uint32_t>(members.getPrivilegeInfo(1, SignInPrivilege).money);
  constexpr float Line = 365;
  add(container, createMoney(now, "icon/icon_vip_buy_get.png", "购买立得")).anchor(anchors::Center).at(125, Line);
  add(container, label("+", 36)).textColor(palette::Figure).at(252.5f, Line);
  // The box shows the sum of four bags and the caption a single one: a bag of 20000 gives 80000
  // over "每周2万豆共4次". The next box does the same with 30 days.
  add(container, createMoney(uint32_t{4} * bag, "icon/icon_vip_giftbag.png", giftBagCaption(bag)))
      .anchor(anchors::Center)
      .at(380, Line);
  add(container, label("+", 36)).textColor(palette::Figure).at(507.5f, Line);
  add(container, createMoney(uint32_t{30} * daily, "icon/icon_vip_moreget.png",
                             str_format("每日多送%llu豆", static_cast<unsigned long long>(daily))))
      .anchor(anchors::Center)
      .at(635, Line);
}

Node* ShopVipFirstDialog::createProp(int64_t count, int propId) {
  Sprite* picture = sprite(config::getPropIconFile(propId));
  if (picture) picture->setScale(0.6f);
  Label* amount = label(str_format("×%lld", static_cast<long long>(count)), 28);
  Node* cell = row({picture, amount}, 6);
  return cell;
}

void ShopVipFirstDialog::UpdateProp() {
  Node* bar = add(container, nineSlice("bg/bg_gray.png", {680, 94})).at(380, 185).get();
  add(bar, sprite("icon/icon_vip_giveaway.png")).at(670, 84).z(2);
  std::vector<Node*> cells;
  float total = 0;
  for (const QVPROPNUM& prop : item_.firstreward) {
    // Beans already have their own box in UpdateMoney.
    if (prop.propid == prop::Beans) continue;
    Node* cell = createProp(prop.num, prop.propid);
    total += cell->bounds().size.width;
    cells.push_back(cell);
  }
  // The free width is shared among the gaps, the two ends included: two cells 300 wide in all get
  // (660 - 300) / 3 = 120. Five cells 640 wide in all would get about 3, so they take the minimum
  // of 10, and the holder grows to 700. The added 1 also keeps the division valid when there are
  // no cells.
  const float spacing = std::max((BarWidth - total) / static_cast<float>(cells.size() + 1), 10.f);
  Node* holder = group();
  float x = spacing;
  for (Node* cell : cells) {
    const float width = cell->bounds().size.width;
    add(holder, cell).at(x + width / 2, 47);
    x += width + spacing;
  }
  holder->setSize({x, 94});
  auto* scroll = add(bar, make<engine::ScrollView>(Size{BarWidth, 100}, engine::ScrollView::Direction::Horizontal))
                     .at(10, 0)
                     .get();
  scroll->setContainer(holder);
  // Dragging is on only when the cells outgrow the bar, as with the 700 above.
  scroll->setTouchEnabled(x > BarWidth);
}

// Another type of item sends nothing, but the dialog closes all the same. Removal comes last
// because the event reads the dialog's own fields.
void ShopVipFirstDialog::onMenuCall() {
  playClick();
  if (item_.type == ShopModel::MemberItem) {
    dispatchEvent("NTF_BUY_SHOPVIP_ITEM", ValueMap{{"itemid", item_.id},
                                                   {"version", app->shopModel->getShopConfigVersion()},
                                                   {"buyposition", buyPosition_},
                                                   {"type", PayInCoins},
                                                   {"num", 1}});
  }
  removeFromParent();
}
