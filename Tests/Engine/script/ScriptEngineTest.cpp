#include <gmock/gmock.h>
#include <lua.hpp>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/script/ScriptEngine.h"
#include "Engine/script/Sealing.h"
#include "Tests/Engine/script/Globals.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine::script {
namespace {

using testing::HasSubstr;

struct ScriptEngineTest : testing::Test {
  ScriptEngineTest() {
    log::setObserver([this](log::Level, const std::string& line) { logged += line + "\n"; });
    saved = files::searchPaths();
    files::setSearchPaths({folder.path()});
    scripts.reset();
  }
  ~ScriptEngineTest() override {
    scripts.setSeal("", "");
    scripts.reset();
    files::setSearchPaths(saved);
    log::setObserver(nullptr);
  }

  void write(const std::string& path, std::string_view text) {
    files::makeFolder(folder.path() + path.substr(0, path.rfind('/') + 1));
    ASSERT_TRUE(files::write(folder.path() + path, text));
  }
  std::string global(const char* name) { return globalText(scripts.state(), name); }

  TemporaryFolder folder;
  std::vector<std::string> saved;
  ScriptEngine& scripts = ScriptEngine::shared();
  std::string logged;
};

TEST_F(ScriptEngineTest, RunsAFileThatRequiresModulesThroughTheSearchPaths) {
  write("game/rules.lua", "local M = {} function M.double(x) return 2 * x end return M");
  write("main.lua",
        "local rules = require('game.rules') result = rules.double(21) same = require('game.rules') == rules");
  EXPECT_EQ(scripts.executeFile("main.lua"), 0);
  EXPECT_EQ(global("result"), "42");
  EXPECT_EQ(global("same"), "true");

  scripts.unloadModule("game.rules");
  write("game/rules.lua", "return {double = function(x) return 3 * x end}");
  EXPECT_EQ(scripts.executeString("result = require('game.rules').double(2)"), 0);
  EXPECT_EQ(global("result"), "6");
}

TEST_F(ScriptEngineTest, LogsErrorsWithWhereTheyHappenedAndGoesOn) {
  write("broken.lua", "local function f() error('out of beans') end\nf()");
  EXPECT_NE(scripts.executeFile("broken.lua"), 0);
  EXPECT_THAT(logged, HasSubstr("[LUA ERROR] broken.lua:1: out of beans"));
  EXPECT_NE(scripts.executeString("this is not lua"), 0);
  EXPECT_NE(scripts.executeFile("missing.lua"), 0);
  EXPECT_THAT(logged, HasSubstr("no script missing.lua"));
  EXPECT_EQ(scripts.executeString("after = 1"), 0);
  EXPECT_EQ(global("after"), "1");
}

TEST_F(ScriptEngineTest, RunsSealedFilesAndRefusesDamagedOnes) {
  scripts.setSeal("abcdefg", "GJSCRIPT");
  const std::string sealed = seal("opened = 'yes'", "abcdefg", "GJSCRIPT");
  ASSERT_THAT(sealed, testing::Not(HasSubstr("opened")));
  write("sealed.lua", sealed);
  EXPECT_EQ(scripts.executeFile("sealed.lua"), 0);
  EXPECT_EQ(global("opened"), "yes");

  std::string damaged = sealed;
  damaged[damaged.size() / 2] ^= 1;
  write("damaged.lua", damaged);
  write("otherkey.lua", seal("opened = 'other'", "hijklmn", "GJSCRIPT"));
  EXPECT_NE(scripts.executeFile("damaged.lua"), 0);
  EXPECT_NE(scripts.executeFile("otherkey.lua"), 0);
  EXPECT_EQ(global("opened"), "yes");
  EXPECT_THAT(logged, HasSubstr("damaged.lua is damaged"));
  EXPECT_THAT(logged, testing::Not(HasSubstr("abcdefg")));

  write("plain.lua", "plain = true");  // Files without the signature stay plain.
  EXPECT_EQ(scripts.executeFile("plain.lua"), 0);
}

TEST_F(ScriptEngineTest, KeepsScriptsFromFilesProcessesAndLoadedCode) {
  EXPECT_EQ(scripts.executeString(R"(
    gone = {}
    for _, name in ipairs{'io', 'debug', 'dofile', 'loadfile', 'load', 'loadstring'} do
      if _G[name] ~= nil then gone[#gone + 1] = name end
    end
    for _, name in ipairs{'execute', 'exit', 'getenv', 'remove', 'rename', 'tmpname'} do
      if os[name] ~= nil then gone[#gone + 1] = 'os.' .. name end
    end
    if package.loadlib ~= nil then gone[#gone + 1] = 'loadlib' end
    gone = table.concat(gone, ',')
    clock = type(os.time()) .. type(os.date('%Y'))
  )"),
            0);
  EXPECT_EQ(global("gone"), "");
  EXPECT_EQ(global("clock"), "numberstring");

  write("compiled.lua", "\x1bLua\x51\x00 anything");
  EXPECT_NE(scripts.executeFile("compiled.lua"), 0);
  EXPECT_NE(scripts.executeString("require('os.cpath.module')"), 0);
}

TEST_F(ScriptEngineTest, RefusesScriptsOfRefusedFolders) {
  write("update/src/main.lua", "ran = 'update'");
  scripts.setRefusedFolders({folder.path() + "update"});
  files::setSearchPaths({folder.path() + "update/src/", folder.path()});
  EXPECT_NE(scripts.executeFile("main.lua"), 0);
  EXPECT_THAT(logged, HasSubstr("not run"));
  EXPECT_EQ(global("ran"), "nil");
}

TEST_F(ScriptEngineTest, EncodesAndDecodesTheWireFormatByFieldNumber) {
  EXPECT_EQ(scripts.executeString(R"(
    local pb = require('pb')
    local bytes = pb.encode{{1, 'varint', 150}, {2, 'string', 'a\0b'}, {3, 'sint', -2}, {4, 'bool', true},
                            {5, 'fixed32', 7}, {6, 'double', 0.5}, {1, 'varint', -1}}
    local f = pb.fields(bytes)
    head = string.format('%02x %02x %02x', bytes:byte(1, 3))
    values = table.concat({f[1], #f[2], f[3], f[4], pb.number(f[5], 'fixed32'), pb.number(f[6], 'double')}, ' ')
    local list = pb.decode(pb.encode{{9, 'string', 'x'}})
    entry = list[1].field .. '/' .. list[1].wire .. '/' .. list[1].value
    damaged = tostring(pb.decode('\10\5ab'))
  )"),
            0);
  EXPECT_EQ(global("head"), "08 96 01");
  EXPECT_EQ(global("values"), "1.844674407371e+19 3 3 1 7 0.5");
  EXPECT_EQ(global("entry"), "9/2/x");
  EXPECT_EQ(global("damaged"), "nil");
}

TEST_F(ScriptEngineTest, ConvertsJson) {
  EXPECT_EQ(scripts.executeString(R"(
    local json = require('json')
    local value = json.decode('{"list": [1, 2.5, "x"], "on": true, "deep": {"n": null}}')
    decoded = value.list[1] + value.list[2] .. value.list[3] .. tostring(value.on)
    encoded = json.encode({3, 4}) .. json.encode({name = 'a"b'})
    damaged = tostring(json.decode('{"a":'))
    deep = tostring(json.decode(string.rep('[', 100000)))
  )"),
            0);
  EXPECT_EQ(global("decoded"), "3.5xtrue");
  EXPECT_EQ(global("encoded"), R"([3,4]{"name":"a\"b"})");
  EXPECT_EQ(global("damaged"), "nil");
  EXPECT_EQ(global("deep"), "nil");
}

}  // namespace
}  // namespace engine::script
