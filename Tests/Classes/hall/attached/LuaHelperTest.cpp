/*
 * Checks the bridge between the application and the Lua scripts of attached games, in both
 * directions. Most tests define global Lua functions, let the helper call them and read the result
 * back from a global such as got; the others run a script that calls the application's own
 * functions. The helper and the script engine are shared instances, so the fixture resets the
 * engine around each test and collects the log to explain failures. Downloads additionally need a
 * running game, whose package name decides the folder they go to.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include <filesystem>
#include <set>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Layer.h"
#include "Engine/script/ScriptEngine.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/Engine/script/Globals.h"
#include "Tests/support/ControllerFixture.h"
#include "hall/attached/GamePlaces.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"

namespace {

using luahelper::LuaHelper;
using testing::HasSubstr;

class LuaHelperTest : public ControllerFixture {
 protected:
  // The observer comes first, so that whatever the set-up logs is kept too. The engine is reset
  // before the helper initialises, which gives it a fresh Lua state to work on.
  LuaHelperTest() {
    engine::log::setObserver([this](engine::log::Level, const std::string& line) { logged += line + "\n"; });
    scripts.reset();
    helper.initialize();
    // The package name "game" ties the running game 101 to the folders that the download and
    // leaving tests look into.
    QVATTACHEDGAMEINFO game{.id = 101, .main = "main.lua", .packagename = "game"};
    app->attachedGameModel->setAttachedGameConfig({game}, ATTACHEDGAMETYPE::Hall);
    app->attachedGameModel->setRunningGameId(101);
  }
  // The observer writes to logged through this, so it has to be removed before the fixture's
  // members are gone.
  ~LuaHelperTest() override {
    app->attachedGameModel->setGameRunning(false);
    helper.destroyGameContainer();
    scripts.reset();
    engine::log::setObserver(nullptr);
  }

  // A failed assertion leaves this function but not the test that called it; the collected log is
  // printed with it to tell the script's error.
  void run(const std::string& code) { ASSERT_EQ(helper.executeString(code), 0) << logged; }
  std::string global(const char* name) { return globalText(scripts.state(), name); }

  engine::script::ScriptEngine& scripts = engine::script::ScriptEngine::shared();
  // Both references are bound before the constructor's body runs, which already uses them.
  LuaHelper& helper = *LuaHelper::getInstance();
  std::string logged;
};

TEST_F(LuaHelperTest, MessagesReachTheScriptWithTheirTypesAndAllTheirBytes) {
  run("function ReceiveTcpMsg(id, body) got = type(id) .. id .. ':' .. #body .. ':' .. body:byte(2) end");
  // The length is given because a plain literal would end at the zero byte. The id must arrive as
  // a number, and the body with all 3 bytes, the second of them 0.
  helper.receiveTcpMsg({"int", "string"}, {"12", std::string("a\0b", 3)});
  EXPECT_EQ(global("got"), "number12:3:0");

  run("function ReceiveMoneyChange(beans, coins) got = string.format('%d %d', beans, coins) end");
  // The amount does not fit into 32 bits, so a narrowing on its way to the script would show.
  app->userModel->updateMyQdou(1234567890123);
  app->userModel->updateMyCoin(7);
  helper.receiveMoneyChange();
  EXPECT_EQ(global("got"), "1234567890123 7");

  run("function DownloadProgress(id, total, received) got = id .. ' ' .. total .. ' ' .. received end");
  // The received size reaches the script as a whole number that is cut and not rounded: 1234.75
  // becomes 1234.
  helper.receiveDownloadProgress("pic", 2048, 1234.75);
  EXPECT_EQ(global("got"), "pic 2048 1234");
}

TEST_F(LuaHelperTest, PushesNothingForListsOfDifferentLengths) {
  run("function Count(...) got = select('#', ...) end");
  // Two values with one type give no arguments at all, not even the first pair. The function
  // itself is still called, or got would not be 0.
  helper.getLuaDataHelper()->CallLuaFuncPar("Count", {"1", "2"}, {"int"});
  EXPECT_EQ(global("got"), "0");
  helper.getLuaDataHelper()->CallLuaFuncPar("Count", {"true", "x"}, {"bool", "string"});
  EXPECT_EQ(global("got"), "2");
}

TEST_F(LuaHelperTest, AMissingFunctionOrAScriptErrorIsLoggedAndTheSystemGoesOn) {
  // No script has defined the function yet. The call returns normally and leaves a line in the
  // log, as does the one below, whose function raises an error.
  helper.receiveDestroyGame();
  EXPECT_THAT(logged, HasSubstr("[LUA ERROR] name 'ReceiveDestroyGame' does not represent a Lua function"));
  run("function ReceiveDestroyGame() error('broken') end");
  helper.receiveDestroyGame();
  EXPECT_THAT(logged, HasSubstr("broken"));
  run("function Answer() return 'yes' end function Number() return 4 end");
  EXPECT_EQ(helper.getLuaDataHelper()->CallLuaFuncParReturn("Answer", {}, {}), "yes");
  // A result that is not a string comes back as an empty one; the number 4 is not turned into
  // text.
  EXPECT_EQ(helper.getLuaDataHelper()->CallLuaFuncParReturn("Number", {}, {}), "");
}

TEST_F(LuaHelperTest, BackgroundAndForegroundReachOnlyARunningGame) {
  run("calls = '' function ReceiveOnEnterBackGround() calls = calls .. 'b' end "
      "function ReceiveOnEnterForeGround() calls = calls .. 'f' end");
  // The game is not running yet, so both calls must leave the string empty, although the functions
  // exist.
  helper.receiveOnEnterBackGround();
  helper.receiveOnEnterForeGround();
  EXPECT_EQ(global("calls"), "");
  app->attachedGameModel->setGameRunning(true);
  helper.receiveOnEnterBackGround();
  helper.receiveOnEnterForeGround();
  EXPECT_EQ(global("calls"), "bf");
}

TEST_F(LuaHelperTest, ScriptsReadTheSystemThroughTheirFunctions) {
  // The list starts at index 0, unlike a usual Lua table, and "money[0] and" keeps a missing entry
  // from raising an error. The last line passes numbers where addresses and names belong; select
  // counts the returned values, and both calls must return none.
  run(R"(
    local money = getShopMoneyConfig()
    shop = tostring(money[0] ~= nil) .. type(money[0] and money[0].goodsname) .. type(money[0] and money[0].price)
    version = getAttachedGameEnvVersion() .. '/' .. getAttachedCompeteEnvVersion() .. '/' .. getMainGameId()
    ignored = select('#', downResByUrl(1, 2, 3)) + select('#', stopDownload(5))
  )");
  EXPECT_EQ(global("shop"), "truestringnumber");
  EXPECT_EQ(global("version"), "1.2.0/1.2.0/5");
  EXPECT_EQ(global("ignored"), "0");
}

TEST_F(LuaHelperTest, TheContainerIsTheRunningGamesUntilItIsDestroyed) {
  run("got = tostring(getAttachedGameContainer())");
  EXPECT_EQ(global("got"), "nil");
  helper.setGameContainer(engine::make<engine::Layer>());
  // Adding a child shows that the script holds a working layer and not just some value that is not
  // nil.
  run("local layer = getAttachedGameContainer() layer:addChild(engine.Label.create('x')) got = type(layer)");
  EXPECT_EQ(global("got"), "userdata");
  helper.destroyGameContainer();
  run("got = tostring(getAttachedGameContainer())");
  EXPECT_EQ(global("got"), "nil");
}

// A script writes only inside its game's update folder.
TEST_F(LuaHelperTest, ADownloadOutsideTheUpdateFolderFailsAtOnce) {
  app->attachedGameModel->setGameRunning(true);
  run("failed = {} function DownloadError(id, code) failed[#failed + 1] = id .. '=' .. code end");
  // One path is absolute, one climbs out directly, and one first enters a folder:
  // "a/../../evil.png" comes down to "../evil.png".
  for (const char* path : {"/etc/evil.png", "../../evil.png", "a/../../evil.png"}) {
    run(std::string("downResByUrl('http://127.0.0.1:1/a.png', '") + path + "', 'x')");
  }
  // Two frames suffice because the refusal does not wait for a connection. It arrives through
  // DownloadError, since a script error would already have failed run.
  step(2);
  // The table is joined into one string so that global can read it as text.
  run("failed = table.concat(failed, ',')");
  EXPECT_EQ(global("failed"), "x=0,x=0,x=0");
  EXPECT_FALSE(engine::files::exists(attached::gamesFolder() + "../evil.png"));
}

// A kill in the middle of a script's download leaves its part file, or a zip's half-unpacked folder, anywhere in the
// update folder; the game's next download clears them before it starts, and leaves the game's own files.
TEST_F(LuaHelperTest, AScriptsDownloadFirstClearsWhatAKilledOneLeftInTheUpdateFolder) {
  const std::string update = attached::updateFolder("game");
  // The parent folders are made first, so that the nested leftovers can be written. The lambda
  // returns nothing, which the assertions inside it require.
  const auto put = [](const std::string& path, const std::string& content) {
    ASSERT_TRUE(engine::files::makeFolder(std::filesystem::path(path).parent_path().string()));
    ASSERT_TRUE(engine::files::write(path, content));
  };
  // One finished file stands beside three leftovers: a part file in a subfolder, one at the top,
  // and an unpacking folder further down.
  put(update + "res/kept.png", "fetched before");
  put(update + "res/cut.png.part", "half of it");
  put(update + "pack.zip.part", "half of a zip");
  put(update + "deep/pack.zip.unpacking/new/pack/a.lua", "half unpacked");
  server.reply("/b.png", "the picture");
  app->attachedGameModel->setGameRunning(true);
  run("done = '' function DownloadSuccess(id) done = id end");
  run("downResByUrl('" + server.url("/b.png") + "', 'res/b.png', 'b')");
  ASSERT_TRUE(finishHttpRequestsUntil([this] { return global("done") == "b"; }));

  // Comparing the complete set of files catches a leftover that stayed as well as a finished file
  // that was wrongly deleted.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(update))
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), update).string());
  EXPECT_EQ(files, (std::set<std::string>{"res/b.png", "res/kept.png"}));
  // The set above names files only, so an empty folder left behind would go unnoticed without this
  // check.
  EXPECT_FALSE(engine::files::exists(update + "deep/pack.zip.unpacking"));
  EXPECT_EQ(engine::files::read(update + "res/b.png"), "the picture");
}

TEST_F(LuaHelperTest, LeavingForgetsTheMainScriptAndTheChannel) {
  const std::string folder = attached::gameFolder("game");
  engine::files::makeFolder(folder + "src");
  // The script counts how often it is really loaded: require runs a module once and then returns
  // what it remembers.
  engine::files::write(folder + "src/main.lua", "loads = (loads or 0) + 1");
  app->attachedGameModel->setSearchPath({folder + "src/"});
  app->attachedGameModel->setGameRunning(true);
  app->onlineModel->createAttachedChannel();
  run("require('main') require('main') leaveAttachedGame()");
  // The path is set again so that the last require depends on nothing but whether main was
  // forgotten. If it was not, loads stays at 1 instead of reaching 2.
  app->attachedGameModel->setSearchPath({folder + "src/"});
  run("require('main')");
  EXPECT_EQ(global("loads"), "2");
  EXPECT_FALSE(app->attachedGameModel->isGameRunning());
  EXPECT_EQ(app->attachedGameModel->getRunningGameId(), AttachedGameModel::NoGame);
  EXPECT_EQ(app->onlineModel->getAttachedChannel(), nullptr);
  app->attachedGameModel->resumeSearchPath();
}

}  // namespace
