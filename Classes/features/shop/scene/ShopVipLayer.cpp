/*
 * Shows the member packages as a list of cells above three fixed buttons. updateInfo copies the
 * limit and the packages from the models and rebuilds the whole list, on entering and on each of
 * four events. createCell draws a package, with fitProps deciding how many props stay in the row
 * and addMorePanel taking the rest. Presses on a cell and on its price button meet in open, which
 * asks for the purchase dialog.
 */
#include "features/shop/scene/ShopVipLayer.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/member/trial/BecomeMember.h"
#include "features/shop/scene/ShopRows.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int InShop = 2;
constexpr float PropWidth = 58;
constexpr float PropHeight = 86;
constexpr Color Description{0, 255, 216};

// The box is 58 square and starts at 28, above the count, which fills the cell's 86; the icon's
// centre at 57 is the middle of that box. A negative count shows as 0.
Node* createProp(const QVPROPNUM& prop, bool boxed) {
  Node* cell = group({PropWidth, PropHeight});
  add(cell, label("×" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(prop.num, 0))), 24))
      .textColor(palette::Figure)
      .anchor(anchors::Bottom)
      .at(PropWidth / 2, 0);
  if (boxed) {
    add(cell, nineSlice("bg/bg_black.png", {PropWidth, PropWidth})).opacity(77).anchor(anchors::Bottom).at(29, 28);
  }
  add(cell, sprite(config::getPropIconFile(prop.propid))).scale(0.42f).at(29, 57);
  return cell;
}

}  // namespace

bool ShopVipLayer::init() {
  const float f = win::scaleFit;
  const float width = win::width();
  const float height = shoprows::visibleHeight();
  setSize({width, height});
  // The bottom strip of 140 is kept for the buttons. updateInfo later reads the size of list_ as
  // the visible height of the list.
  list_ = add(this, group({width, height - 140 * win::scaleY})).at(0, 140 * win::scaleY);
  Menu* buttons = add(this, menuAtOrigin());
  const struct {
    const char* text;
    LabelButtonStyle style;
    float x;
  } Buttons[] = {{"会员特权", LabelButtonStyle::Blue, 220},
                 {"会员等级", LabelButtonStyle::Blue, 510},
                 {"会员礼包", LabelButtonStyle::Green, 800}};
  // The tag is the index in Buttons, and onMenuCall uses it for Reports and to choose the dialog,
  // so the three have to keep the same order.
  for (int tag = 0; tag < 3; ++tag) {
    add(buttons, LabelButton::create(Buttons[tag].style, Buttons[tag].text, 260, [this, tag] { onMenuCall(tag); }))
        .scale(f)
        .at(Buttons[tag].x * win::scaleX, 60 * win::scaleY);
  }
  // Tips get a holder of their own, so onExit can clear them without touching the list or the
  // buttons.
  tipHolder_ = add(this, group()).at(0, 0);
  return true;
}

void ShopVipLayer::onEnter() {
  Layer::onEnter();
  // Each of these rebuilds every cell, so a more panel that was open goes with its old cell.
  for (const char* name :
       {"NTF_BUY_SHOPVIP_FINISH", "EVT_GET_MEMBER_INFO_FINISH", "NTF_UPDATE_SHOP_INFO", "NTF_UPDATE_PROPVIP_LAYER"}) {
    addEventListener(name, [this] { updateInfo(); });
  }
  addEventListener("NTF_TRYOUT_VIP_TIP", [this] {
    add(tipHolder_, TryOutRewardPrompt::create("恭喜成为会员，可以领取金猪奖励了。", "立即领取>>"));
  });
  updateInfo();
}

void ShopVipLayer::onExit() {
  tipHolder_->removeAllChildren();
  removeAllEventListeners();
  Layer::onExit();
}

void ShopVipLayer::onMenuCall(int tag) {
  playClick();
  static constexpr const char* Reports[] = {"大厅-商城-会员-会员特权-点击", "大厅-商城-会员-会员等级-点击",
                                            "大厅-商城-会员-会员礼包-点击"};
  PlatformFunction::reportClickEvent(Reports[tag]);
  if (tag == 0) return dispatchEvent("SHOW_MEMBER_PRIVILEGE_DIALOG");
  if (tag == 1) return dispatchEvent("SHOW_VIP_GRADE_DIALOG", 1);
  dispatchEvent("SHOW_GIFT_BAG_DIALOG");
}

// `report` is true for a press on the cell and false for its price button. The request is a local,
// valid only while the event is being dispatched.
void ShopVipLayer::open(const QVSHOPITEMINFO& item, bool report) {
  playClick();
  if (report) PlatformFunction::reportClickEvent(str_format("大厅-商城-会员-%s-点击", item.name.c_str()));
  const BuyRequest request{item, InShop, ShopModel::getDefaultBuyType(item)};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void ShopVipLayer::updateInfo() {
  const QVMEMBERINFO& member = app->memberModel->getMemberInfo();
  // The limit is stored before the cells are made, since createCell reads both fields.
  limited_ = member.islimit;
  limitText_ = member.displaylimityear;
  packages_ = app->shopModel->getShopVipConfig();
  list_->removeAllChildren();
  const float cellHeight = 205 * win::scaleFit;
  std::vector<Node*> cells;
  for (const QVSHOPITEMINFO& item : packages_) cells.push_back(createCell(item, {win::width(), cellHeight}));
  add(list_, shoprows::list(cells, cellHeight, list_->size().height)).at(0, 0);
}

// The props that do not fit in the row, in a panel that the more button opens under it and the less button closes.
void ShopVipLayer::addMorePanel(Node* content, Menu* buttons, Node* row, const std::vector<QVPROPNUM>& rest,
                                float gap) {
  const float f = win::scaleFit;
  const Rect shown = row->bounds();
  // Both the more and the less button stand here, at the row's right end, and take turns being
  // visible.
  const Vec2 at{shown.right(), row->position().y + 15 * f};
  Node* list = createProps(rest, gap, false);
  // The margin is 30 at each side and 2 above and below: three props with a gap of 20 are 214
  // wide, which makes a panel of 274 by 90.
  const Size size{list->size().width + 60, list->size().height + 4};
  // Dark enough to read over the description that it covers.
  RefPtr<Node> panel = place(nineSlice("bg/bg_black.png", size)).opacity(235).scale(f).anchor(anchors::TopRight);
  add(panel, list).anchor(anchors::BottomLeft).at(30, 2);
  // The panel's right edge lies 58 past the more button's left edge, so the triangle, 27 in from
  // that edge, points at 31, under the button.
  add(panel, sprite("bg/bg_privy_triangle_gray.png"))
      .opacity(235)
      .anchor(anchors::Bottom)
      .at(size.width - 27, size.height);
  auto* more = add(buttons, LabelButton::createClickedGrayButton("button/btn_more.png", nullptr))
                   .scale(f)
                   .anchor(anchors::Left)
                   .at(at)
                   .get();
  // It hangs under the row, clear of the row's counts.
  place(panel).at(more->position().x + 58 * f, shown.bottom() - 4 * f);
  // The same picture, turned upside down by the negative vertical scale.
  auto* less = add(buttons, LabelButton::createClickedGrayButton("button/btn_more.png", nullptr))
                   .scale(f, -f)
                   .anchor(anchors::Left)
                   .at(at)
                   .hidden()
                   .get();
  // The callbacks hold a counted reference to the panel, which keeps it alive while it is closed
  // and out of the tree. The parent check keeps it from being added twice.
  more->setCallback([content, panel, more, less] {
    playClick();
    more->setVisible(false);
    less->setVisible(true);
    if (!panel->parent()) content->addChild(panel, 5);
  });
  less->setCallback([panel, more, less] {
    playClick();
    more->setVisible(true);
    less->setVisible(false);
    panel->removeFromParent();
  });
}

// A cell greys while pressed and opens its package when let go on it, unless the finger moved: then the list scrolls.
void ShopVipLayer::pressToOpen(NineSlice* ground, Menu* buttons, const QVSHOPITEMINFO& item) {
  constexpr float Drag = 10;
  // A cell scrolled out of the list still has a place in the window, so its own bounds are not
  // enough: every ancestor must be visible, and a scroll view among them must contain the point.
  const auto shown = [ground](Vec2 at) {
    for (const Node* node = ground; node; node = node->parent()) {
      if (!node->isVisible()) return false;
      if (dynamic_cast<const engine::ScrollView*>(node) && !node->contains(at)) return false;
    }
    return ground->contains(at);
  };
  // Each axis is measured on its own from where the touch began: 8 by 8 still counts as a press,
  // 11 by 0 as a drag.
  const auto moved = [](const Touch& touch) {
    return std::abs(touch.location.x - touch.start.x) > Drag || std::abs(touch.location.y - touch.start.y) > Drag;
  };
  // The end handler keeps its own copy of the item, so it does not depend on the caller's record.
  ground->listenToTouches({
      .began =
          [ground, buttons, shown](const Touch& touch) {
            // The cell's own buttons take their touches.
            if (!shown(touch.location) || buttons->itemAt(touch.location)) return false;
            ground->setColor(palette::Pressed);
            return true;
          },
      .moved =
          [ground, moved](const Touch& touch) {
            if (moved(touch)) ground->setColor(colors::White);
          },
      .ended =
          [this, ground, item, shown, moved](const Touch& touch) {
            ground->setColor(colors::White);
            if (!moved(touch) && shown(touch.location)) open(item, true);
          },
      .cancelled = [ground](const Touch&) { ground->setColor(colors::White); },
  });
}

// Fits in unscaled units, where n props at the least gap of 20 take 78n - 20. Five props in 500
// would get a gap of 52.5, cut to 29. Eight would get about 5, so the gap becomes 20 and 520 / 78
// lets 6 show.
ShopVipLayer::PropRow ShopVipLayer::fitProps(int count, float space) {
  PropRow row{count, 20};
  // One prop has no gap to work out, and the division below would be by zero.
  if (count < 2) return row;
  row.gap = (space - PropWidth * count) / (count - 1);
  if (row.gap < 20) {
    row.shown = static_cast<int>((space + 20) / (PropWidth + 20));
    row.gap = 20;
  } else {
    row.gap = std::min(row.gap, 29.f);
  }
  return row;
}

Node* ShopVipLayer::createProps(const std::vector<QVPROPNUM>& props, float gap, bool boxed) {
  // The empty case is handled apart because size() - 1 is unsigned and would wrap to a huge
  // number.
  const float width = props.empty() ? 0 : PropWidth * props.size() + gap * (props.size() - 1);
  Node* row = group({width, PropHeight});
  float x = 0;
  for (const QVPROPNUM& prop : props) {
    add(row, createProp(prop, boxed)).anchor(anchors::BottomLeft).at(x, 0);
    x += PropWidth + gap;
  }
  return row;
}

Node* ShopVipLayer::createCell(const QVSHOPITEMINFO& item, Size size) {
  const float f = win::scaleFit;
  const float sx = win::scaleX;
  // The cell is larger than its ground by 40 at each side and 25 at the bottom; that bottom strip
  // is the space between packages.
  const Size back{size.width - 80 * sx, size.height - 25 * f};
  Node* cell = group(size);
  // Only membership items are blocked by the limit; other packages stay open for purchase.
  const bool covered = limited_ && item.type == ShopModel::MemberItem;
  // What the cell shows stands on its ground, which takes the presses of the whole cell.
  NineSlice* ground =
      add(cell, nineSlice("bg/bg_black.png", back)).opacity(88).anchor(anchors::BottomLeft).at(40 * sx, 25 * f);
  // Without a ground the cell stays empty but keeps its size, so the list's spacing holds.
  if (!ground) return cell;
  Node* content = ground;

  add(content, sprite(str_format("icon/shop/%d.png", ShopModel::getSupportedIcon(item.icon))))
      .scale(f)
      .at(120 * sx, 100 * f);
  add(content, label(item.name, 30)).scale(f).textColor(palette::Figure).at(120 * sx, 30 * f);
  // The room is in window pixels and the label's width is unscaled, hence the factor f in the test
  // and the division in the wrap: a room of 400 at f 0.5 wraps at 800.
  const float room = back.width - 250 * sx - 250 * f;
  Label* description =
      add(content, label(item.desc, 26)).scale(f).textColor(Description).anchor(anchors::Left).at(240 * sx, 28 * f);
  if (description && description->width() * f > room) place(description).wrap(room / f);

  const float space = (back.width - 250 * sx - 246 * f) / f;
  const PropRow fit = fitProps(static_cast<int>(item.proplist.size()), space);
  std::vector<QVPROPNUM> shown = item.proplist;
  std::vector<QVPROPNUM> rest;
  // When not all props fit, one fewer than the fit stays, which leaves its place to the more
  // button: of 8 props with a fit of 6, 5 stay and 3 go to the panel. The rest is copied out
  // before resize drops it.
  if (fit.shown < static_cast<int>(shown.size())) {
    const auto kept = static_cast<size_t>(std::max(fit.shown - 1, 0));
    rest.assign(shown.begin() + static_cast<ptrdiff_t>(kept), shown.end());
    shown.resize(kept);
  }
  Node* props = add(content, createProps(shown, fit.gap, true))
                    .scale(f)
                    .anchor(anchors::Left)
                    .at(240 * sx, back.height / 2 + 10 * f);

  const QVCOSTINFO price = ShopModel::getDefaultCostInfo(item);
  Menu* buttons = add(content, ScrollViewMenu::create()).at(0, 0);
  if (!rest.empty()) addMorePanel(content, buttons, props, rest, fit.gap);
  // A covered cell gets no touch handler, so it neither greys nor opens.
  if (!covered) pressToOpen(ground, buttons, item);
  MenuItem* buy =
      add(buttons, LabelButton::create(LabelButtonStyle::Green,
                                       str_format("%d%s", price.cost, config::getPropName(price.id).c_str()), 280,
                                       [this, item] { open(item, false); }))
          .anchor(anchors::Right)
          .scale(0.85f * f)
          .at(back.width - 10 * sx, 60 * f);
  // The former price shows only when it is higher: cost 30 against 50 adds "原价：50". The thin strip
  // at the same point strikes it through, 10 wider than the text.
  if (price.cost < price.originalcost) {
    const Vec2 at = buy->position() + Vec2{-119 * f, 60 * f};
    Label* former =
        add(content, label(str_format("原价：%d", price.originalcost), 30)).scale(f).textColor(Description).at(at);
    add(content, nineSlice("bg/bg_ffffff.png", {former->width() + 10, 2})).scale(f).color(Description).at(at);
  }
  // The price button is switched off and the ground darkened, while the button in the middle still
  // answers a press with a toast. That callback keeps its own copy of the limit text.
  if (covered) {
    buy->setEnabled(false);
    add(content, nineSlice("bg/bg_black.png", back)).opacity(117).anchor(anchors::BottomLeft).at(0, 0);
    const std::string until = limitText_;
    add(buttons, LabelButton::createDisabledButton(
                     "button/btn_limitvip_buy.png",
                     [until] { toast(str_format("最多购买到%s，可直接购买成长值升级会员", until.c_str()), 345); }))
        .scale(f)
        .at(back.width / 2, back.height / 2);
  }
  return cell;
}
