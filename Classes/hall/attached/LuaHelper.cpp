/*
 * Sets the script engine up once and carries the system's events to the running game's scripts.
 * Each receive method turns its event into text values with type names and calls a fixed global
 * function through GetLuaDataHelper, where a function that the scripts do not define only logs a
 * warning. The handler installed in initialize closes a game that the engine has stopped.
 */
#include "hall/attached/LuaHelper.h"

#include <cinttypes>
#include <cstdio>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Layer.h"
#include "Engine/script/ScriptEngine.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Settings.h"
#include "models/games/AttachedGameModel.h"
#include "models/user/UserModel.h"
#include "util/WindowUtil.h"

namespace luahelper {

namespace {

// Gives six decimals, such as "2048.000000". Sent as "llu", the text is read up to the dot, so the
// script gets 2048.
std::string formatted(double count) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", count);
  return text;
}

std::string formatted(uint64_t count) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRIu64, count);
  return text;
}

// The model is tested too, so this may be asked before it exists.
bool isGameRunning() { return app->attachedGameModel && app->attachedGameModel->isGameRunning(); }

}  // namespace

LuaHelper* LuaHelper::getInstance() {
  static LuaHelper* helper = new LuaHelper;
  return helper;
}

// The flag is set before the work, so a nested call returns at once. Both sets of bindings are
// handed over here, the modules before the plain global functions.
void LuaHelper::initialize() {
  if (std::exchange(initialized_, true)) return;
  auto& scripts = engine::script::ScriptEngine::shared();
  scripts.addBindings(registerSystemModules);
  scripts.setSeal(settings::SCRIPT_KEY(), settings::SCRIPT_SIGNATURE());
  toHelper_.registerFunction();
  // A game whose script went over its allowance is closed, and its state with it: the next game starts afresh.
  // The word of why shows on the hall, which comes in the next frame.
  scripts.onStopped([](engine::script::ScriptEngine::Stop stop) {
    // Leaving comes before the reset, because it still stops the game's nodes and unloads its
    // modules in the old state.
    if (isGameRunning()) leaveRunningGame();
    engine::script::ScriptEngine::shared().reset();
    const char* why = stop == engine::script::ScriptEngine::Stop::TookTooLong ? "小游戏长时间没有响应，已关闭"
                                                                              : "小游戏占用内存过多，已关闭";
    // The pointer can wait for the next frame because both messages are string literals. The
    // window height is halved and divided by the scale: 1440 at scale 2 gives 360.
    engine::scheduler().post([why] { screens::showToast(why, win::height() / 2 / win::scaleY); });
  });
}

int LuaHelper::executeScriptFile(const std::string& path) {
  engine::log::info("LuaHelper::executeScriptFile >>> sScriptPath=%s", path.c_str());
  return engine::script::ScriptEngine::shared().executeFile(path);
}

int LuaHelper::executeString(const std::string& code) {
  engine::log::info("LuaHelper::executeString >>> sCode=%s", code.c_str());
  return engine::script::ScriptEngine::shared().executeString(code);
}

void LuaHelper::setGameContainer(engine::Layer* layer) { container_ = layer; }

// Takes the types first, while CallLuaFuncPar takes the values first. Both are the same C++ type,
// so the compiler would not notice a swap.
void LuaHelper::receiveTcpMsg(const Texts& types, const Texts& values) {
  getHelper_.CallLuaFuncPar("ReceiveTcpMsg", values, types);
}

void LuaHelper::receiveDestroyGame() { getHelper_.CallLuaFuncPar("ReceiveDestroyGame", {}, {}); }

void LuaHelper::receiveOnEnterBackGround() {
  if (isGameRunning()) getHelper_.CallLuaFuncPar("ReceiveOnEnterBackGround", {}, {});
}

void LuaHelper::receiveOnEnterForeGround() {
  if (isGameRunning()) getHelper_.CallLuaFuncPar("ReceiveOnEnterForeGround", {}, {});
}

// Beans come first and coins second, and the script tells them apart by position alone. As "llu"
// they keep their full unsigned range on the way through text.
void LuaHelper::receiveMoneyChange() {
  const uint64_t beans = app->userModel->getMyGameInfo().money;
  const uint64_t coins = app->userModel->getMyUserInfo().coin;
  getHelper_.CallLuaFuncPar("ReceiveMoneyChange", {formatted(beans), formatted(coins)}, {"llu", "llu"});
}

void LuaHelper::receiveDownloadSuccess(const std::string& customId) {
  getHelper_.CallLuaFuncPar("DownloadSuccess", {customId}, {"string"});
}

void LuaHelper::receiveDownloadError(const std::string& customId, int errorCode) {
  getHelper_.CallLuaFuncPar("DownloadError", {customId, std::to_string(errorCode)}, {"string", "int"});
}

void LuaHelper::receiveDownloadProgress(const std::string& customId, double total, double received) {
  getHelper_.CallLuaFuncPar("DownloadProgress", {customId, formatted(total), formatted(received)},
                            {"string", "llu", "llu"});
}

}  // namespace luahelper
