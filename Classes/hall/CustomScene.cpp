#include "hall/CustomScene.h"

#include "DDZ/table/DDZOnline.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Stage.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "hall/AttachedGameDailogs.h"
#include "hall/Home.h"
#include "hall/attached/LuaHelper.h"
#include "Net/Socket/ConnectProxy.h"
#include "models/games/RozazeModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Unset.h"

namespace {

constexpr int CompetitionJoined = 2;
constexpr int BackZ = 1;
constexpr int FrontZ = 2;
// A table that waits to enter takes the first frame after the answer that draws nothing, or the last of these.
constexpr int MostFramesBeforeTheTableEnters = 3;

}  // namespace

bool CustomScene::init() {
  rootLayer_ = add(this, make<Layer>());
  gameContainer_ = add(rootLayer_, make<Layer>());
  ddzContainer_ = add(gameContainer_, make<Layer>());
  attachedGameContainer_ = add(gameContainer_, make<Layer>());
  attachedDialogLayer_ = make<Layer>();
  return true;
}

void CustomScene::setHome(Home* home) {
  if (home_) home_->removeFromParent();
  home_ = add(rootLayer_, home);
  homeOnTop_ = false;
  topHome();
}

void CustomScene::onEnter() {
  Scene::onEnter();
  addEventListener("NTF_COMPETE_APPLY", &CustomScene::onCompeteApply);
  addEventListener("NTF_COMPETE_FINISH", &CustomScene::onCompeteFinish);
  addEventListener("DDZONLINE_START", &CustomScene::onDDZStart);
  addEventListener("DDZONLINE_REMOVE", &CustomScene::onDDZRemove);
  addEventListener("ATTACHED_GAME_START", &CustomScene::onAttachedGameStart);
  addEventListener("ATTACHED_GAME_REMOVE", &CustomScene::onAttachedGameRemove);
}

void CustomScene::onExit() {
  removeAllEventListeners();
  unschedule(&CustomScene::makeTableAhead);
  tableAhead_ = nullptr;
  dropTableEntering();
  luahelper::LuaHelper::getInstance()->destroyGameContainer();
  Scene::onExit();
}

void CustomScene::topHome() {
  if (homeOnTop_) return;
  arrangeSides(true);
  home_->addChild(screens::takeRedBagLayer());
  app->propsDataModel->setNextPropId(Unset);
  home_->addCommonListeners();
  app->rozazeModel->setAutoRozaze(false);
  app->rozazeModel->setHide(false);
}

void CustomScene::lowerHome() {
  if (!homeOnTop_) return;
  arrangeSides(false);
  clearDialog();
  home_->removeCommonListeners();
}

void CustomScene::arrangeSides(bool homeOnTop) {
  homeOnTop_ = homeOnTop;
  place(home_).z(homeOnTop ? FrontZ : BackZ).visible(homeOnTop);
  place(gameContainer_).z(homeOnTop ? BackZ : FrontZ).visible(!homeOnTop);
}

void CustomScene::clearDialog() {
  attachedDialogLayer_->removeFromParent();
  attachedDialogLayer_->removeAllChildren();
}

// The competition's table is made while the application is read, in a frame that draws nothing, so that the frame of
// the answer only puts it behind the hall; off the scene it hears nothing and reads nothing ahead. It takes the second
// of two such frames in which nothing else asked for the next one, after what readies itself ahead for the page, as
// the waiting screen's picture of the window does a share a frame. A player who applies before it is made has it made
// by the answer.
void CustomScene::onCompeteApply() {
  if (hasTable() || tableAhead_) return;
  quietFrames_ = 0;
  schedule(&CustomScene::makeTableAhead);
}

void CustomScene::makeTableAhead() {
  const bool othersWorkAhead = engine::scheduler().isNextFrameAskedFor();
  engine::scheduler().askForNextFrame();
  quietFrames_ = othersWorkAhead || engine::stage().drawsThisFrame() ? 0 : quietFrames_ + 1;
  if (quietFrames_ < 2) return;
  unschedule(&CustomScene::makeTableAhead);
  tableAhead_ = DDZOnline::create();
}

// The competition's table waits behind the hall from the application on; a second application makes no other. The
// hall lets go of what it holds for its own tables first, so that the competition's table reads its pictures ahead in
// that room. Its entering, a hundred and more listeners and pieces, waits for the first frame after the answer that
// draws nothing, and the game's messages wait with it: the next one, as the hand that a rejoin's board info announces,
// reaches a table that stands.
void CustomScene::onCompeteFinish(Event* event) {
  if (event->asInt() != CompetitionJoined) return;
  topHome();
  if (hasTable()) return;
  unschedule(&CustomScene::makeTableAhead);
  home_->holdNextScreens(false);
  tableEntering_ = tableAhead_ ? std::move(tableAhead_) : RefPtr<Layer>(DDZOnline::create());
  if (app->connectProxy) gameMessagesHeld_ = app->connectProxy->HoldMessages();
  answeredInFrame_ = engine::clock::frameCount();
  schedule(&CustomScene::enterTable);
}

bool CustomScene::hasTable() const { return ddzContainer_->childCount() > 0 || tableEntering_; }

void CustomScene::enterTable() {
  engine::scheduler().askForNextFrame();
  const uint64_t frames = engine::clock::frameCount() - answeredInFrame_;
  if (frames == 0 || (engine::stage().drawsThisFrame() && frames < MostFramesBeforeTheTableEnters)) return;
  standTable();
}

void CustomScene::standTable() {
  unschedule(&CustomScene::enterTable);
  if (tableEntering_) add(ddzContainer_, std::exchange(tableEntering_, nullptr).get());
  gameMessagesHeld_ = nullptr;
}

void CustomScene::dropTableEntering() {
  unschedule(&CustomScene::enterTable);
  tableEntering_ = nullptr;
  gameMessagesHeld_ = nullptr;
}

void CustomScene::onDDZStart() {
  if (!hasTable()) return;
  standTable();
  lowerHome();
  gameContainer_->addChild(screens::takeRedBagLayer(), 1);
}

void CustomScene::onDDZRemove() {
  topHome();
  home_->holdNextScreens(true);
}

void CustomScene::onAttachedGameStart() {
  lowerHome();
  ddzContainer_->removeAllChildren();
  tableAhead_ = nullptr;
  dropTableEntering();
  home_->holdNextScreens(true);
  clearDialog();
  addChild(attachedDialogLayer_);
  attachedDialogLayer_->addChild(make<AttachedGameDailogs>());
  luahelper::LuaHelper::getInstance()->setGameContainer(attachedGameContainer_);
}

void CustomScene::onAttachedGameRemove() {
  topHome();
  luahelper::LuaHelper::getInstance()->destroyGameContainer();
}
