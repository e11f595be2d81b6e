#include "features/exchange/ExchangeCenterLayer.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "features/exchange/ExchangeRecordLayer.h"
#include "features/exchange/FeeExchangeLayer.h"
#include "features/exchange/MoneyExchangeLayer.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float FrameWidth = 194;
constexpr int BackTag = 1001;

// Each with the name that its click report gives.
const std::vector<TabBanner::Tab> Tabs{{"兑换券兑换", "兑换券"}, {"游戏豆兑换", "游戏豆"}, {"兑换记录", "兑换"}};

}  // namespace

bool ExchangeCenterLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  doMoveToScene();
  listenToBackKey([this] {
    PlatformFunction::reportClickEvent("大厅-兑换-安卓物理返回键-返回-点击");
    doBackToScene();
  });
  return true;
}

void ExchangeCenterLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_CHANGE_EXCHANGE_LAYER", [this](Event* event) { displayTagContent(event->asInt()); });
  addEventListener("NTF_EXCHANGE_BACK", [this] { onBackMenuCall(); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] { updateMoney(); });
  addEventListener("UPDATE_INT_EXP_PACKAGE", [this] { updateMoney(); });
}

void ExchangeCenterLayer::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void ExchangeCenterLayer::initView() {
  const float f = win::scaleFit;
  banner_.emplace(this, FrameWidth, Tabs, [this](int tab) { onTagMenuCall(tab); });
  const float y = banner_->y();
  MenuItem* back = add(banner_->menu(), LabelButton::createButtonBack([this] { onBackMenuCall(); }))
                       .tag(BackTag)
                       .scale(f)
                       .anchor(0, 0.5f)
                       .at(14 * f, y);

  const float dividerX = back->bounds().right() + 20 * win::scaleX;
  add(this, nineSlice("bg/bg_div_line.png", {4, 52})).scale(f).at(dividerX, y);
  beans_ = add(this, label(str_format("游戏豆：%d", 0), 26))
               .scale(f)
               .textColor(palette::Figure)
               .anchor(anchors::Left)
               .at(dividerX + 20 * win::scaleX, y + 20 * f)
               .z(3);
  tickets_ = add(this, label(str_format("兑换券：%d", 0), 26))
                 .scale(f)
                 .textColor(palette::Figure)
                 .anchor(anchors::Left)
                 .at(dividerX + 20 * win::scaleX, y - 20 * f)
                 .z(3);
  updateMoney();
  initContents();
}

void ExchangeCenterLayer::initContents() {
  tabLayers_[Tickets] = FeeExchangeLayer::create();
  tabLayers_[Beans] = MoneyExchangeLayer::create();
  tabLayers_[Records] = ExchangeRecordLayer::create();
  displayTagContent(Tickets);
}

void ExchangeCenterLayer::displayTagContent(int tab) {
  if (tab < Tickets || tab >= TabCount || !tabLayers_[static_cast<size_t>(tab)]) return;
  banner_->content()->removeAllChildren();
  tab_ = tab;
  banner_->select(tab);
  banner_->content()->addChild(tabLayers_[static_cast<size_t>(tab)]);
}

void ExchangeCenterLayer::onTagMenuCall(int tab) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-兑换-%s-点击", banner_->item(tab)->name().c_str()));
  displayTagContent(tab);
}

void ExchangeCenterLayer::updateMoney() {
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  beans_->setText(str_format("游戏豆：%s", config::getCalculateMoney(me.money).c_str()));
  const int64_t tickets = app->propsDataModel->getPropDataFromPropId(prop::ExchangeTicket).num;
  tickets_->setText(str_format("兑换券：%lld", static_cast<long long>(tickets)));
}

void ExchangeCenterLayer::onBackMenuCall() {
  PlatformFunction::reportClickEvent("大厅-兑换-返回-点击");
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  doBackToScene();
}

void ExchangeCenterLayer::doMoveToScene() {
  setPosition({0, -win::height()});
  runAction(act::moveTo(SlideSeconds, {0, 0}));
}

void ExchangeCenterLayer::doBackToScene() { leave(act::moveTo(SlideSeconds, {0, -win::height()})); }
