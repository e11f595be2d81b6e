/*
 * Builds the hall, fills its layers and connects events to dialogs. createScene makes the scene
 * and the hall, and init sets up the pages and the notice the hall starts with. The feature
 * listeners are added in onEnter and dropped in onExit, while the common ones are added and
 * removed by the scene as the hall comes to the front or goes behind a game. Dialogs opened
 * through open() share one layer.
 */
#include "hall/Home.h"

#include <algorithm>
#include <utility>

#include "Engine/render/TextureCache.h"
#include "Net/Socket/ConnectProxy.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "compete/CompeteLayer.h"
#include "features/member/kick/BeKickDialog.h"
#include "features/shop/scene/ShopLayer.h"
#include "hall/AwardLayer.h"
#include "hall/CustomScene.h"
#include "hall/HomeTipLayer.h"
#include "hall/attached/LuaHelper.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "records/Shop.h"
#include "ui/dialogs/leaving/ExitConfirmDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "ui/dialogs/notices/TipDialog.h"
#include "ui/dialogs/rewards/GetRewardDialog.h"
#include "ui/overlays/WaitingLayer.h"

namespace {

// What the screens that the hall opens show first: the backdrop of the tables and of the offline hall, which would
// otherwise reach OpenGL inside their first frame.
constexpr const char* PicturesOfTheNextScreens[] = {"bg/bg_gradient.png"};

}  // namespace

Scene* Home::createScene(int mode, int tip, bool animate) {
  CustomScene* scene = build<CustomScene>();
  Home* home = make<Home>();
  // setHome also brings the hall to the front, which reaches into its layers, so it runs only
  // after init has succeeded.
  if (home->init(mode, tip, animate)) scene->setHome(home);
  return scene;
}

bool Home::init(int mode, int tip, bool animate) {
  layers_.initialize(this);
  add(layers_.backgroundLayer, sprite("bg/bg_homeBg.png")).anchor(anchors::BottomLeft).scale(win::scaleX, win::scaleY);
  holdNextScreens(true);
  layers_.awardHostLayer->addChild(AwardLayer::create());
  layers_.tipLayer->addChild(make<HomeTipLayer>());
  scenarioMediator_.initialize(layers_.pageLayer);
  scenarioMediator_.showLayer(animate, mode, tip);
  // Kept so that the closed-match notice below reuses this page and does not open a second one.
  CompeteLayer* competitions = mode == HallPage::WithMatches ? openCompetitions() : nullptr;

  if (tip == HallTip::MatchClosed) {
    if (!competitions) competitions = openCompetitions();
    competitions->tipBigBlack("本时段比赛已结束，请待下次开放时再来");
  } else {
    showStartTip(tip);
  }
  listenToBackKey([this] { open(ExitConfirmDialog::create()); });
  return true;
}

void Home::holdNextScreens(bool holds) {
  if (!holds) return nextScreens_.clear();
  // While the pictures are held, a repeated call reads nothing again.
  if (!nextScreens_.empty()) return;
  // The larger scale decides the detail: with scaleX 1.5 and scaleY 1.2 the pictures are read for
  // 1.5, enough for the axis that is stretched more.
  nextScreens_ = engine::textures().preload(
      PicturesOfTheNextScreens, {}, engine::TextureCache::Detail::AsTheWindowShows, std::max(win::scaleX, win::scaleY));
}

// Runs inside init, before the hall is on the stage. A tip that needs the hall's listeners must
// therefore be put off until onEnter, as ReplayList is.
void Home::showStartTip(int tip) {
  switch (tip) {
    case HallTip::Frozen: return open(ErrorDialog::create("您的账号存在作弊等违规操作已被冻结！"));
    case HallTip::NoWatching:
    case HallTip::NotReady:
    case HallTip::KickedByOwner: return open(BeKickDialog::create());
    case HallTip::CrowdedOut: return open(CrowdOutDialog::create());
    case HallTip::CoinShop: return createShopLayerWithTag(ShopLayer::Coins);
    case HallTip::ReplayList: asksForReplays_ = true; return;
    // These two open nothing here; the tip has already gone to the scenario mediator in init.
    case HallTip::LoginPanel:
    case HallTip::LeftTable: return;
    default:
      // Any other tip above None is used as the id of a TipDialog; None and lower values show
      // nothing.
      if (tip > HallTip::None) open(TipDialog::create(tip));
  }
}

void Home::onEnter() {
  app->gameModel->setOffline(false);
  app->connectProxy->CheckRetry();
  Layer::onEnter();
  scenarioMediator_.registerEvents();
  app->userModel->resetLastDisplayedInfo();

  listenToLogin();
  listenToAccounts();
  listenToRooms();
  listenToShop();
  listenToMembers();
  listenToProps();
  listenToExchange();
  listenToRewards();
  listenToFamily();
  listenToFamilyDialogs();
  listenToSocial();
  listenToUpdates();
  listenToFeatures();
  listenToNotices();
  listenToUserCentre();
  listenToAttachedGames();
  // Sent after all the listeners are in place, so that the answer finds them. The exchange clears
  // the flag, so entering again does not repeat the request.
  if (std::exchange(asksForReplays_, false)) dispatchEvent("EVT_GET_GAME_VIDEO_LIST");
}

// The hall, commonListeners_ and familyDialogs_ are separate listeners, so each has to be emptied
// for itself.
void Home::onExit() {
  removeAllEventListeners();
  removeCommonListeners();
  familyDialogs_.removeAllEventListeners();
  scenarioMediator_.removeEvents();
  luahelper::LuaHelper::getInstance()->destroyGameContainer();
  Layer::onExit();
}

// Registered on commonListeners_ and not on the hall, so that lowering the hall behind a game
// silences just these rows while the feature listeners go on hearing.
void Home::addCommonListeners() {
  listen(commonListeners_,
         {
             {"EVT_SHOW_BUY_DIALOG", [this](const BuyRequest& request) { showBuyCommonDialog(request); }},
             {"NTF_SHOW_BUY_CONFIRM_DIALOG",
              [this](int64_t beans) { screens::showBuyConfirm(layers_.dialogLayer, beans); }},
             {"NTF_GET_REWARD",
              [this](const std::vector<QVPROPNUM>& rewards) {
                if (!rewards.empty()) open(GetRewardDialog::create(rewards));
              }},
         });
  listenToAccountsInFront();
}

void Home::listen(EventWrapper& listener, Routes routes) {
  for (const EventRoute& route : routes) {
    // The route is captured by copy, because the rows of the initializer list are gone by the time
    // an event arrives.
    listener.addEventListener(route.name(), [route](Event* event) { route.run(nullptr, event); });
  }
}

void Home::onWaiting() { WaitingLayer::sharedInstance()->show(); }

void Home::hideWaiting() { WaitingLayer::sharedInstance()->hide(); }

void Home::finishWithText(const std::string& text) {
  hideWaiting();
  toast(text);
}
