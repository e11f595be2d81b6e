/*
 * Defines the global functions that attached games call, and the closing of a running game. Each
 * function reads its arguments from the Lua stack, asks a model or service of the application, and
 * returns the number of results it pushed. Downloads pass a check of their target path before they
 * reach the download manager, and a refusal comes back as a later event. leaveRunningGame serves
 * both the scripts' own call and the engine's stop handler, so it has to work while a script is
 * still on the call stack.
 */
#include <lua.hpp>

#include <climits>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/scene/Layer.h"
#include "Engine/script/ScriptEngine.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "hall/attached/AssetsDownLoaderMgr.h"
#include "hall/attached/GamePlaces.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/ShopModel.h"
#include "models/user/UserModel.h"
#include "util/MusicUtil.h"
#include "util/TimeUtil.h"
#include "util/payment/Payment.h"
#include "web/Developer.h"

namespace luahelper {

namespace {

int pushText(lua_State* state, const std::string& text) {
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

// A missing or nil argument gives "", and a number is taken as its text. Any other type raises a
// script error before the string is built.
std::string textArgument(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_optlstring(state, index, "", &length);
  return {text, length};
}

// 0 for a number that no int holds.
int intArgument(lua_State* state, int index) {
  const lua_Number number = luaL_optnumber(state, index, 0);
  // Casting a number outside the int range is undefined, so the range is tested first. 3.9 gives
  // 3, 2147483648 gives 0, and NaN fails both comparisons and gives 0 as well.
  return number >= INT_MIN && number <= INT_MAX ? static_cast<int>(number) : 0;
}

// Every argument is checked before the text is copied: a script error leaves by a long jump, past any copy.
int sendTcpMessage(lua_State* state) {
  const int msgId = intArgument(state, 1);
  const int gameId = intArgument(state, 3);
  size_t length = 0;
  // The pointer belongs to the Lua string and holds while the argument is on the stack. The length
  // lets a body contain zero bytes.
  const char* body = luaL_optlstring(state, 2, "", &length);
  if (app->attachedService) app->attachedService->sendAttachedMsg(msgId, std::string(body, length), gameId);
  return 0;
}

int getUserId(lua_State* state) {
  lua_pushnumber(state, static_cast<lua_Number>(app->userModel->getMyUserId()));
  return 1;
}

int getSessionKey(lua_State* state) { return pushText(state, app->remoteModel->getGameSession()); }
int getServerHost(lua_State* state) { return pushText(state, developer::getServerHost()); }
int getChannelType(lua_State* state) { return pushText(state, settings::CHANNEL_TYPE()); }
int getScriptPath(lua_State* state) { return pushText(state, app->attachedGameModel->getScriptPath()); }

// A sound that a game names comes from its folders or the application's resources, as its pictures do.
int playEffectMusic(lua_State* state) {
  const std::string sound = textArgument(state, 1);
  if (!engine::script::ScriptEngine::scriptFile(sound).empty()) util::MusicUtil::PlayEffectMusic(sound);
  return 0;
}

int playBackgroundMusic(lua_State* state) {
  const std::string music = textArgument(state, 1);
  if (!engine::script::ScriptEngine::scriptFile(music).empty())
    util::MusicUtil::PlayBackgroundMusic(music, lua_toboolean(state, 2));
  return 0;
}

int stopBackgroundMusic(lua_State*) {
  util::MusicUtil::StopBackgroundMusic();
  return 0;
}

int leaveAttachedGame(lua_State*) {
  leaveRunningGame();
  return 0;
}

int payment(lua_State* state) {
  const auto goods = static_cast<GoodsName>(intArgument(state, 1));
  const std::string source =
      lua_type(state, 2) == LUA_TSTRING ? "attachedgame_" + textArgument(state, 2) : "attachedgame_unknown";
  Payment::getInstance()->pay(goods, source);
  return 0;
}

// Keyed from 0, as the games read them.
int pushShop(lua_State* state, const ShopModel::Items& items) {
  const auto entries = ShopModel::getAttachedGameShopInfo(items);
  lua_createtable(state, 0, static_cast<int>(entries.size()));
  int key = 0;
  for (const QVATTACHEDGAMESHOPINFO& entry : entries) {
    // Room for the nine fields set below: the name, five whole numbers, the discount, the
    // description and the promotion. A new field should raise the count, which only saves the
    // table from growing.
    lua_createtable(state, 0, 9);
    pushText(state, entry.goodsname);
    lua_setfield(state, -2, "goodsname");
    for (const auto& [name, value] : {std::pair{"payname", entry.payname},
                                      {"price", entry.price},
                                      {"goodsnum", entry.goodsnum},
                                      {"extraNum", entry.extraNum},
                                      {"style", entry.style}}) {
      lua_pushinteger(state, value);
      lua_setfield(state, -2, name);
    }
    lua_pushnumber(state, entry.discount);
    lua_setfield(state, -2, "discount");
    pushText(state, entry.goodsDesc);
    lua_setfield(state, -2, "goodsDesc");
    pushText(state, entry.promotion);
    lua_setfield(state, -2, "promotion");
    // Stores the finished entry in the outer table and pops it, so each round starts with the
    // outer table on top.
    lua_rawseti(state, -2, key++);
  }
  return 1;
}

int getShopMoneyConfig(lua_State* state) { return pushShop(state, app->shopModel->getShopMoneyConfig()); }
int getShopCoinConfig(lua_State* state) { return pushShop(state, app->shopModel->getShopCoinConfig()); }

// The milliseconds go out as decimal text, not as a Lua number.
int getCurrentTimeLua(lua_State* state) { return pushText(state, std::to_string(util::TimeUtil::MillisecondToNow())); }
int getAttachedGameSession(lua_State* state) { return pushText(state, app->attachedGameModel->getAccessToken()); }

int getMainGameId(lua_State* state) {
  lua_pushinteger(state, LUMEO_GAME_ID);
  return 1;
}

int setEffectMusicOn(lua_State* state) {
  // Lua's own truth applies to the switches: nil, false or a missing argument turns off, while 0
  // and "" turn on.
  util::MusicUtil::set_is_effect_music_on(lua_toboolean(state, 1));
  return 0;
}

int getEffectMusicOn(lua_State* state) {
  lua_pushboolean(state, util::MusicUtil::is_effect_music_on());
  return 1;
}

int setBackgroundMusicOn(lua_State* state) {
  util::MusicUtil::set_is_background_music_on(lua_toboolean(state, 1));
  return 0;
}

int getBackgroundMusicOn(lua_State* state) {
  lua_pushboolean(state, util::MusicUtil::is_background_music_on());
  return 1;
}

int getSilentMode(lua_State* state) {
  lua_pushboolean(state, util::MusicUtil::is_Silent_Mode());
  return 1;
}

int setSilentMode(lua_State* state) {
  util::MusicUtil::set_Silent_Mode(lua_toboolean(state, 1));
  return 0;
}

int getEnvVersion(lua_State* state) { return pushText(state, ATTACHED_GAME_ENV_VERSION); }

std::string runningUpdateFolder() {
  // Looks the folder up by the running game's id, so callers make sure first that a game is
  // running.
  const AttachedGameModel& model = *app->attachedGameModel;
  return attached::updateFolder(model.getAttachedGameInfo(model.getRunningGameId()).packagename);
}

// The running game's update folder is the only place a script may write to; a relative path lies inside it.
std::string allowedStoragePath(const std::string& path) {
  if (!app->attachedGameModel->isGameRunning()) return {};
  const std::string folder = runningUpdateFolder();
  const std::string full = path.starts_with('/') ? path : folder + path;
  return attached::liesInside(full, folder) ? full : std::string();
}

// Takes the address, the storage path and the id, in that order. Numbers are turned away too, and
// a call with a wrong type returns nothing and starts nothing. Otherwise the id comes back even
// when the path is refused; the refusal itself arrives through DownloadError.
int downResByUrl(lua_State* state) {
  if (lua_type(state, 1) != LUA_TSTRING || lua_type(state, 2) != LUA_TSTRING || lua_type(state, 3) != LUA_TSTRING)
    return 0;
  const std::string url = textArgument(state, 1);
  const std::string customId = textArgument(state, 3);
  const std::string storagePath = allowedStoragePath(textArgument(state, 2));
  if (storagePath.empty()) {
    engine::log::warning("downResByUrl >>> %s may not write to %s", customId.c_str(), textArgument(state, 2).c_str());
    // Posted, so that the script has its id back before DownloadError is called. The game may have
    // closed by then, hence the second test. The id is captured by copy because this call will
    // have ended.
    engine::scheduler().post([customId] {
      if (app->attachedGameModel->isGameRunning())
        LuaHelper::getInstance()->receiveDownloadError(customId, AssetsDownloader::TRANSFER_FAILED);
    });
  } else {
    // Reached only with a path that was allowed, which means that a game is running and its folder
    // can be looked up.
    AssetsDownLoaderMgr::getInstance()->downloadAsync(url, storagePath, customId, runningUpdateFolder());
  }
  return pushText(state, customId);
}

int stopDownload(lua_State* state) {
  if (lua_type(state, 1) != LUA_TSTRING) return 0;
  const std::string customId = textArgument(state, 1);
  AssetsDownLoaderMgr::getInstance()->stopTask(customId);
  return pushText(state, customId);
}

// The names on the left are the globals that games call, so renaming one breaks their scripts. Two
// names share getEnvVersion. There is no closing null entry, as registerGlobals walks the array by
// its size; luaL_setfuncs would need one.
const luaL_Reg Functions[] = {
    {"sendTcpMessage", sendTcpMessage},
    {"getUserId", getUserId},
    {"getSessionKey", getSessionKey},
    {"getServerHost", getServerHost},
    {"getChannelType", getChannelType},
    {"getScriptPath", getScriptPath},
    {"playEffectMusic", playEffectMusic},
    {"playBackgroundMusic", playBackgroundMusic},
    {"stopBackgroundMusic", stopBackgroundMusic},
    {"leaveAttachedGame", leaveAttachedGame},
    {"payment", payment},
    {"getShopMoneyConfig", getShopMoneyConfig},
    {"getShopCoinConfig", getShopCoinConfig},
    {"getCurrentTimeLua", getCurrentTimeLua},
    {"getAttachedGameSession", getAttachedGameSession},
    {"getMainGameId", getMainGameId},
    {"setEffectMusicOn", setEffectMusicOn},
    {"getEffectMusicOn", getEffectMusicOn},
    {"setBackgroundMusicOn", setBackgroundMusicOn},
    {"getBackgroundMusicOn", getBackgroundMusicOn},
    {"getSilentMode", getSilentMode},
    {"setSilentMode", setSilentMode},
    {"getAttachedGameEnvVersion", getEnvVersion},
    {"downResByUrl", downResByUrl},
    {"stopDownload", stopDownload},
    {"getAttachedCompeteEnvVersion", getEnvVersion},
};

void registerGlobals(lua_State* state) {
  for (const luaL_Reg& function : Functions) lua_register(state, function.name, function.func);
}

}  // namespace

// Its main script is forgotten through the interface, so that the next start loads it afresh.
void leaveRunningGame() {
  AttachedGameModel& model = *app->attachedGameModel;
  // Cleared first, so that whatever tests the flag from here on, such as the posted download
  // error, leaves the scripts alone. The game's id is still read below, so clearing the flag has
  // to leave it in place.
  model.setGameRunning(false);
  // Nothing of the game goes on in the frame before the hall takes its place: a callback of its scripts would look for
  // its pictures where its folders are no longer searched.
  if (engine::Layer* container = luahelper::LuaHelper::getInstance()->getGameContainer()) {
    container->walk([](engine::Node& node) {
      node.stopAllActions();
      node.unscheduleAll();
    });
  }
  const std::string main = model.getAttachedGameInfo(model.getRunningGameId()).main;
  auto& scripts = engine::script::ScriptEngine::shared();
  // The script may be loaded under its path or under its module name, so both are forgotten:
  // "src/main.lua" and then "src.main". The 4 is the length of ".lua".
  scripts.unloadModule(main);
  std::string module = main.ends_with(".lua") ? main.substr(0, main.size() - 4) : main;
  std::replace(module.begin(), module.end(), '/', '.');
  scripts.unloadModule(module);
  model.resumeSearchPath();
  app->onlineModel->destroyAttachedChannel();
  AssetsDownLoaderMgr::getInstance()->stopAllTask();
  screens::openHall(-1, 0, true);
  // What the game's scripts made goes with their state, its board and pictures too, rather than staying held by the
  // functions that it left in the state until the next game replaces them. Closed once no script runs: the game may
  // be leaving from one of its own calls.
  engine::scheduler().post([] {
    // Another game may have started before this runs, and its state must not be thrown away.
    if (!app->attachedGameModel->isGameRunning()) engine::script::ScriptEngine::shared().reset();
  });
}

void ToLuaDataHelper::registerFunction() { engine::script::ScriptEngine::shared().addBindings(registerGlobals); }

}  // namespace luahelper
