/*
 * Launches the game and passes the moves into the background and back to the stage, the sound, and
 * the Lua helper. Launching sets up crash reports first, then the parts behind `app`, then the
 * online variables, and last the first scene. The parts have to come before the online variables,
 * which are given `app->onlineParams`.
 */
#include "app/AppDelegate.h"

#include "Engine/scene/Stage.h"
#include "config/AppOnlineVars.h"
#include "config/OnlineParams.h"
#include "config/Settings.h"
#include "game/GameConfig.h"
#include "hall/Splash.h"
#include "hall/attached/LuaHelper.h"
#include "models/session/RemoteModel.h"
#include "util/AppStatistics.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"
#include "util/platform/CSysUtil.h"
#include "util/platform/Sdks.h"

using util::MusicUtil;

AppDelegate& AppDelegate::instance() { return engine::immortal<AppDelegate>(); }

bool AppDelegate::onLaunch() {
  CrashReport::setAppVersion(CLIENT_VERSION);
  CrashReport::setAppChannel(settings::CHANNEL_TYPE());
  CrashReport::initCrashReport(settings::BUGLY_APP_ID());

  initialize();

  AppOnlineVars::getInstance()->doInit(LUMEO_GAME_ID, settings::CHANNEL_TYPE(), settings::CHANNEL_GROUP_TYPE(),
                                       ONLINE_PARAMS_TYPE, app->onlineParams);
  AppOnlineVars::getInstance()->doCheckVars(true);
  AppStatistics::getInstance()->doInit();

  engine::stage().replaceScene(Splash::createScene());
  // The scene has been created by now, so the pictures read ahead need no second holder.
  firstPictures_.clear();
  return true;
}

void AppDelegate::readAheadFirstScreen() { firstPictures_ = Splash::readAheadFirstFrame(); }

void AppDelegate::initialize() {
  CSysUtil::CrashHandlerSetup();
  util::WindowUtil::initialize(engine::stage().size());
  MusicUtil::initialize();
  game::GameConfig::initialize();
  parts_.initializeState();
  // The logic comes after the state, because its services and controllers are created once the
  // models exist.
  parts_.initializeLogic();
  luahelper::LuaHelper::getInstance()->initialize();
}

void AppDelegate::onEnterBackground() {
  engine::stage().pause();
  MusicUtil::PauseBackgroundMusic();
  MusicUtil::PauseEffect();
  luahelper::LuaHelper::getInstance()->receiveOnEnterBackGround();
}

void AppDelegate::onEnterForeground() {
  engine::stage().resume();
  MusicUtil::ResumeBackgroundMusic();
  MusicUtil::ResumeEffect();
  AppOnlineVars::getInstance()->doCheckVars(false);
  // The model is null until initialize() has created it, while `app` itself is set as soon as
  // parts_ is constructed.
  if (app->remoteModel) app->remoteModel->checkOnline();
  luahelper::LuaHelper::getInstance()->receiveOnEnterForeGround();
}
