#include "features/horn/HornLayer.h"

#include "Net/Socket/Services/HornService.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "features/horn/Horn.h"
#include "features/horn/HornConfigLayer.h"
#include "features/horn/HornMenu.h"
#include "models/session/LocalStorageModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/HornModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Horn.h"
#include "records/Shop.h"
#include "ui/overlays/ShieldLayer.h"
#include "ui/richtext/RichTextScrollPanel.h"
#include "ui/widgets/LabelButton.h"
#include "util/CharsetUtil.h"
#include "util/PromptText.h"
#include "util/platform/PlatformFunction.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int OwnWords = 1;
constexpr int NotEnoughHorns = 1;
constexpr int LackPosition = 4;

void tip(const std::string& text) { PromptText(engine::stage().scene(), 345 * win::scaleY, text, 3); }

std::string withoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

}  // namespace

HornLayer* HornLayer::getInstance() {
  static HornLayer* layer = [] {
    auto* made = &engine::immortal<HornLayer>();
    made->init();
    return made;
  }();
  return layer;
}

HornClassifiedLayer* HornClassifiedLayer::getInstance() {
  static HornClassifiedLayer* layer = [] {
    auto* made = &engine::immortal<HornClassifiedLayer>();
    made->init();
    return made;
  }();
  return layer;
}

bool HornLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  listenToBackKey([this] {
    if (app->gameModel->isInGame()) return;
    PlatformFunction::reportClickEvent("大厅-喇叭-安卓物理返回键-关闭-点击");
    removeFromParent();
  });
  return true;
}

void HornLayer::initView() {
  content_ = add(this, group()).at(win::center()).scale(win::scaleFit * win::scaleExtra);
  add(content_, nineSlice("bg/dg_bg.png", {820, 520}));
  Menu* menu = add(content_, menuAtOrigin()).z(2);
  menu->setPosition({0, 0});
  add(menu, LabelButton::createClickedGrayButton("button/btn_x.png", [this] { onClose(); })).at(395, 245);
  initBg();
  initEditBox();
  initRecordPanel();
  add(content_, Horn::create(true)).at(-315, -190);
  costNode_ = add(content_, group());
  stateNode_ = add(content_, group()).z(1);
}

void HornClassifiedLayer::initBg() {
  add(content_, label("游戏消息", 36)).at(0, 210).color(palette::Mint);
  add(content_, nineSlice("bg/bg_gray_round.png", {790, 418})).at(0, -38);
}

void HornLayer::initEditBox() {
  Node* row = add(content_, group()).at(0, -200).visible(profile::isCustomChatEnabled());
  add(row, nineSlice("login/bg_edit.png", {582, 70})).at(-94, 0);
  const float f = win::scaleFit * win::scaleExtra;
  editBox_ = add(row, make<engine::EditBox>(Size{414 * f, 70 * f})).anchor(anchors::Center).scale(1 / f).at(-72, 0);
  editBox_->setFontSize(26 * f);
  editBox_->setTextColor(colors::Black);
  editBox_->setPlaceholder("请输入全服广播信息…");
  editBox_->setMaxLength(MaxLength);
  editBox_->setDelegate(this);
  editBox_->setText(app->hornModel->getLastInput());
  sendButton_ = add(row, HornMenu::create([this] { onSend(); })).anchor(anchors::Center).at(296, 0);
}

void HornLayer::initRecordPanel() {
  const Size size = recordSize();
  record_ = add(content_, RichTextScrollPanel::create(size, 50)).at(10, -150);
}

void HornLayer::appendHorn(const QVHORNINFO& horn) { record_->append(HornModel::getHornRichText(horn)); }

void HornLayer::setPresetText(const std::string& text) {
  editBox_->setText(text);
  sendButton_->setEnabled(!text.empty());
}

void HornLayer::editBoxEditingDidBegin(engine::EditBox* box) {
  box->setPlaceholderColor(palette::Pressed);
  box->setPlaceholder("请输入全服广播信息…");
}

void HornLayer::editBoxTextChanged(engine::EditBox*, const std::string& text) {
  sendButton_->setEnabled(!text.empty());
}

void HornLayer::editBoxEditingDidEnd(engine::EditBox* box) {
  const std::string text = withoutSpaces(CharsetUtil::getBlockedUniversalUTF8Text(box->text(), MaxLength));
  box->setText(text);
  app->hornModel->setLastInput(text);
}

void HornLayer::onSend() {
  playClick();
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(Horn::PropId);
  int cost = 1;
  if (config.propid > 0 && config.isvalid) {
    cost = PropsDataModel::getPropCost(config.costs, config.usednum + 1);
    // A new price is shown before it is paid: this press sends nothing.
    if (config.costchanges && !config.costs.empty()) {
      initHornConfigLayer();
      app->propsDataModel->updatePropCostTip(Horn::PropId, false);
      return;
    }
  }
  if (app->propsDataModel->getPropDataFromPropId(Horn::PropId).num < cost) return lackHorn();
  const std::string text = editBox_->text();
  if (text.empty()) return tip("发送内容不能为空");
  app->hornModel->clearLastInput();
  if (!app->hornModel->isBroadable()) return tip("发送失败，请稍候再试！");
  if (!app->hornModel->isHornEnabled()) return tip(str_format("喇叭使用过于频繁，%d秒后再发吧！", RateLimitSeconds));
  editBox_->setText("");
  sendButton_->setEnabled(false);
  app->hornService->SendHorn(OwnWords, text, 0, "");
}

void HornLayer::initHornConfigLayer() {
  costNode_->removeAllChildren();
  add(costNode_.get(), HornConfigLayer::create()).anchor(0.85683763F, 0).at(-85, -173);
}

void HornLayer::lackHorn() {
  BuyRequest request;
  request.item = app->shopModel->getShopItemInfoByBuyPropId(Horn::PropId);
  request.position = LackPosition;
  request.costType = ShopModel::getDefaultBuyType(request.item);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void HornLayer::onClose() {
  playClick();
  dispatchEvent("HORN_CLOSE");
}

void HornClassifiedLayer::onClose() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-喇叭-关闭-点击");
  removeFromParent();
}

void HornLayer::onUpdateState() {
  stateNode_->removeAllChildren();
  const bool shielded = app->localStorageModel->getHornShield();
  editBox_->setEnabled(!shielded);
  if (!shielded) return;
  Node* cover = add(stateNode_.get(), make<ShieldLayer>(Size{790, 490})).anchor(anchors::Center);
  add(cover, nineSlice("bg/bg_9_opacity_75.png", {790, 490})).anchor(anchors::BottomLeft).opacity(165);
  add(cover, label("你已设置屏蔽世界喇叭/游戏聊天", 32)).anchor(anchors::Bottom).at(395, 255).color(palette::Figure);
  Label* ask = label("发言请先", 32);
  MenuItem* link = LabelButton::createLabelButton(
      "切换设置>>",
      [] {
        playClick();
        EventWrapper::dispatchEvent("EVT_MENUOPT_CLICK", 2);
        EventWrapper::dispatchEvent("NTF_SHOW_SET");
      },
      {0, 255, 0}, 32, false, false, 0, false);
  const float d = 395 - (link->size().width - ask->size().width) / 2;
  add(cover, ask).anchor(anchors::TopRight).at(d - 5, 235).color(palette::Figure);
  Menu* menu = add(cover, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, link).anchor(anchors::TopLeft).at(d + 5, 237);
}

void HornLayer::onUseResult(Event* event) {
  const auto* answer = event->payload<ACKUseHorn>();
  if (answer && answer->result_id() == NotEnoughHorns) lackHorn();
}

void HornLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("HORN_CLICKED", [this] { onHornClicked(); });
  addEventListener("NTF_USE_HORN_RESULT", &HornLayer::onUseResult);
  addEventListener("NTF_CREDIT_LOW", [this] { removeFromParent(); });
  addEventListener("NTF_UPDATE_HORN_USE_TIMES", [this] { sendButton_->updateView(); });
  onUpdateState();
}

void HornLayer::onExit() {
  stopAllActions();
  removeAllEventListeners();
  ModalLayer::onExit();
}
