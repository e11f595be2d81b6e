/*
 * Offers a number of membership packages for coins and shows what they contain and cost in total.
 * The constructor copies the package from the shop model, initView draws the content and then the
 * buttons, and a press raises the purchase event and closes the dialog. The count multiplies the
 * listed props and the price and goes into the order as well, so these have to change together.
 */
#include "features/shop/scene/BuyVipDialog.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/shop/ShopModel.h"

namespace {

constexpr Size DialogSize{765, 550};
constexpr Size CellSize{93, 108};
constexpr int Columns = 4;
constexpr int ManyProps = 9;
constexpr float ListHeight = 216;
constexpr float Taller = 20;
// The same value BuyCommonDialog sends for coins, whose cost type is 0 and goes out as one more.
constexpr int PayInCoins = 1;

}  // namespace

// Any member type other than YearPackage takes the month package.
BuyVipDialog::BuyVipDialog(int memberType, int buyPosition, int count)
    : buyPosition_(buyPosition),
      count_(count),
      package_(memberType == YearPackage ? app->shopModel->getShopVipYearInfo()
                                         : app->shopModel->getShopVipMonthInfo()) {}

int64_t BuyVipDialog::priceOf(const QVSHOPITEMINFO& package, int count) {
  const auto coins = std::ranges::find(package.costinfo, int{prop::Coins}, &QVCOSTINFO::id);
  // A package with no coin entry, or with a negative cost in it, counts as 0.
  const int unit = coins != package.costinfo.end() && coins->cost >= 0 ? coins->cost : 0;
  // Widened before multiplying, so a large price times the count does not overflow an int.
  return int64_t{unit} * count;
}

void BuyVipDialog::initView() {
  initBox(DialogSize, wideScale());
  initTitle("升级年会员");
  initContent();
  initMenu();
  initKey();
}

void BuyVipDialog::initContent() {
  add(container, nineSlice("bg/bg_185449.png", {DialogSize.width - 20, 333})).anchor(anchors::BottomLeft).at(10, 125);
  // With fewer than two props there is nothing to list: icon and name move to the middle, the
  // dividing line is hidden and the grid is left out.
  const bool listed = package_.proplist.size() >= 2;
  const float x = listed ? 168 : DialogSize.width / 2;
  add(container, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(package_.icon)))).at(x, 332);
  add(container, label(str_format("%s×%d", package_.name.c_str(), count_), 32))
      .textColor(palette::Figure)
      .at(listed ? 171 : DialogSize.width / 2, 238);
  add(container, nineSlice("bg/bg_line_row.png")).size(2, 300).at(335, 125 + 333 / 2.f).visible(listed);
  add(container, label(str_format("你只需要购买 %s×%d 即可成为", package_.name.c_str(), count_), 24))
      .textColor(palette::Figure)
      .anchor(anchors::BottomLeft)
      .at(40, 68);
  add(container, label("尊贵的年会员。", 24)).textColor(palette::Figure).anchor(anchors::TopLeft).at(40, 62);
  if (!listed) return;

  // Works on a copy, so package_ keeps the amounts of a single package. With a count of 12, a prop
  // of 30 is listed as 360.
  std::vector<QVPROPNUM> total = package_.proplist;
  for (QVPROPNUM& prop : total) prop.num *= count_;
  // Eight props fill two rows of 108, exactly the 216 of the list. From nine on there is a third
  // row, so the view grows to 236 and the heading moves up by the same 20.
  const float grow = total.size() >= ManyProps ? Taller : 0;
  add(container, label("共计：", 22)).textColor(palette::Figure).anchor(anchors::Left).at(375, 395 + grow);
  Node* grid = createProps(total);
  const Size view{grid->size().width, ListHeight + grow};
  auto* list = add(container, make<engine::ScrollView>(view)).at(358, 155).get();
  list->setContainer(grid);
  list->scrollToStart();
  // Scrolling is switched on only when the grid is higher than its view: three rows take 324
  // against 236.
  list->setTouchEnabled(grid->size().height > view.height);
}

Node* BuyVipDialog::createProps(const std::vector<QVPROPNUM>& props) {
  const int n = static_cast<int>(props.size());
  // Rounds up, so 9 props in 4 columns need 2 + 1 = 3 rows.
  const int rows = n / Columns + (n % Columns ? 1 : 0);
  Node* grid = group({Columns * CellSize.width, rows * CellSize.height});
  for (int i = 0; i < n; ++i) {
    // Heights count from the bottom, so the first row hangs from the grid's top. With 9 props,
    // index 5 is in column 1 of the second row, at 93 and (3 - 1) × 108 = 216.
    add(grid, createProp(props[i]))
        .anchor(anchors::TopLeft)
        .at(static_cast<float>(i % Columns) * CellSize.width, static_cast<float>(rows - i / Columns) * CellSize.height);
  }
  return grid;
}

Node* BuyVipDialog::createProp(const QVPROPNUM& prop) {
  Node* cell = group(CellSize);
  NineSlice* box = add(cell, nineSlice("bg/bg_qv_53_53px.png", {80, 70})).anchor(anchors::Bottom).at(46.5f, 26);
  const bool beans = prop.propid == prop::Beans;
  add(box, sprite(config::getPropIconFile(prop.propid)))
      .scale(beans ? 0.7f : 0.5f)
      .centered(beans ? 5 : 0, beans ? 8 : 0);
  // The amount is raised to 0 at least before the unsigned cast, which would make a negative one
  // huge.
  add(cell, label("×" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(prop.num, 0))), 24))
      .textColor(palette::Figure)
      .at(46.5f, 12);
  return cell;
}

Node* BuyVipDialog::createMenuItemSprite(int64_t price, bool pressed) {
  Sprite* coin = sprite("icon/icon_gold_small.png");
  Label* amount = label(str_format("%lld", static_cast<long long>(price)), 36);
  const float iconWidth = coin ? coin->width() * 0.7f : 0;
  NineSlice* face = nineSlice("button/btn_round_border_2.png");
  if (!face) return nullptr;
  // Sums up margin, gap, icon, amount and margin: an icon 42 wide and an amount of 100 make 40 +
  // 14 + 42 + 100 + 40 = 236.
  face->setSize({40 + 14 + iconWidth + amount->width() + 40, face->height()});
  add(face, coin).scale(0.7f).anchor(anchors::Left).at(40, 40);
  add(face, amount).anchor(anchors::Left).at(40 + iconWidth + 14, 40);
  // Lets the pressed tint reach the icon and the amount as well as the background.
  place(face).cascading();
  if (pressed) face->setColor(palette::Pressed);
  return face;
}

void BuyVipDialog::initMenu() {
  // Replaces the base version, so that one is called first to keep its own buttons.
  BaseDialog::initMenu();
  const int64_t price = priceOf(package_, count_);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, make<MenuItem>(createMenuItemSprite(price, false), createMenuItemSprite(price, true), nullptr,
                           [this] { onBuy(); }))
      .scale(0.9f)
      .anchor(anchors::Right)
      .at(DialogSize.width - 40, 65);
}

void BuyVipDialog::onBuy() {
  playClick();
  // Goes out under the event name that BuyCommonDialog uses for membership items, with the same
  // five fields.
  dispatchEvent("NTF_BUY_SHOPVIP_ITEM", ValueMap{{"itemid", package_.id},
                                                 {"version", app->shopModel->getShopConfigVersion()},
                                                 {"buyposition", buyPosition_},
                                                 {"num", count_},
                                                 {"type", PayInCoins}});
  removeFromParent();
}
