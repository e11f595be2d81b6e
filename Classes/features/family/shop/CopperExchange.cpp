#include "features/family/shop/CopperExchange.h"

#include <algorithm>
#include <cmath>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/family/FamilyRequests.h"
#include "features/family/logic/FamilyFigures.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

using enum LabelButtonStyle;
using enum FamilyOperation;

namespace {

constexpr Size WindowSize{750, 550};
constexpr Size ItemSize{160, 160};
constexpr int Columns = 4;
constexpr int AtLackOfProps = 4;
constexpr Color RuleInk{77, 22, 0};

float boxScale() { return win::scaleFit * win::scaleExtra; }

}  // namespace

std::vector<QVFAMILYEXCHANGE> exchangeableRates() {
  std::vector<QVFAMILYEXCHANGE> rates = app->familyModel->getFamilyExchangeCfg();
  const bool holdsRoomCard = app->propsDataModel->getPropDataFromPropId(prop::RoomCard).num > 0;
  if (!holdsRoomCard) std::erase_if(rates, [](const QVFAMILYEXCHANGE& rate) { return rate.propid == prop::RoomCard; });
  return rates;
}

// The window

bool FamilyExchangeCopper::init() {
  if (!ModalLayer::init()) return false;
  box_ = add(this, group(WindowSize)).anchor(anchors::Center).at(win::center()).scale(boxScale());
  const float w = WindowSize.width;
  const float h = WindowSize.height;
  framing::panel(box_);
  add(box_, nineSlice("bg/bg_000000.png", {730, 390})).opacity(77).anchor(anchors::Top).at(w / 2, h - 85);
  framing::title(box_, "兑换铜板", 48, false);
  bar_ = add(box_, nineSlice("bg/bg_black_gradient.png", {360, 36})).opacity(128).at(205, 40);
  totalLabel_ = add(box_, label("可兑换0铜板", 28)).color(palette::Figure).at(205, 40);
  scroll_ = add(box_, make<engine::ScrollView>(Size(730, 370))).anchor(anchors::BottomLeft).at(30, 80);
  popups_ = add(box_, group());
  framing::cross(box_, [this] {
    playClick();
    removeFromParent();
  });
  add(box_, LabelButton::create(Green, "确认兑换", 250, [this] { onConfirm(); })).scale(0.8f).at(610, 40);
  add(box_, LabelButton::createClickedGrayButton("guesscards/btn_help.png", [this] { onHelp(); }))
      .anchor(anchors::Left)
      .at(205 + 180 - 20, 40);
  buildList();
  return true;
}

void FamilyExchangeCopper::buildList() {
  scroll_->removeAllChildren();
  ticks_.clear();
  items_ = app->propsDataModel->getFamilyPropInfo(exchangeableRates());
  const int n = static_cast<int>(items_.size());
  if (n == 0) return;
  const float height = (std::ceil(n / float(Columns)) - 1) * 190 + 160;
  scroll_->setContentSize({730, height});
  Menu* menu = add(scroll_->container(), ScrollViewMenu::create(scroll_)).at(0, 0);
  for (int i = 0; i < n; ++i) {
    Node* normal = getSpriteItem(items_[i]);
    Node* pressed = getSpriteItem(items_[i]);
    pressed->setOpacity(178);
    const int id = items_[i].propid;
    add(menu, menuItem(normal, pressed, [this, id] { onItem(id); }))
        .tag(id)
        .anchor(anchors::Left)
        .at((i % Columns) * 175.0f, height - 5 - ItemSize.height / 2 - (i / Columns) * (ItemSize.height + 15));
  }
  scroll_->setOffset(scroll_->minOffset());
}

Node* FamilyExchangeCopper::getSpriteItem(const QVCOPPERCONFIG& item) {
  NineSlice* cell = place(nineSlice("bg/bg_gray_rect.png", ItemSize)).cascading();
  add(cell, sprite(config::getPropIconFile(item.propid))).scale(0.86f).at(80, 90);
  NineSlice* plate = add(cell, nineSlice("intexp/exp_num_bg.png", {166, 47})).anchor(anchors::Bottom).at(80, -3);
  add(plate, label(str_format("×%llu", static_cast<unsigned long long>(std::max<int64_t>(item.num, 0))), 26))
      .color(palette::Figure)
      .at(83, 20);
  if (item.num > 0) {
    add(cell, sprite("icon/icon_btn_select.png")).at(142, 142);
    Sprite* tick = add(cell, sprite("icon/icon_select.png")).at(142, 142).tag(item.propid).hidden();
    if (tick) ticks_.emplace_back(tick);
  } else {
    add(cell, nineSlice("bg/bg_gray_rect.png", ItemSize)).centered();
    add(cell, sprite("txt/txt_buy_tip.png")).anchor(anchors::Bottom).at(80, 52);
  }
  return cell;
}

// Each item is drawn twice, for its two looks; the tick that shows is the one of the normal look.
void FamilyExchangeCopper::onItem(int propId) {
  playClick();
  const auto item = std::ranges::find(items_, propId, &QVCOPPERCONFIG::propid);
  if (item != items_.end() && item->num == 0) {
    return offerShopItem(app->shopModel->getShopItemInfoByBuyPropId(propId), AtLackOfProps);
  }
  bool shown = false;
  for (const RefPtr<Sprite>& tick : ticks_) {
    if (tick->tag() != propId) continue;
    tick->setVisible(!tick->isVisible());
    shown = tick->isVisible();
  }
  if (shown) {
    ticked_.push_back(propId);
  } else if (const auto at = std::ranges::find(ticked_, propId); at != ticked_.end()) {
    ticked_.erase(at);
  }
  updateScoreView();
}

void FamilyExchangeCopper::updateScoreView() {
  const familyfigures::CopperSelection selection = familyfigures::copperSelection(items_, ticked_);
  selection_ = selection.counts;
  total_ = selection.copper;
  totalLabel_->setText(str_format("可兑换%s铜板", config::getCalculateMoney(std::max<int64_t>(total_, 0)).c_str()));
}

void FamilyExchangeCopper::refresh() {
  buildList();
  ticked_.clear();
  updateScoreView();
}

void FamilyExchangeCopper::onConfirm() {
  playClick();
  const int least = app->familyModel->getMinExchangeCopper();
  if (total_ <= 0) return toast("请选择需要的道具");
  if (total_ < least) return toast(str_format("%d铜板起兑,多攒点道具再来吧", least));
  const std::map<int, int> selection = selection_;
  dispatchEvent("NTF_ENSURE_EXCHANGE_SURE", &selection);
}

void FamilyExchangeCopper::onHelp() {
  playClick();
  ExchangeConfig* rules = ExchangeConfig::create();
  if (!rules) return;
  rules->setAnchor({(rules->width() - 30) / rules->width(), 0});
  add(popups_, rules).at(205 + 180 + 18, 40 + 12);
}

void FamilyExchangeCopper::onEnter() {
  ModalLayer::onEnter();
  familyrequests::listenToFinish(*this, [this](FamilyOperation code) {
    if (code == ExchangeForCopper) {
      toast("兑换成功");
      refresh();
    } else if (code == Refresh) {
      removeFromParent();
    }
  });
  addEventListener("UPDATE_INT_EXP_PACKAGE", [this] { refresh(); });
  addEventListener("NTF_CLOSE_EXCHANGE_COPPER", [this] { removeFromParent(); });
  EffectUtil::doDialogEntrance(this, Shade.a, box_);
}

void FamilyExchangeCopper::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

// The rules

bool ExchangeConfig::init() {
  std::vector<QVFAMILYEXCHANGE> rows = exchangeableRates();
  std::ranges::stable_sort(rows, std::greater{}, &QVFAMILYEXCHANGE::familycopper);
  const Size size{310, 324};
  panel_ = add(this, nineSlice("bg/bg_help_exchange_copper.png", size, {50, 15, 4, 309}))
               .anchor(anchors::BottomLeft)
               .at(0, 0);
  setSize(size);
  Label* heading = add(this, label(str_format("%d铜板起兑，规则如下", app->familyModel->getMinExchangeCopper()), 22))
                       .align(Align::Left)
                       .color(RuleInk)
                       .anchor(anchors::Left);
  place(heading).at(16, size.height - 15 - heading->height() / 2);
  const float count = static_cast<float>(rows.size());
  const float tableHeight = count * 29 + 31;
  auto* scroll = add(this, make<engine::ScrollView>(Size(310, 276 - heading->height())))
                     .anchor(anchors::BottomLeft)
                     .at(0, 31.5f)
                     .get();
  scroll->setContentSize({310, tableHeight});
  Node* table = scroll->container();
  for (int k = 0; k <= static_cast<int>(count) + 1; ++k) {
    add(table, nineSlice("bg/bg_4d1600.png", {278, 2})).anchor(anchors::Left).at(16, k * 29.0f);
  }
  for (float x : {16.0f, 155.0f, 294.0f}) {
    add(table, nineSlice("bg/bg_4d1600.png", {2, count * 29 + 29})).anchor(anchors::Bottom).at(x, 0);
  }
  const float headY = count * 29 + 14.5f;
  add(table, label("游戏道具 x1", 22)).color(RuleInk).anchor(anchors::Left).at(20, headY);
  add(table, label("兑换的铜板", 22)).color(RuleInk).anchor(anchors::Right).at(290, headY);
  for (size_t i = 0; i < rows.size(); ++i) {
    const float y = (count - static_cast<float>(i)) * 29 - 14.5f;
    add(table, label(config::getPropName(rows[i].propid), 22)).color(RuleInk).anchor(anchors::Left).at(20, y);
    add(table, label(str_format("%d", rows[i].familycopper), 22)).color(RuleInk).anchor(anchors::Right).at(290, y);
  }
  scroll->setOffset(scroll->minOffset());
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         beganInside_ = panel_ && panel_->contains(touch.location);
                         return true;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         if (beganInside_ || (panel_ && panel_->contains(touch.location))) return;
                         playClick();
                         removeFromParent();
                       },
                   .swallows = true});
  return true;
}

// The prompts

namespace {

constexpr Size PromptSize{680, 454};

}  // namespace

CopperNotEnough* CopperNotEnough::create(const std::string& message) {
  auto* prompt = make<CopperNotEnough>();
  return prompt->init(message) ? prompt : nullptr;
}

EnsureExchangeInfo* EnsureExchangeInfo::create(const std::string& message) {
  auto* prompt = make<EnsureExchangeInfo>();
  return prompt->init(message) ? prompt : nullptr;
}

bool CopperNotEnough::init(const std::string& message) {
  if (!ModalLayer::init()) return false;
  container_ = add(this, group(PromptSize)).anchor(anchors::Center).at(win::center()).scale(boxScale());
  framing::panel(container_);
  framing::title(container_, "提示", PromptSize.height - 378);
  add(container_, label(message, 32)).at(340, 227);
  initView();
  framing::cross(container_, [this] {
    playClick();
    removeFromParent();
  });
  return true;
}

void CopperNotEnough::addButtons(const char* left, int leftTag, const char* right, int rightTag) {
  LabelButton* first = LabelButton::create(Green, left, 240, [this, leftTag] { menuCall(leftTag); });
  LabelButton* second = LabelButton::create(Blue, right, 240, [this, rightTag] { menuCall(rightTag); });
  add(container_, first).anchor(anchors::BottomLeft).at(70, 30);
  add(container_, second).anchor(anchors::BottomRight).at(PromptSize.width - 70, 30);
}

void CopperNotEnough::initView() { addButtons("取消", 0, "兑换铜板", 1); }

void CopperNotEnough::menuCall(int tag) {
  playClick();
  if (tag == 1) familyrequests::send(CopperRates);
  removeFromParent();
}

void CopperNotEnough::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doDialogEntrance(this, Shade.a, container_);
}

void EnsureExchangeInfo::initView() { addButtons("取消", 2, "确认", 3); }

void EnsureExchangeInfo::menuCall(int tag) {
  playClick();
  if (tag == 3) dispatchEvent("EVT_FAMILY_COPPER_EXCHANGE", &selection_);
  removeFromParent();
}
