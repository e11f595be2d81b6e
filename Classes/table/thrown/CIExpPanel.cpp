/*
 * Offers six expressions in a scrolling strip, with the number owned and the change in charm on
 * each, and a tick box for throwing ten at once. fillStrip creates the items with a count of zero,
 * and updateData later puts in the real numbers, also whenever UPDATE_INT_EXP_PACKAGE arrives. A
 * tap then either sends a use event or leads to buying. The tick box and the items meet only in
 * propsDataModel: the box writes the throw count there and an item reads it when tapped.
 */
#include "table/thrown/CIExpPanel.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/scene/Stage.h"
#include "app/Application.h"
#include "models/shop/ShopModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Shop.h"
#include "records/TableEvents.h"
#include "table/thrown/CIExpression.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int TenInARow = 10;
constexpr int BuyAtProfile = 1;
constexpr int Thumb = 1001;
constexpr int Rose = 1004;

}  // namespace

CIExpItem* CIExpItem::create(int propId, const CIExpLook& look) {
  auto* item = make<CIExpItem>();
  return item->init(propId, look) ? item : nullptr;
}

bool CIExpItem::init(int propId, const CIExpLook& look) {
  m_nPropId = propId;
  look_ = look;
  // A look without a target gets the default here, so menuCallback can call it unchecked.
  if (!look_.target) look_.target = &CIExpPanel::getTargetUserID;
  setCallback([this] { menuCallback(); });
  initView();
  return true;
}

void CIExpItem::initView() {
  Sprite* back = sprite(look_.background);
  // All places derive from the background's size. Without it the item stays bare and has no count
  // label, which is why updateData checks for one.
  if (!back) return;
  m_sizeItem = back->size();
  setSize(m_sizeItem);
  setNormalLook(back);
  const float w = m_sizeItem.width;
  const float h = m_sizeItem.height;
  add(this, sprite(str_format("intexp/icons/%d.png", m_nPropId))).centered();
  Sprite* countBack = add(this, sprite("intexp/exp_num_bg.png")).anchor(0, 0).get();
  if (countBack) countBack->setPosition({(w - countBack->size().width) / 2, 0});
  m_pCountLabel = add(this, label(look_.emptyText, 26)).anchor(anchors::Bottom).at(w / 2, look_.countY);
  Sprite* charm = add(this, sprite("icon/icon_charm.png")).anchor(anchors::Right).scale(0.7f).at(w / 2, h - 8);
  const int change = app->propsDataModel->getRecCharmChangeNum(m_nPropId);
  const float charmRight = charm ? charm->position().x : w / 2;
  // The sign is written apart from the absolute value, so -5 gives "-5" and not "--5"; zero shows
  // as "+0".
  add(this, bitmapLabel(str_format("%s%d", change < 0 ? "-" : "+", std::abs(change)), "txt/txt_wihte_purple.fnt"))
      .anchor(anchors::Left)
      .scale(0.75f)
      .at(charmRight + 3, h - 8);
}

void CIExpItem::updateData(int64_t count) {
  // The count is clamped before it is narrowed to int: 3,000,000,000 becomes 2,147,483,647 instead
  // of wrapping round, and a negative count becomes 0.
  m_nCount = static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX));
  if (m_pCountLabel) m_pCountLabel->setText(m_nCount > 0 ? str_format("%lld", (long long)m_nCount) : look_.emptyText);
}

void CIExpItem::menuCallback() {
  playClick();
  PlatformFunction::reportClickEvent("对局-玩家头像-表情-点击");
  PropsDataModel& props = *app->propsDataModel;
  // Ten in a row needs all ten: with 9 owned a tap leads to buying while the box is ticked, but
  // throws one when it is not.
  if (m_nCount <= 0 || (m_nCount < TenInARow && props.isContinous())) {
    doBuyProp();
  } else {
    // The target is asked for at the tap, not when the item is made, so one strip can serve
    // whichever player is current.
    CIExpData request{look_.target(), static_cast<uint32_t>(m_nPropId), props.getContinousTime()};
    dispatchEvent(look_.useEvent, &request);
    // fillStrip reads this back to decide at which end the strip opens next time.
    props.setNextPropId(static_cast<float>(m_nPropId));
  }
  dispatchEvent(look_.closeEvent);
}

void CIExpItem::doBuyProp() {
  const QVSHOPITEMINFO item = app->shopModel->getShopItemInfoByBuyPropId(m_nPropId);
  const QVCOSTINFO cost = ShopModel::getDefaultCostInfo(item);
  // The cost is raised to at least 0 before the cast, since -1 as an unsigned number would be
  // larger than any purse. Too few coins lead to a message, on the scene or as a dialog according
  // to the look.
  if (app->userModel->getMyDisplayedInfo().coin >= static_cast<uint64_t>(std::max(cost.cost, 0))) {
    BuyRequest request{item, BuyAtProfile, ShopModel::getDefaultBuyType(item)};
    dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
  } else if (look_.toastOnScene) {
    PromptText(engine::stage().scene(), 300 * win::scaleY, "表情不够了，买点沐禾币可以兑换表情", 3);
  } else {
    dispatchEvent("NTF_MUTEX_PROMPT_DIALOG", Value("表情不够了，买点沐禾币可以兑换表情"));
  }
}

bool CIExpPanel::init() {
  setSize({BG_WIDTH, BG_HEIGHT});
  initView();
  return true;
}

void CIExpPanel::initView() {
  add(this, nineSlice("intexp/bg_exp_panel.png", {605, 168}, {24, 24, 3, 3}))
      .anchor(anchors::Bottom)
      .at(BG_WIDTH / 2, 0);
  // Taps on the strip stay off the pop-up beneath.
  ShieldLayer* shield = add(this, ShieldLayer::create(BG_WIDTH + 5, BG_HEIGHT + 5 - 44)).at(0, 45);
  shield->setSwallowsTouches(true);
  add(this, nineSlice("bg/bg_black_gradient.png", {605, 36})).anchor(anchors::Bottom).at(BG_WIDTH / 2, 5).opacity(128);
  m_pTick = addTenInARow(this, {20, 3}, [this] { toggleTenInARow(); });
  m_pScrollView = add(this, make<engine::ScrollView>(m_sizeView, engine::ScrollView::Direction::Horizontal)).at(30, 45);
  m_vecItems = fillStrip(m_pScrollView, {});
}

// Returns the tick itself, because its visibility is the state that toggleTenInARow flips.
Sprite* ExpPickerPanel::addTenInARow(Node* panel, Vec2 at, std::function<void()> toggled) {
  Sprite* box = add(panel, sprite("icon/icon_btn_select.png")).anchor(0, 0).at(at);
  const float boxWidth = box ? box->size().width : 0;
  const float boxHeight = box ? box->size().height : 30;
  Label* text = add(panel, label("勾选（10连发），连发10次互动表情", 26))
                    .anchor(0, 0)
                    .at(at.x + boxWidth + 10, at.y + 2)
                    .textColor(palette::Figure);
  // The tick starts from the stored throw count, so a new panel shows the choice made in an
  // earlier one.
  Sprite* tick = add(panel, sprite("icon/icon_select.png"))
                     .anchor(0, 0)
                     .at(at)
                     .visible(app->propsDataModel->getContinousTime() > 1);
  // The tappable area is an empty group spanning box and words, so a tap on the text works too.
  auto* toggle = menuItem(group({boxWidth + text->size().width + 10, boxHeight}), nullptr, std::move(toggled));
  add(panel, menuAtOrigin({toggle})).z(2);
  place(toggle).anchor(0, 0).at(at);
  return tick;
}

// Each item in a menu of its own, so that a tap in the scrolling strip works; the strip opens at its end when the last
// throw was of one of the two kept there.
std::vector<RefPtr<CIExpItem>> ExpPickerPanel::fillStrip(engine::ScrollView* strip, const CIExpLook& look) {
  std::vector<RefPtr<CIExpItem>> items;
  float right = 0;
  for (int position = 1; position <= 6; ++position) {
    CIExpItem* item = CIExpItem::create(CIntExpStyleFactory::create(position).first, look);
    if (!item) continue;
    item->updateData(0);
    ScrollViewMenu* menu = add(strip->container(), ScrollViewMenu::create(strip)).anchor(0, 0).at(0, 0);
    // The place follows from the position: with items 100 wide, the third starts at 104 * 2 = 208
    // and ends at 308. An item that could not be made leaves its gap.
    const float x = (item->getViewSize().width + 4) * static_cast<float>(position - 1);
    add(menu, item).anchor(0, 0).at(x, 0);
    right = x + item->getViewSize().width;
    items.emplace_back(item);
  }
  // The content size goes in before the offset, because the strip's end offsets depend on it.
  strip->setContentSize({std::max(720.f, right), 116});
  const int last = static_cast<int>(app->propsDataModel->getNextPropId());
  strip->setOffset(last == Thumb || last == Rose ? strip->minOffset() : strip->maxOffset());
  return items;
}

void ExpPickerPanel::onEnter() {
  Sprite::onEnter();
  addEventListener("UPDATE_INT_EXP_PACKAGE", [this] { updateData(); });
}

void ExpPickerPanel::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

void ExpPickerPanel::updateData() {
  // Counts are read afresh from the model for every item, so this may be called at any time after
  // the strip is filled.
  for (const auto& item : m_vecItems) item->updateData(getIntExpNum(item->getData().first));
}

int64_t ExpPickerPanel::getIntExpNum(int propId) { return app->propsDataModel->getPropItemNumByPropId(propId); }

void ExpPickerPanel::toggleTenInARow() {
  playClick();
  // The tick is flipped first, and the throw count then follows from what it shows: 10 when
  // ticked, otherwise 1.
  m_pTick->setVisible(!m_pTick->isVisible());
  app->propsDataModel->setContinousTime(m_pTick->isVisible() ? TenInARow : 1);
}
