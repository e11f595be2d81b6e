/*
 * Drives an attached game through the hall's events: listing, version check, download, script
 * start, messages and closing. The fixture lists one game whose package lies on the loopback
 * server; launch() prepares the check and token replies and sends the launch event, while each
 * test sets the version service's reply beforehand. What happened is read from the recorded
 * notifications, the files on disk, the texts on the screen and the globals that the game's script
 * sets. The script engine is shared between tests, so the fixture resets it before and after each
 * one.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Layer.h"
#include "Engine/script/ScriptEngine.h"
#include "Net/Socket/Channels/AttachedChannel.h"
#include "Net/Socket/OnlineModel.h"
#include "Tests/Classes/hall/attached/Zips.h"
#include "Tests/Engine/script/Globals.h"
#include "Tests/support/ControllerFixture.h"
#include "hall/Home.h"
#include "hall/attached/GamePlaces.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"
#include "zudedIvizodez.pb.h"

namespace {

using engine::ValueMap;

constexpr const char* List = "/smallgame/info";
constexpr const char* Check = "/smallgame/check";
constexpr const char* Token = "/smallgame/accesstoken";
// The record's updateurl points here, so tests set the whole raw reply rather than going through
// succeed() or fail().
constexpr const char* Version = "/version";
constexpr int Game = 101;

// Every entry under the folder by its relative path: a file with its content, a folder as "/".
std::map<std::string, std::string> treeOf(const std::string& folder) {
  std::map<std::string, std::string> tree;
  // With the error code, a folder that cannot be opened gives an empty map instead of an
  // exception.
  std::error_code failure;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failure)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    // An unreadable file still gets an entry, so it shows up as a difference when two trees are
    // compared.
    tree[name] = entry.is_directory() ? "/" : engine::files::read(entry.path().string()).value_or("?");
  }
  return tree;
}

void put(const std::string& path, std::string_view content) {
  ASSERT_TRUE(engine::files::makeFolder(std::filesystem::path(path).parent_path().string()));
  ASSERT_TRUE(engine::files::write(path, content));
}

// The script counts its runs within one Lua state: "1" means it ran once in a fresh state, "2"
// would mean it ran twice in the same one.
const std::string Package = zipOf({{"dice/", ""},
                                   {"dice/version.manifest", R"({"version": "2.0"})"},
                                   {"dice/src/", ""},
                                   {"dice/src/main.lua", "started = (started or 0) + 1"}});

class AttachedGameControllerTest : public ControllerFixture {
 protected:
  AttachedGameControllerTest() {
    scripts.reset();
    luahelper::LuaHelper::getInstance()->initialize();
    server.reply("/dice.zip", Package);
    listGames({record()});
    // Forgets what the listing itself sent, so that tests see only their own notifications.
    recorder.clear();
  }
  ~AttachedGameControllerTest() override {
    // A test may end with its game still running, so the game's search path is given back before
    // the flag is cleared and the scripts are reset.
    if (model().isGameRunning()) model().resumeSearchPath();
    model().setGameRunning(false);
    scripts.reset();
  }

  // Without arguments the record is a valid one, with the digest of `Package`; each argument lets
  // a test spoil one field.
  std::string record(const std::string& digest = "", const std::string& folder = "dice",
                     const std::string& main = "main.lua") const {
    return util::str_format(
        R"({"id": %d, "name": "骰子", "packageurl": "%s", "updateurl": "%s", "main": "%s", "packagename": "%s",
            "sha256": "%s", "active": true})",
        Game, server.url("/dice.zip").c_str(), server.url(Version).c_str(), main.c_str(), folder.c_str(),
        (digest.empty() ? engine::sha256Hex(Package) : digest).c_str());
  }
  void listGames(const std::vector<std::string>& records) {
    std::string list;
    for (const std::string& entry : records) list += (list.empty() ? "" : ",") + entry;
    succeed(List, R"("smallgame": [)" + list + "]");
    send("EVT_ATTACHED_GAME_CONFIG", 1);
  }
  // The version reply must be set before this call, as the launch may go on to ask for it at once.
  void launch() {
    succeed(Check, R"("id": 101)");
    succeed(Token, R"("accesstoken": "t0ken")");
    send("EVT_ATTACHED_GAME_LAUNCH", ValueMap{{"gameId", Game}, {"type", 1}});
  }
  // Waits for the download's worker, then for the result.
  void finishDownload() {
    ASSERT_TRUE(finishHttpRequestsUntil([this] { return recorder.saw("NTF_DOWNLOAD_RESULT"); }));
    settleHttp();
  }
  void install(const std::string& version) {
    // Writes the manifest and script straight to disk without a download. Nothing is deleted
    // first, so a second call changes the version but keeps other files in the folder.
    const std::string folder = attached::gameFolder("dice");
    engine::files::makeFolder(folder + "src");
    engine::files::write(folder + "version.manifest", R"({"version": ")" + version + R"("})");
    engine::files::write(folder + "src/main.lua", "started = (started or 0) + 1");
  }
  static AttachedGameModel& model() { return *app->attachedGameModel; }
  std::string global(const char* name) { return globalText(scripts.state(), name); }

  engine::script::ScriptEngine& scripts = engine::script::ScriptEngine::shared();
};

TEST_F(AttachedGameControllerTest, ARecordThatCouldRunUncheckedCodeIsDropped) {
  // The first four are each wrong in one way: a digest of 63 digits where SHA-256 has 64, a folder
  // that climbs out, an absolute main script, and a main script that climbs out through "..". Only
  // the last record may stay in the list.
  listGames({record(std::string(63, 'a')), record("", "../dice"), record("", "dice", "/etc/main.lua"),
             record("", "dice", "src/../../main.lua"), record()});
  EXPECT_TRUE(recorder.saw("NTF_ATTACHED_GAME_LIST"));
  ASSERT_EQ(model().getAttachedGameList(ATTACHEDGAMETYPE::Hall).size(), 1u);
  EXPECT_EQ(model().getAttachedGameList(ATTACHEDGAMETYPE::Hall)[0].packagename, "dice");
}

TEST_F(AttachedGameControllerTest, ANewGameIsDownloadedCheckedStartedAndTalkedTo) {
  server.reply(Version, R"({"code": 0, "packageUrl": ")" + server.url("/dice.zip") + R"(", "version": "2.0"})");
  launch();
  EXPECT_EQ(server.requests(Version).at(0).parameter("env_version"), "1.2.0");
  EXPECT_EQ(server.requests(Version).at(0).parameter("lumeo_gameid"), "5");
  EXPECT_TRUE(recorder.saw("EVT_ATTACHED_GAME_DOWNLOAD"));
  finishDownload();
  // Progress stops at 99 percent; that the game is complete is told by NTF_DOWNLOAD_RESULT alone.
  for (const engine::Value& progress : recorder.values("NTF_DOWNLOAD_PROGRESS"))
    EXPECT_LE(progress["percent"].asInt(), 99);
  EXPECT_EQ(recorder.last("NTF_DOWNLOAD_RESULT")["code"].asInt(), 0);

  // The start is asked for by this separate event, sent once the result is in.
  send("EVT_DOWNLOAD_QUICKGAME", Game);
  EXPECT_TRUE(recorder.saw("ATTACHED_GAME_START"));
  EXPECT_TRUE(model().isGameRunning());
  EXPECT_EQ(model().getAccessToken(), "t0ken");
  EXPECT_EQ(model().getScriptPath(), attached::gamesFolder() + "dice");
  EXPECT_EQ(global("started"), "1");
  ASSERT_NE(app->onlineModel->getAttachedChannel(), nullptr);

  ASSERT_EQ(scripts.executeString("function ReceiveTcpMsg(id, body) heard = id .. ':' .. #body end"), 0);
  AttachedMsg message;
  message.set_msgid(7);
  // The length is given because the literal would otherwise end at its zero byte. The script's
  // "7:3" shows that all three bytes reached Lua.
  message.set_msg(std::string("a\0b", 3));
  app->onlineModel->getAttachedChannel()->OnAttachedMsg(message);
  EXPECT_EQ(global("heard"), "7:3");

  ASSERT_EQ(scripts.executeString("function ReceiveDestroyGame() closed = true end"), 0);
  send("NTF_CLOSE_ATTACHED_GAME");
  EXPECT_EQ(global("closed"), "true");
}

// Another version of an installed game is offered as an update, with the dialog that downloads it.
TEST_F(AttachedGameControllerTest, TheInstalledVersionStartsAtOnceAndAnyOtherIsOfferedAsAnUpdate) {
  install("2.0");
  server.reply(Version, R"({"code": 0, "packageUrl": "x", "version": "2.0"})");
  launch();
  EXPECT_FALSE(recorder.saw("EVT_ATTACHED_GAME_DOWNLOAD"));
  EXPECT_EQ(global("started"), "1");

  // Ends the first run as the destructor would, so the second launch begins with no game running.
  model().resumeSearchPath();
  model().setGameRunning(false);
  // The service still says 2.0, so the offer is made because the versions differ, not because the
  // service's is higher.
  install("3.0");
  launch();
  EXPECT_FALSE(recorder.saw("EVT_ATTACHED_GAME_DOWNLOAD"));
  EXPECT_EQ(recorder.last("NTF_ATTACHED_GAME_UPDATE").asInt(), Game);
}

TEST_F(AttachedGameControllerTest, AVersionServiceThatFailsShowsWhyAndStartsNothing) {
  struct Case {
    LoopbackHttpServer::Reply reply;
    const char* text;
  };
  // Code 2 has a text of its own, that the game's version is too low; a code without one, such as
  // 7, is shown as a number.
  const Case cases[] = {
      {{"<html>busy</html>"}, "获取游戏配置失败, 数据解析错误！"},
      {{""}, "获取游戏配置失败, 响应数据为空！"},
      {{"oops", 500}, "获取游戏配置失败, 请求失败！"},
      {{R"({"code": 2})"}, "您的游戏版本太低，请去应用商店重新下载游戏"},
      {{R"({"code": 7})"}, "获取游戏配置失败, 错误 id =7"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    server.reply(Version, test.reply);
    launch();
    EXPECT_TRUE(sees(test.text));
    EXPECT_FALSE(recorder.saw("EVT_ATTACHED_GAME_DOWNLOAD"));
    EXPECT_FALSE(model().isGameRunning());
    wait(4);
  }
}

TEST_F(AttachedGameControllerTest, AnOldApplicationIsAskedToUpdate) {
  // Set up by hand because launch() would make the check succeed. The refusal ends the launch
  // before the version service is asked.
  fail(Check, 2121, "请更新");
  send("EVT_ATTACHED_GAME_LAUNCH", ValueMap{{"gameId", Game}, {"type", 1}});
  EXPECT_TRUE(recorder.saw("SHOW_UPDATE_PROMPT"));
  EXPECT_TRUE(server.requests(Version).empty());
}

TEST_F(AttachedGameControllerTest, APackageOtherThanListedFailsAndMayBeFetchedAgain) {
  // This digest has the right length, so the record stays listed and the mismatch is found only
  // once the package has come.
  listGames({record(std::string(64, 'b'))});
  send("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", Game}, {"url", server.url("/dice.zip")}});
  finishDownload();
  EXPECT_TRUE(sees("下载失败，请重新下载"));
  EXPECT_EQ(recorder.last("NTF_DOWNLOAD_RESULT")["code"].asInt(), -1);
  EXPECT_FALSE(engine::files::exists(attached::gameFolder("dice")));
  // finishDownload() waits for a recorded result; with the first one still there it would return
  // at once, before the second download was done.
  recorder.clear();
  send("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", Game}, {"url", server.url("/dice.zip")}});
  finishDownload();
  EXPECT_EQ(server.requests("/dice.zip").size(), 2u);
}

// A process killed mid-download leaves the part of its transfer; one killed while it unpacked leaves the whole package
// and the half of it that was unpacked. After the restart the next download clears both and installs the game whole,
// and nothing beside the game's folder changes.
TEST_F(AttachedGameControllerTest, WhatAKilledDownloadLeftIsGoneAfterTheNextOne) {
  const std::string games = attached::gamesFolder();
  install("1.0");
  put(games + "dice/src/old.lua", "of the version before");
  put(games + "cards/version.manifest", R"({"version": "7"})");
  put(attached::updateFolder("dice") + "res/fetched.png", "fetched by the game");
  put(engine::files::writableFolder() + "beside.json", "{}");
  // Taken before the leftovers are put in place, so the trees can be equal at the end only if
  // every leftover is gone. What lies inside the game's own folder is left out of both, since the
  // download is meant to change it, and is compared separately below.
  auto untouched = treeOf(engine::files::writableFolder());
  std::erase_if(untouched, [](const auto& entry) { return entry.first.starts_with("smallgame/dice/"); });

  const std::string transferred = attached::packageFile(server.url("/dice.zip"));
  // Half a package under the name that the coming download uses itself.
  put(transferred + ".part", Package.substr(0, Package.size() / 2));
  // These leftovers belong to another URL, so clearing only the file about to be downloaded would
  // not be enough.
  const std::string unpacking = attached::packageFile(server.url("/dice-2.0.zip"));
  put(unpacking + ".part", Package);
  put(unpacking + ".unpacking/new/dice/version.manifest", R"({"version": "2.0"})");
  engine::files::makeFolder(unpacking + ".unpacking/old");

  send("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", Game}, {"url", server.url("/dice.zip")}});
  finishDownload();
  EXPECT_EQ(recorder.last("NTF_DOWNLOAD_RESULT")["code"].asInt(), 0);
  auto now = treeOf(engine::files::writableFolder());
  std::erase_if(now, [](const auto& entry) { return entry.first.starts_with("smallgame/dice/"); });
  EXPECT_EQ(now, untouched);
  // Exactly the package's entries: old.lua and the 1.0 manifest must both be gone.
  const std::map<std::string, std::string> whole = {
      {"version.manifest", R"({"version": "2.0"})"}, {"src", "/"}, {"src/main.lua", "started = (started or 0) + 1"}};
  EXPECT_EQ(treeOf(games + "dice"), whole);
}

TEST_F(AttachedGameControllerTest, OnMobileDataTheLastRequestWaitsForConsent) {
  // Answers the platform's question about the connection with the value under which the download
  // has to ask first.
  android.java().define("com/z4z4/jniutil/PlatformFunction", "getConnectedType", "()I",
                        [](auto&) { return engine::Value(1); });
  send("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", Game}, {"url", server.url("/other.zip")}});
  // The second request takes the place of the first while both wait, so after consent only
  // dice.zip is fetched.
  send("EVT_ATTACHED_GAME_DOWNLOAD", ValueMap{{"gameid", Game}, {"url", server.url("/dice.zip")}});
  // The alert carries the name of the event that gives consent, which the test then sends.
  EXPECT_EQ(recorder.last("NTF_GPRS_ALERT").asString(), "EVT_ATTACHED_GAME_GPRS");
  EXPECT_TRUE(server.requests("/dice.zip").empty());
  send("EVT_ATTACHED_GAME_GPRS");
  finishDownload();
  EXPECT_EQ(server.requests("/dice.zip").size(), 1u);
  EXPECT_TRUE(server.requests("/other.zip").empty());
}

// A listed game's scripts are the server's to choose: one that never ends, or that takes memory without end, is
// stopped, the game closed with a word of why, the hall shown again, and the next game starts afresh.
TEST_F(AttachedGameControllerTest, AGameThatRunsTooLongOrTakesTooMuchIsClosed) {
  struct Case {
    const char* main;
    const char* told;
  };
  // The first script spins without taking memory. The second adds a string of over 64 KB each
  // round, made distinct by the count at its end so that Lua cannot share them, and its pcall
  // swallows the memory error; the stop must work even though the script catches its own errors.
  const Case cases[] = {
      {"started = 1 while true do end", "小游戏长时间没有响应，已关闭"},
      {"started = 1 local t = {} while true do pcall(function() t[#t + 1] = string.rep('x', 65536) .. #t end) end",
       "小游戏占用内存过多，已关闭"},
  };
  // The same version as install() writes, so each launch starts the script at once without a
  // download.
  server.reply(Version, R"({"code": 0, "packageUrl": "x", "version": "2.0"})");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.main);
    install("2.0");
    engine::files::write(attached::gameFolder("dice") + "src/main.lua", test.main);
    // With the scene emptied, a Home found afterwards can only have been put there by the closing.
    scene()->removeAllChildren();
    launch();
    step(2);
    EXPECT_TRUE(sees(test.told));
    EXPECT_FALSE(model().isGameRunning());
    bool home = false;
    scene()->walk([&home](engine::Node& node) { home = home || dynamic_cast<Home*>(&node); });
    EXPECT_TRUE(home);
    EXPECT_EQ(global("started"), "nil") << "the stopped game's state is gone";
    wait(4);
  }
  install("2.0");
  launch();
  EXPECT_EQ(global("started"), "1");
}

// A game that is left leaves nothing behind: what its scripts made and kept goes with their state, its pictures too.
TEST_F(AttachedGameControllerTest, AGameThatIsLeftLeavesNothingBehind) {
  install("2.0");
  engine::files::write(attached::gameFolder("dice") + "src/main.lua",
                       "started = 1 kept = engine.Sprite.create('dozez/help.png')");
  server.reply(Version, R"({"code": 0, "packageUrl": "x", "version": "2.0"})");
  launch();
  ASSERT_EQ(global("started"), "1");
  // Loading it again adds the test's own reference to the one picture that the script's sprite
  // uses.
  const engine::RefPtr<engine::Texture> picture = engine::textures().load("dozez/help.png");
  EXPECT_EQ(picture->referenceCount(), 3) << "the cache, the script's sprite and this test";
  ASSERT_EQ(scripts.executeString("leaveAttachedGame()"), 0);
  step(2);
  EXPECT_FALSE(model().isGameRunning());
  EXPECT_EQ(global("started"), "nil");
  // The sprite's reference must be gone; whether the cache still holds the picture is left open,
  // so two or fewer will do.
  EXPECT_LE(picture->referenceCount(), 2);
}

// A game left in the frame before one of its animations ends hears nothing more from it.
TEST_F(AttachedGameControllerTest, AGameThatIsLeftRunsNoMoreOfItsAnimations) {
  install("2.0");
  engine::files::write(attached::gameFolder("dice") + "src/main.lua", R"(
      local die = engine.Node.create()
      getAttachedGameContainer():addChild(die)
      die:runAction(engine.Action.sequence(engine.Action.rotateBy(0.5, 360), engine.Action.call(function()
        engine.Sprite.create('cdx/dice_1.png')
      end))))");
  // The container must be in place before the launch, because main.lua adds its node to it as it
  // runs.
  luahelper::LuaHelper::getInstance()->setGameContainer(show(engine::make<engine::Layer>()));
  server.reply(Version, R"({"code": 0, "packageUrl": "x", "version": "2.0"})");
  launch();
  // The half-second turn takes 30 frames at 60 a second, so 29 leave it one short. The callback
  // would fall due in the steps after the game is left, and an error from it would be logged.
  step(29);
  ASSERT_EQ(scripts.executeString("leaveAttachedGame()"), 0);
  step(2);
  EXPECT_TRUE(takeErrors().empty());
  // The helper is a shared instance, so the container is taken out of it before the next test.
  luahelper::LuaHelper::getInstance()->destroyGameContainer();
}

// Neither the version service nor the installed manifest can nest its way past the stack.
TEST_F(AttachedGameControllerTest, ADeeplyNestedVersionIsNoVersion) {
  // Five million brackets are refused for their length, before any parsing. The 60,000 below are
  // short enough to be accepted, so there it is the nesting that the parser has to turn down.
  const std::string nested(5'000'000, '[');
  server.reply(Version, nested);
  launch();
  EXPECT_TRUE(sees("获取游戏配置失败, 请求失败！")) << "longer than a version answer may be";
  wait(4);

  server.reply(Version, "[" + std::string(60'000, '[') + "]");
  launch();
  EXPECT_TRUE(sees("获取游戏配置失败, 数据解析错误！"));
  wait(4);

  install("2.0");
  // The installed manifest now yields no version, so the game is treated as not installed: it is
  // downloaded from the service's packageUrl, neither started nor offered as an update.
  engine::files::write(attached::gameFolder("dice") + "version.manifest", std::string(50'000, '[') + "{}");
  server.reply(Version, R"({"code": 0, "packageUrl": "x", "version": "2.0"})");
  launch();
  EXPECT_EQ(recorder.last("EVT_ATTACHED_GAME_DOWNLOAD")["url"].asString(), "x");
}

}  // namespace
