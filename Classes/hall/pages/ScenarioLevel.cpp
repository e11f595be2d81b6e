/*
 * Shows one of two pages in the same layers: a play type's room list with quick start, or the
 * private tables' entry. Either way the bars are set up, the content is added and
 * enterSceneAnimation() slides the bars in. exitSceneAnimation() sends all of it out and empties
 * the layers half a second later. That has to happen before the next page is filled, as nothing is
 * cleared on entry.
 */
#include "hall/pages/ScenarioLevel.h"

#include "app/Application.h"
#include "config/PlayTypes.h"
#include "config/Profile.h"
#include "hall/HallKit.h"
#include "hall/bars/NavBannerLevel.h"
#include "hall/bars/NavModule.h"
#include "hall/rooms/RoomLayer.h"
#include "hall/rooms/RoomPrivyLayer.h"
#include "models/session/RemoteModel.h"
#include "records/HallStart.h"
#include "records/PlayType.h"
#include "ui/widgets/LabelButton.h"

bool ScenarioLevel::init() {
  if (!Scenario::init()) return false;
  createBanner();
  // Both bars are used later without a test, so a missing one fails the page here.
  return banner_ && bottom_;
}

void ScenarioLevel::createBanner() {
  banner_ = add(barLayer, NavBannerLevel::create()).hidden();
  bottom_ = add(barLayer, NavModuleLevel::create()).hidden();
}

void ScenarioLevel::showCommonLayer(int roomType) {
  roomType_ = roomType;
  createCommonLayer(roomType);
}

void ScenarioLevel::createCommonLayer(int roomType) {
  const float f = win::scaleFit;
  // The bottom frame is slid in with the banner on both pages; its visibility alone keeps it out
  // of this one.
  bottom_->setVisible(false);
  banner_->setVisible(true);
  banner_->setVisNavBannerPanel(false);
  banner_->updateTitle(roomType);

  MenuItem* quick = place(LabelButton::createClickedGrayButton("button/btn_quick_room.png", [this] { onQuickStart(); }))
                        .scale(f)
                        .anchor(anchors::Right)
                        .at(win::width(), win::height() / 2);
  MenuItem* duel = nullptr;
  if (roomType == PlayType::DoubleKill && profile::isPrivyEnabled()) {
    duel = place(LabelButton::createClickedGrayButton("button/btn_duel.png", [this] { onDuel(); }))
               .scale(f)
               .anchor(anchors::Right)
               .at(win::width() - 5 * f, 130 * win::scaleY);
  }
  Menu* menu = add(buttonLayer, menuAtOrigin({quick}));
  if (duel) menu->addChild(duel);
  add(contentLayer, RoomLayer::create(roomType)).anchor(0, 0).at(0, 0);
  enterSceneAnimation(0.5f);
}

void ScenarioLevel::showPrivyLayer(int tip) { createPrivyLayer(tip); }

void ScenarioLevel::createPrivyLayer(int tip) {
  bottom_->setVisible(true);
  banner_->setVisible(true);
  banner_->setVisNavBannerPanel(true);
  banner_->updateTitle(HallPage::Privy);
  add(contentLayer, RoomPrivyLayer::create(tip));
  enterSceneAnimation(0.5f);
}

void ScenarioLevel::enterSceneAnimation(float seconds) {
  // Also drops a resetLayers() still waiting from an exit, which would empty the page just filled.
  stopAllActions();
  slideBarsIn(banner_, bottom_, seconds);
}

void ScenarioLevel::exitSceneAnimation(float seconds) {
  stopAllActions();
  slideBarsOut(banner_, bottom_, seconds);
  fadeOutLayer(contentLayer);
  fadeOutLayer(buttonLayer);
  // The delay is fixed to match the half second of fadeOutLayer(), whatever `seconds` is.
  runAction(act::after(0.5f, [this] { resetLayers(); }));
}

void ScenarioLevel::resetLayers() {
  banner_->setVisible(false);
  bottom_->setVisible(false);
  emptyLayers({buttonLayer, contentLayer});
}

void ScenarioLevel::onQuickStart() {
  playClick();
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  const int playType = config::getPlayType(roomType_);
  // A room type without a play type gives -1, and the click goes no further.
  if (playType == -1) return;
  reportClick("大厅-场次选择-快速开始-点击");
  dispatchEvent("EVT_QUICK_ENTER", playType);
}

void ScenarioLevel::onDuel() {
  playClick();
  reportClick("大厅-场次选择-大王二杀一-生死局-点击");
  dispatchEvent("EVT_PRIVY_DUEL", 0);
}
