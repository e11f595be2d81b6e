/*
 * Shows the offline hall, from which a game is started, resumed or dropped. The saved data decide
 * which buttons fill the mode area: the play types when the last game is finished, otherwise
 * continue and drop. Choosing a type stores it and opens the prop layer, while continuing replaces
 * the scene with the table at once. Dropping goes through a dialog and is carried out when a drop
 * event arrives; the play types then take the place of the two buttons.
 */
#include "offline/OfflineScene.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Settings.h"
#include "game/GameConfig.h"
#include "models/offline/OfflineModel.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "offline/dialogs/OfflineDialog.h"
#include "offline/hall/OfflineInfoBar.h"
#include "offline/props/OfflinePropLayer.h"
#include "offline/table/GameOffline.h"
#include "records/HallStart.h"
#include "records/PlayType.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/TouchCollectorLayer.h"
#include "util/platform/PlatformFunction.h"

namespace {

const std::string StorageNote = "只存于本设备，更换设备或卸载重装将丢失。";

// Indexed by play type, in the same order as the pictures in initPlayMenu().
constexpr const char* StartPaths[] = {"单机场-开点发4-开始游戏", "单机场-大王2杀1-开始游戏",
                                      "单机场-6副牌够级-开始游戏"};

}  // namespace

Scene* OfflineScene::createScene() {
  Scene* scene = make<Scene>();
  auto* hall = make<OfflineScene>();
  if (hall->init()) scene->addChild(hall);
  return scene;
}

bool OfflineScene::init() {
  // Must come before initView(), which asks the model whether the last game is finished.
  OfflineModel::getInstance()->loadData();
  initView();
  return true;
}

void OfflineScene::initView() {
  const float W = win::width();
  const float H = win::height();
  const float fit = win::scaleFit;
  add(this, sprite("bg/bg_gradient.png")).anchor(anchors::BottomLeft).scale(win::scaleX, win::scaleY);
  add(this, sprite("bg/bg_words.png"))
      .anchor(anchors::TopRight)
      .at(W - 123 * win::scaleX, H - 5 * win::scaleY)
      .scale(fit);
  add(this, sprite("bg/bg_bamboo_right.png")).anchor(anchors::TopRight).at(W, H).scale(fit);
  add(this, sprite("bg/bg_bamboo_left.png")).anchor(anchors::TopLeft).at(0, H).scale(fit);
  add(this, sprite("bg/bg_logo_danji.png")).at(W / 2 + 40 * win::scaleX, H / 2 + 64 * win::scaleY).scale(fit);
  // This height is provisional: initPlayMenu() and initDropMenu() move the note below their own
  // buttons, so it has to exist before either is called.
  storageNote_ = add(this, label("战绩和道具" + StorageNote, 24))
                     .at(W / 2, H / 2 - 250 * win::scaleY)
                     .color(palette::Figure)
                     .scale(fit);
  // Holds only what depends on the state of the game, so that switching menus can empty it without
  // touching the rest of the hall.
  modeArea_ = add(this, group());

  Menu* menu = add(this, menuAtOrigin());
  // Where the offline table has its back button, over the upper-left seat.
  place(addButton(menu, "button/btn_back.png", [this] {
    backMenuCallBack();
  })).at(game::GameConfig::posRoles[4].x, H - 60 * win::scaleY);

  const float tabScale = fit * win::scaleExtra;
  add(menu, menuItem(createPropSprite(false), createPropSprite(true), [this] { propMenuCallBack(); }))
      .scale(tabScale)
      .at(W - 30 * tabScale, H / 2 + 70 * tabScale);

  OfflineModel* model = OfflineModel::getInstance();
  if (model->isFinished()) {
    // Only a finished game has its tribute cleared; an unfinished one is left alone so that it can
    // be continued.
    OfflineModel::clearTribute();
    initPlayMenu();
  } else {
    initDropMenu();
  }

  add(this, OfflineInfoBar::create()).anchor(anchors::BottomLeft).at(0, 0);
  add(this, TouchCollectorLayer::create());
  listenToBackKey([this] { backMenuCallBack(); });
}

MenuItem* OfflineScene::addButton(Node* parent, const std::string& picture, MenuCallback callback) {
  return add(parent, LabelButton::createClickedGrayButton(picture, std::move(callback), true)).scale(win::scaleFit);
}

// Called once for each look of the menu item; the pressed tab differs only in its tint.
Node* OfflineScene::createPropSprite(bool pressed) {
  constexpr Size TabSize{63, 140};
  Node* tab = place(group(TabSize)).cascading();
  add(tab, nineSlice("bg/bg_manager_btn.png", TabSize)).anchor(anchors::BottomLeft);
  add(tab, label("道", 30)).anchor(anchors::Bottom).at(36.5f, 73).textColor(palette::Figure).outline(palette::Figure);
  add(tab, label("具", 30)).anchor(anchors::Top).at(36.5f, 67).textColor(palette::Figure).outline(palette::Figure);
  if (pressed) tab->setColor(palette::Pressed);
  return tab;
}

void OfflineScene::initPlayMenu() {
  // Takes away the continue and drop buttons when this is called after a drop.
  modeArea_->removeAllChildren();
  Menu* menu = add(modeArea_, menuAtOrigin());
  const float y = win::height() / 4 + 20 * win::scaleY;
  const char* pictures[] = {"button/btn_kdf4.png", "button/btn_dwesy.png", "button/btn_6fpgj.png"};
  // The type is also the index into the pictures and sets the place: type 1 stands in the middle,
  // type 0 would be 300 scaled units to its left and type 2 as far to its right. A new type needs
  // an entry here and in StartPaths.
  for (int type = OfflinePlayType::FourDecks; type <= OfflinePlayType::SixDecks; ++type) {
    // `type` is captured by value, because the loop has moved on by the time a button is tapped.
    place(addButton(menu, pictures[type], [this, type] {
      startMenuCallBack(type);
    })).at(win::width() / 2 + (type - 1) * 300 * win::scaleX, y);
  }
  // Under the buttons' touch areas, which reach beyond their pictures.
  storageNote_->setY(y - 110 * win::scaleY);
}

void OfflineScene::initDropMenu() {
  modeArea_->removeAllChildren();
  Menu* menu = add(modeArea_, menuAtOrigin());
  const float y = win::height() / 2 - 160 * win::scaleY;
  place(addButton(menu, "button/btn_continue.png", [this] {
    continueMenuCallBack();
  })).at(win::width() / 2 - 180 * win::scaleX, y);
  place(addButton(menu, "button/btn_drop.png", [this] {
    dropMenuCallBack();
  })).at(win::width() / 2 + 180 * win::scaleX, y);
  add(modeArea_, label("您有上次没打完的牌局，请继续游戏。", 24))
      .at(win::width() / 2, y + 100 * win::scaleY)
      .scale(win::scaleFit);
  // Under the buttons' touch areas, which reach beyond their pictures.
  storageNote_->setY(y - 110 * win::scaleY);
}

// Pairs with onExit(), which takes back the offline flag and the listeners; without that, entering
// again would register each listener twice.
void OfflineScene::onEnter() {
  Layer::onEnter();
  app->gameModel->setOffline(true);
  app->roomModel->resetCurrentRoom();
  addEventListener("EVT_OFFLINE_DROP", &OfflineScene::onDrop);
  addEventListener("EVT_OFFLINE_DROP_FREE", &OfflineScene::onDropFree);
  addEventListener("NTF_EXPMODE_PROMPT", [this] { screens::showExperiencePrompt(this); });
  addEventListener("NTF_EXPMODE_PROCESSDIALOG", [this] { screens::showExperienceProcess(this); });
}

void OfflineScene::onExit() {
  app->gameModel->setOffline(false);
  removeAllEventListeners();
  Layer::onExit();
}

// No table is opened here: the type is stored in the model and the prop layer comes first. `type`
// must be a valid index of StartPaths.
void OfflineScene::startMenuCallBack(int type) {
  playClick();
  PlatformFunction::reportClickEvent(StartPaths[type]);
  OfflineModel::getInstance()->setPlayType(type);
  showOnScene(OfflinePropLayer::create(OfflinePropLayer::FromHall));
}

void OfflineScene::continueMenuCallBack() {
  playClick();
  PlatformFunction::reportClickEvent("单机场-继续牌局");
  // The play type comes from the model, as the resumed game must keep the one it was started with.
  engine::stage().replaceScene(GameOffline::createScene(OfflineModel::getInstance()->getPlayType()));
}

// Nothing is dropped yet; the game stays until onDrop() or onDropFree() hears of it.
void OfflineScene::dropMenuCallBack() {
  playClick();
  PlatformFunction::reportClickEvent("单机场-新开牌局");
  showOnScene(OfflineDropDialog::create());
}

void OfflineScene::propMenuCallBack() {
  playClick();
  showOnScene(OfflinePropLayer::createMyProps(OfflinePropLayer::FromHall));
}

void OfflineScene::backMenuCallBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  screens::openHall(HallPage::Main, HallTip::None, true);
}

void OfflineScene::onDrop() { afterDrop(false); }

// Acts only on a payload that is true. With false, or with no payload, the game and the buttons
// stay as they are.
void OfflineScene::onDropFree(Event* event) {
  if (event->hasPayload() && event->value().asBool()) afterDrop(true);
}

// The model drops the game before the events go out, so listeners that read it find the new state.
// The play types are then shown without asking isFinished() again.
void OfflineScene::afterDrop(bool shared) {
  OfflineModel::getInstance()->drop(shared);
  dispatchEvent("NTF_OFFLINE_DROP");
  dispatchEvent("NTF_OFFLINE_UPDATE_SCORE");
  initPlayMenu();
}
