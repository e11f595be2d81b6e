/*
 * Runs Lua through the shared ScriptEngine and checks what scripts can do, what they are denied
 * and when they are stopped. Scripts write their results to globals, which are compared as text,
 * while errors are read from the log lines that the fixture gathers. The first group covers files,
 * modules, sealing, the sandbox and the pb and json modules. The second adds limits on
 * instructions, memory and time: a script that exceeds one is stopped, the stop is read after a
 * frame has been stepped, and a reset is needed before the next script can run.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include <sys/resource.h>

#include <memory>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/script/ScriptEngine.h"
#include "Engine/script/Sealing.h"
#include "Tests/Engine/script/Globals.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine::script {
namespace {

using testing::HasSubstr;

struct ScriptEngineTest : testing::Test {
  // Search paths are swapped for the temporary folder alone, so a script is found only if the test
  // wrote it there or set further paths.
  ScriptEngineTest() {
    log::setObserver([this](log::Level, const std::string& line) { logged += line + "\n"; });
    saved = files::searchPaths();
    files::setSearchPaths({folder.path()});
    scripts.reset();
  }
  // The engine and the log outlive the test, so the seal and the paths are put back here. The
  // observer holds `this` and has to go before `logged` is destroyed, which happens right after
  // this body.
  ~ScriptEngineTest() override {
    scripts.setSeal("", "");
    scripts.reset();
    files::setSearchPaths(saved);
    log::setObserver(nullptr);
  }

  // Makes the folder that the path names first: 'game/rules.lua' gives 'game/'. Without a slash
  // rfind returns npos, npos + 1 wraps to 0, and only the temporary folder itself is asked for.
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

  // A module once required is kept, which is why `same` was true above. Without unloading, the old
  // double would answer 4; the rewritten file gives 3 * 2 = 6.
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
  // One flipped bit in the middle is enough to make the file fail.
  damaged[damaged.size() / 2] ^= 1;
  write("damaged.lua", damaged);
  write("otherkey.lua", seal("opened = 'other'", "hijklmn", "GJSCRIPT"));
  EXPECT_NE(scripts.executeFile("damaged.lua"), 0);
  EXPECT_NE(scripts.executeFile("otherkey.lua"), 0);
  // The file sealed with another key would have set 'other', so 'yes' shows that its text never
  // ran. The key must not reach the log either, not even while a failure is reported.
  EXPECT_EQ(global("opened"), "yes");
  EXPECT_THAT(logged, HasSubstr("damaged.lua is damaged"));
  EXPECT_THAT(logged, testing::Not(HasSubstr("abcdefg")));

  write("plain.lua", "plain = true");  // Files without the signature stay plain.
  EXPECT_EQ(scripts.executeFile("plain.lua"), 0);
}

TEST_F(ScriptEngineTest, KeepsScriptsFromFilesProcessesAndLoadedCode) {
  // `gone` lists what is still reachable, so a failure names it. A metatable reads as false when
  // its __metatable field is false, which keeps scripts from altering the methods that objects
  // share. The two calls of `os` at the end show that time and date remain.
  EXPECT_EQ(scripts.executeString(R"(
    gone = {}
    for _, name in ipairs{'io', 'debug', 'dofile', 'loadfile', 'load', 'loadstring'} do
      if _G[name] ~= nil then gone[#gone + 1] = name end
    end
    for _, name in ipairs{'execute', 'exit', 'getenv', 'remove', 'rename', 'tmpname'} do
      if os[name] ~= nil then gone[#gone + 1] = 'os.' .. name end
    end
    if package.loadlib ~= nil then gone[#gone + 1] = 'loadlib' end
    if getmetatable(engine.Node.create()) ~= false then gone[#gone + 1] = "an object's metatable" end
    if pcall(collectgarbage, 'setstepmul', 1e9) then gone[#gone + 1] = "the collector's pace" end
    gone = table.concat(gone, ',')
    clock = type(os.time()) .. type(os.date('%Y'))
  )"),
            0);
  EXPECT_EQ(global("gone"), "");
  EXPECT_EQ(global("clock"), "numberstring");

  // Begins with escape and 'Lua', the mark by which Lua's loader tells precompiled chunks from
  // source text. Bytecode has to be turned away before it reaches that loader.
  write("compiled.lua", "\x1bLua\x51\x00 anything");
  EXPECT_NE(scripts.executeFile("compiled.lua"), 0);
  EXPECT_NE(scripts.executeString("require('os.cpath.module')"), 0);
}

TEST_F(ScriptEngineTest, RefusesScriptsOfRefusedFolders) {
  write("update/src/main.lua", "ran = 'update'");
  // Refusing 'update' also covers 'update/src/', the folder that is searched first here.
  scripts.setRefusedFolders({folder.path() + "update"});
  files::setSearchPaths({folder.path() + "update/src/", folder.path()});
  EXPECT_NE(scripts.executeFile("main.lua"), 0);
  EXPECT_THAT(logged, HasSubstr("not run"));
  EXPECT_EQ(global("ran"), "nil");
}

TEST_F(ScriptEngineTest, EncodesAndDecodesTheWireFormatByFieldNumber) {
  // Field 1 is given twice: 150 leads the bytes and -1 ends them. The head is tag 1 << 3 | 0 = 08,
  // then 150 in groups of seven bits, lowest first: 96 with the continuation bit, then 01. The
  // last bytes decoded, 10 and 5, announce field 1 with five bytes of which only two follow, so
  // decode gives nil.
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
  // The later value of field 1 wins: -1 is sent as 2^64 - 1, which Lua prints with 14 digits. The
  // string keeps its zero byte and so has length 3. A sint comes back still zigzagged, -2 as 3,
  // and true as 1. Fixed fields need pb.number to become 7 and 0.5.
  EXPECT_EQ(global("values"), "1.844674407371e+19 3 3 1 7 0.5");
  EXPECT_EQ(global("entry"), "9/2/x");
  EXPECT_EQ(global("damaged"), "nil");
}

TEST_F(ScriptEngineTest, ConvertsJson) {
  // Addition binds tighter than concatenation: 1 + 2.5 gives 3.5 before 'x' and 'true' are joined
  // on. Broken text and 100000 open brackets both give nil rather than an error, the latter
  // without a recursion as deep as the text.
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

TEST_F(ScriptEngineTest, EncodesJsonOfAnyDepthItMayAndRefusesTheRest) {
  EXPECT_EQ(scripts.executeString(R"(
    local json = require('json')
    local function nested(depth)
      local top = {}
      local at = top
      for _ = 1, depth do at.next = {} at = at.next end
      return top
    end
    sixty = #json.encode(nested(60))
    local ok, why = pcall(json.encode, nested(100))
    deep = tostring(ok) .. ' ' .. why
    local self = {1, 2}
    self[3] = self
    ok, why = pcall(json.encode, {list = self})
    held = tostring(ok) .. ' ' .. why
    local shared = {1}
    twice = json.encode({shared, shared})
  )"),
            0);
  // Each of the 60 levels wraps its child in {"next":} and adds 9 characters, and the innermost
  // empty table takes 2: 60 * 9 + 2 = 542.
  EXPECT_EQ(global("sixty"), "542");
  EXPECT_THAT(global("deep"), HasSubstr("false json.encode: nested too deeply"));
  // Only a table inside itself is a cycle. `shared` stands twice side by side, so it is written
  // out twice, which a check for tables merely seen before would refuse.
  EXPECT_THAT(global("held"), HasSubstr("false json.encode: a table that holds itself"));
  EXPECT_EQ(global("twice"), "[[1],[1]]");
}

// Each number that the field cannot hold is refused rather than cast; those at the edges of its range are kept.
TEST_F(ScriptEngineTest, RefusesNumbersThatAWireFieldCannotHold) {
  // `refused` lists the fields that encode accepted, so a correct run leaves it without entries.
  // The values lie just past a range, as 2^32 for fixed32, or far beyond it, or are not a number;
  // the last two fields have a sound value but an impossible field number.
  EXPECT_EQ(scripts.executeString(R"(
    local pb = require('pb')
    local refused = {}
    for _, field in ipairs{{1, 'varint', 1/0}, {1, 'varint', -1e300}, {1, 'varint', 2^64}, {1, 'varint', 0/0},
                           {1, 'sint', 2^63}, {1, 'sint', -1/0}, {1, 'fixed32', 2^32}, {1, 'fixed32', -2^31 - 1},
                           {1, 'fixed64', -1e300}, {1, 'float', 1e300}, {2^40, 'varint', 1}, {1/0, 'bool', true}} do
      local ok = pcall(pb.encode, {field})
      if ok then refused[#refused + 1] = field[2] .. ' ' .. tostring(field[3]) end
    end
    cast = table.concat(refused, ', ')
    local edges = pb.fields(pb.encode{{1, 'varint', -2^63}, {2, 'sint', -2^63}, {3, 'fixed32', -1},
                                      {4, 'varint', 2^64 - 2048}, {5, 'float', 1/0}})
    kept = table.concat({edges[1], edges[2], pb.number(edges[3], 'fixed32'), edges[4],
                         pb.number(edges[5], 'float')}, ' ')
  )"),
            0);
  EXPECT_EQ(global("cast"), "");
  // -2^63 as a varint reads back unsigned as 2^63, and as a sint it zigzags to 2^64 - 1. A fixed32
  // of -1 reads as 2^32 - 1. Doubles just below 2^64 are 2048 apart, so 2^64 - 2048 is the largest
  // that fits a varint. Infinity is a value of float, whereas the finite 1e300 above would only
  // become one by overflow.
  EXPECT_EQ(global("kept"), "9.2233720368548e+18 1.844674407371e+19 4294967295 1.844674407371e+19 inf");
}

TEST_F(ScriptEngineTest, RequiresOnlyPlainModuleNamesFromTheGamesFolders) {
  TemporaryFolder outside;
  ASSERT_TRUE(files::write(outside.path() + "evil.lua", "escaped = true"));
  write("game/rules.lua", "return 'rules'");
  write("update/src/fetched.lua", "escaped = true");
  scripts.setRefusedFolders({folder.path() + "update"});
  // The doubled slashes spell the refused folder differently from the line above. Its refusal has
  // to hold for the folder itself and not just for the same text, or 'fetched' would run.
  files::setSearchPaths({folder.path(), folder.path() + "/update//src/"});
  // Dots become slashes: ".tmp.x.evil" would be "/tmp/x/evil.lua", and "..tmp.x.evil" "//tmp/x/evil.lua".
  std::string dotted = outside.path() + "evil";
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  for (const std::string& name : {outside.path() + "evil", dotted, "." + dotted, std::string("../../evil"),
                                  std::string("game..rules"), std::string("fetched")}) {
    SCOPED_TRACE(name);
    EXPECT_NE(scripts.executeString("require('" + name + "')"), 0);
  }
  // Running a file by its absolute path is closed just as require is.
  EXPECT_NE(scripts.executeFile(outside.path() + "evil.lua"), 0);
  EXPECT_EQ(global("escaped"), "nil");
  EXPECT_EQ(scripts.executeString("found = require('game.rules')"), 0);
  EXPECT_EQ(global("found"), "rules");
}

TEST_F(ScriptEngineTest, MatchesNoPatternDeeperThanTheStackAllows) {
  // Lua's matcher recurses for each optional item that matches, so a million of 'a?' on a million
  // letters would use up the C stack. It has to end as an error that pcall can catch. In `usual`,
  // gsub's second result, the count, is dropped because the call is an operand.
  EXPECT_EQ(scripts.executeString(R"(
    local long = string.rep('a', 1e6)
    local ok, why = pcall(string.find, long, string.rep('a?', 1e6))
    deep = tostring(ok) .. ' ' .. why
    usual = table.concat({string.match('key=value', '(%w+)=(%w+)')}, ' ') .. ' ' .. ('a-b'):gsub('-', '+')
  )"),
            0);
  EXPECT_THAT(global("deep"), HasSubstr("false"));
  EXPECT_THAT(global("deep"), HasSubstr("the pattern is too complex"));
  EXPECT_EQ(global("usual"), "key value a+b");
}

// The sandbox's own pattern functions and counted table functions give what Lua's own give, errors included.
TEST_F(ScriptEngineTest, CountedLibraryFunctionsAnswerAsLuasOwn) {
  // Every expression is run in both states and the answers are compared as text. None may return a
  // table, function or thread itself, since tostring would print its address, which differs
  // between states; for that reason the coroutine that throws a table is asked only for the type
  // of its error.
  const char* const expressions[] = {
      "string.find('hello world', 'o w')", "string.find('hello', 'l+')", "string.find('hello', 'xyz')",
      "string.find('a.b', '.', 1, true)", "string.find('abc', '', 10)", "string.find('abc', 'b', -1)",
      "string.find('abc', '^b')", "string.find('abc', '^a')", "string.find('aaa', 'a-', 2)",
      "string.find('key = val', '(%w+)%s*=%s*(%w+)')", "string.find('abc', '()b()')",
      "string.match('  trim  ', '^%s*(.-)%s*$')", "string.match('THE (quick) fox', '%((%a+)%)')",
      "string.match('f(a(b)c)d', '%b()')", "string.match('THE quick', '%f[%a]%a+', 4)",
      "string.match([[x = 'y']], \"(['])(.-)%1\")", "string.match('2024-01-02', '(%d+)-(%d+)-(%d+)')",
      "string.match('a]b', '[]]')", "string.match('a^b', '[%^]')", "string.match('a-z', '[a%-]+', 2)",
      "string.match('hello', '[^aeiou]+')", "string.match('x$', 'x$')", "string.match('x$y', 'x$y')",
      "string.match('\\0a', '%z')", "string.match('A1_b', '[%w_]+')", "string.match('abab', '(ab)%1')",
      "string.gsub('hello world', 'o', '0')", "string.gsub('hello', '', '-')", "string.gsub('abc', '%w', '%0%0')",
      "string.gsub('a b', '(%w)', '<%1>', 1)", "string.gsub('x y', '%w', {x = 'X', y = false})",
      "string.gsub('one two', '%a+', function(w) return #w end)", "string.gsub('abc', '^.', 'Z')",
      "string.gsub('50%', '%%', ' percent')", "string.gsub('a', 'a', '%')", "string.gsub('abc', '.', 'x', 0)",
      "(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do t[#t + 1] = k .. v end "
      "return table.concat(t, ';') end)()",
      "(function() local n = 0 for _ in string.gmatch('abc', '') do n = n + 1 end return n end)()",
      "string.find('a', '%')", "string.find('a', '[a')", "string.find('a', '(a')", "string.find('a', 'a)')",
      "string.find('a', '%1')", "string.find('a', '%b')", "string.find('a', '%fa')", "string.gsub('a', '(a)', '%2')",
      "string.gsub('a', 'a', true)", "string.gsub('a', 'a', function() return {} end)",
      "string.rep('ab', 3)", "string.rep('', 1e6)", "string.rep('x', -1)", "#string.rep('abc', 1000)",
      "string.rep('ab', 6) == ('ab'):rep(4) .. ('ab'):rep(2)",
      "table.concat({1, 'b', 3}, ', ')", "table.concat({1, 2, 3}, '', 2, 3)", "table.concat({}, 'x')",
      "table.concat({1, {}, 3})", "table.concat({'a'}, ',', 1, 2)", "table.maxn({1, 2, [10] = 3, x = 4, [2.5] = 1})",
      "(function() local t = {3, 1, 2} table.sort(t) return table.concat(t) end)()",
      "(function() local t = {'b', 'c', 'a'} table.sort(t, function(a, b) return a > b end) "
      "return table.concat(t) end)()",
      "(function() local t = {1, 'x'} return pcall(table.sort, t) end)()",
      "(function() local t = {1, 2} table.insert(t, 1, 0) table.insert(t, 9) table.remove(t) table.remove(t, 1) "
      "return table.concat(t, ',') end)()",
      "table.foreachi({'a', 'b'}, function(i, v) if v == 'b' then return i end end)",
      "table.foreach({x = 1}, function(k, v) return k .. v end)", "tonumber('0x10')", "tonumber('z', 36)",
      "os.date('!%Y-%m-%d', 0)", "coroutine.resume(coroutine.create(function(a) return a + 1, coroutine.yield() end), 1)",
      "coroutine.wrap(function(a, b) return b, a end)(1, 2)", "coroutine.wrap(function() error('out') end)()",
      "type(select(2, pcall(coroutine.wrap(function() error({}) end))))", "coroutine.resume(1)", "coroutine.wrap(print)",
      "(function() local co = coroutine.wrap(function() for i = 1, 3 do coroutine.yield(i) end end) "
      "return co() + co() + co() end)()",
      "coroutine.resume(coroutine.create(function() error('in') end))",
      "coroutine.status(coroutine.create(print))"};
  // A plain Lua state with all standard libraries serves as the reference. The pointer closes it
  // even if an assertion leaves the test early.
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
  lua_State* own = lua.get();
  luaL_openlibs(own);
  for (const char* expression : expressions) {
    SCOPED_TRACE(expression);
    // The table holds pcall's flag and then each result or the error message, joined with '|'. A
    // call that fails is thus compared by its message too.
    const std::string code = "local results = {pcall(function() return " + std::string(expression) +
                             " end)} for i = 1, #results do results[i] = tostring(results[i]) end "
                             "answer = table.concat(results, '|')";
    // The first call only compiles; if that fails, `||` skips the run. The '=' makes Lua show the
    // chunk as 'text' in error positions, which have to match those from executeString.
    ASSERT_EQ(luaL_loadbuffer(own, code.data(), code.size(), "=text") || lua_pcall(own, 0, 0, 0), 0);
    ASSERT_EQ(scripts.executeString(code), 0);
    EXPECT_EQ(global("answer"), globalText(own, "answer"));
  }
}

// Records why scripts were stopped, one entry for each report. Tests that change an allowance rely
// on this fixture to put the usual ones back.
struct ScriptAllowanceTest : ScriptEngineTest {
  ScriptAllowanceTest() {
    scripts.onStopped([this](ScriptEngine::Stop stop) { stops.push_back(stop); });
  }
  // Runs before the base destructor. The callback holds `this`, so it has to go before `stops`
  // does.
  ~ScriptAllowanceTest() override {
    scripts.onStopped(nullptr);
    scripts.setAllowance(ScriptEngine::MostInstructions, ScriptEngine::MostBytes);
  }
  // Stepped after a script was stopped and before `stops` is read.
  static void nextFrame() { stepWithoutStage(); }

  std::vector<ScriptEngine::Stop> stops;
};

// Nothing that a script does keeps it going past its allowance: not a loop, not a pcall around it, not a coroutine.
TEST_F(ScriptAllowanceTest, StopsAScriptThatRunsTooLong) {
  scripts.setAllowance(2'000'000, ScriptEngine::MostBytes);
  // Three of these catch the error that ends them: pcall around a loop, pcall around a coroutine,
  // and a function that calls itself through pcall. If that error could be caught for good, they
  // would simply go on.
  for (const char* endless : {"while true do end", "while true do pcall(function() while true do end end) end",
                              "local co = coroutine.wrap(function() while true do end end) while true do pcall(co) end",
                              "function again() return pcall(again) end while true do again() end"}) {
    SCOPED_TRACE(endless);
    EXPECT_NE(scripts.executeString(endless), 0);
    EXPECT_TRUE(scripts.isStopped());
    EXPECT_NE(scripts.executeString("after = 1"), 0) << "a stopped script runs no more";
    nextFrame();
    EXPECT_THAT(stops, testing::ElementsAre(ScriptEngine::Stop::TookTooLong));
    stops.clear();
    // A stopped state accepts nothing more, so each script in the list needs a new one.
    scripts.reset();
  }
  EXPECT_THAT(logged, HasSubstr("ran too long"));
  // Each call has the whole allowance: many short ones run however long they take together.
  EXPECT_EQ(scripts.executeString("function count(n) for i = 1, n do end end"), 0);
  // 20 calls of 300,000 turns make 6 million, three times the allowance of 2 million, while each
  // call alone stays well below it. A count carried over from call to call would stop the script
  // about the seventh time.
  for (int i = 0; i < 20; ++i) {
    lua_getglobal(scripts.state(), "count");
    lua_pushnumber(scripts.state(), 300'000);
    ASSERT_TRUE(scripts.call(1, 0));
  }
  EXPECT_FALSE(scripts.isStopped());
}

// What runs where Lua counts no instruction, and library calls whose work grows without bound, are stopped with the
// whole allowance as a loop is, in the time of one: each of these held the program from ten seconds to for ever.
TEST_F(ScriptAllowanceTest, StopsHostileLibraryWorkInTheTimeOfALoop) {
  struct Hostile {
    const char* script;
    // Applies to the entries that name no reason of their own; the others run out of memory first.
    ScriptEngine::Stop stop = ScriptEngine::Stop::TookTooLong;
  };
  // Most entries are small scripts with huge work. Forty levels of {t, t} are 40 tables in memory
  // but 2^40 branches as JSON. '.-b' on 80,000 letters without a 'b' scans to the end from every
  // start, about 80,000² / 2 = 3.2 billion steps. Two hundred references to one text of 1 MB would
  // encode to 200 MB. The error handlers that loop are there because they run after a stop has
  // already been raised.
  const Hostile hostile[] = {
      {"local function h(e) while true do end end while true do xpcall(function() while true do end end, h) end"},
      {"local function h(e) while true do end end xpcall(function() string.find(string.rep('a', 8e4), '.-b') end, h)"},
      {"local t = {} for i = 1, 40 do t = {t, t} end require('json').encode(t)"},
      {"local t = {} for i = 1, 25 do t = {t, t} end require('json').encode(t)"},
      {"local s = string.rep('x', 1e6) local t = {} for i = 1, 200 do t[i] = s end require('json').encode(t)",
       ScriptEngine::Stop::TookTooMuchMemory},
      {"while true do string.rep('', 2147483647) end"},
      {"string.rep('x', 2147483647)", ScriptEngine::Stop::TookTooMuchMemory},
      {"local s, p = string.rep('a', 1e7), string.rep('a', 1e5) .. 'b' while true do s:find(p, 1, true) end"},
      {"string.find(string.rep('a', 80000), '.-b')"},
      {"string.find(string.rep('a', 30), string.rep('a?', 24) .. string.rep('a', 30))"},
      {"string.match(string.rep('a', 80000), '(.-)b')"},
      {"for _ in string.gmatch(string.rep('a', 80000), '.-b') do end"},
      {"string.gsub(string.rep('a', 80000), '.-b', '')"},
      {"local s = string.rep('(', 1e6) while true do s:find('%b()') end"},
      {"local s = string.rep('x', 1e6) while true do local t = s:upper() .. string.format('%s', s) end"},
      {"local t = {} for i = 1, 1e6 do t[i] = '' end while true do table.concat(t) end"},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.sort(t) end"},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.sort(t, rawequal) end"},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.insert(t, 1, 0) table.remove(t, 1) end"},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.maxn(t) end"},
      {"local t = {} for i = 1, 1e5 do t[i] = i end while true do table.foreachi(t, rawequal) end"},
      {"local f = string.rep('%E', 1e6) while true do os.date(f) end"},
      {"local s = string.rep('1', 1e6) while true do tonumber(s) end"},
      {"local s = string.rep(' ', 1e6) .. '1' local json = require('json') while true do json.decode(s) end"},
      {"local t = {} for i = 1, 2e5 do t[i] = {} end while true do collectgarbage() end"},
      // One instruction each, whose work grows with the texts: only the time stops them.
      {"local a, b = string.rep('x', 1e7) .. 'a', string.rep('x', 1e7) .. 'b' while true do local r = a < b end"},
      {"local n = string.rep('1', 1e7) while true do local r = n + 0 end"},
      {"local n = '0x' .. string.rep('f', 1e7) local co = coroutine.wrap(function() while true do local r = -n end end) "
       "co()"},
      {"local n = string.rep('1', 1e7) local co = coroutine.create(function() while true do local r = n * 1 end end) "
       "while true do coroutine.resume(co) end"},
      {"local s = '[' .. string.rep('0,', 4e6) .. '0]' require('json').decode(s)", ScriptEngine::Stop::TookTooMuchMemory},
  };
  for (const Hostile& script : hostile) {
    SCOPED_TRACE(script.script);
    // The thread's own time, which a loaded machine does not stretch as it does the wall clock's.
    const double start = engine::clock::threadCpuSeconds();
    EXPECT_NE(scripts.executeString(script.script), 0);
    // Being stopped is not enough: the work inside one library call has to be counted as well, or
    // that call would run far past this bound before the stop took hold.
    EXPECT_LT(engine::clock::threadCpuSeconds() - start, 2.0);
    nextFrame();
    EXPECT_THAT(stops, testing::ElementsAre(script.stop));
    stops.clear();
    scripts.reset();
  }
}

// A call takes at most its time of the thread, whatever it does: stopped as it goes over, or as it ends if it ran no
// instruction since.
TEST_F(ScriptAllowanceTest, StopsACallThatLastsTooLong) {
  scripts.setAllowance(ScriptEngine::MostInstructions, ScriptEngine::MostBytes, std::chrono::milliseconds(200));
  // Five short calls in a row, to show that the time starts anew with each call.
  EXPECT_EQ(scripts.executeString("function quick() for i = 1, 1e5 do end end"), 0);
  for (int i = 0; i < 5; ++i) {
    lua_getglobal(scripts.state(), "quick");
    ASSERT_TRUE(scripts.call(0, 0));
  }
  EXPECT_FALSE(scripts.isStopped()) << "each call has the whole time";
  const double start = engine::clock::threadCpuSeconds();
  // Every addition converts a text of ten million digits, so very few instructions are run and
  // only the time can end the loop.
  EXPECT_NE(scripts.executeString("local n = string.rep('1', 1e7) while true do local r = n + 0 end"), 0);
  const double took = engine::clock::threadCpuSeconds() - start;
  // The lower bound sits just under the 200 ms allowed, so a stop that comes too early fails. The
  // upper one leaves room for the instruction under way, which has to finish before the stop is
  // noticed.
  EXPECT_GT(took, 0.19);
  EXPECT_LT(took, 1.0);
  nextFrame();
  EXPECT_THAT(stops, testing::ElementsAre(ScriptEngine::Stop::TookTooLong));
  stops.clear();
  scripts.reset();

  // Registered after the reset, as the new state has none of the old globals. It spends 0.3 s of
  // the thread's own time, more than the 0.2 s still allowed, by spinning; sleeping would use next
  // to none. No Lua instruction runs meanwhile, so the overrun shows only once the function has
  // returned.
  lua_pushcfunction(scripts.state(), [](lua_State*) {
    for (const double start = engine::clock::threadCpuSeconds(); engine::clock::threadCpuSeconds() - start < 0.3;) {
    }
    return 0;
  });
  lua_setglobal(scripts.state(), "slowBinding");
  EXPECT_NE(scripts.executeString("slowBinding()"), 0);
  nextFrame();
  EXPECT_THAT(stops, testing::ElementsAre(ScriptEngine::Stop::TookTooLong));
}

// json.decode builds its value in the state: a text of 12 MB whose one key comes two million times takes a table of one
// entry, and no document of it outside the allowance.
TEST_F(ScriptAllowanceTest, DecodesJsonInsideTheMemoryAllowance) {
  // Linux gives ru_maxrss in kilobytes, so this is in MB. It is a high-water mark that never
  // falls: the difference of two readings is what was needed beyond the earlier peak.
  const auto peak = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
  };
  EXPECT_EQ(scripts.executeString("text = '{' .. string.rep('\"a\":0,', 2e6) .. '\"a\":1}' collectgarbage()"), 0);
  // Read once the text exists, so the memory for building it is not charged to decode.
  const long before = peak();
  EXPECT_EQ(scripts.executeString("local value = require('json').decode(text) decoded = value.a .. #text"), 0);
  // The last of the repeated keys wins, so value.a is 1. The text has 1 + 2,000,000 * 6 + 6 =
  // 12,000,007 characters, and the two are joined as text.
  EXPECT_EQ(global("decoded"), "112000007");
  EXPECT_LT(peak() - before, 64) << "MB beyond the state's own";
  EXPECT_FALSE(scripts.isStopped());
}

TEST_F(ScriptAllowanceTest, StopsAScriptThatTakesTooMuchMemory) {
  // 8 << 20 is 8 MiB. The last script asks for 10 million bytes in a single string and goes over
  // at once, while the other two get there in small pieces, one of them catching each failure with
  // pcall.
  scripts.setAllowance(ScriptEngine::MostInstructions, 8 << 20);
  for (const char* greedy :
       {"local t = {} while true do t[#t + 1] = string.rep('x', 1000) .. #t end",
        "local t = {} while true do pcall(function() t[#t + 1] = {} end) end", "local s = string.rep('x', 1e7)"}) {
    SCOPED_TRACE(greedy);
    EXPECT_NE(scripts.executeString(greedy), 0);
    nextFrame();
    EXPECT_THAT(stops, testing::ElementsAre(ScriptEngine::Stop::TookTooMuchMemory));
    stops.clear();
    scripts.reset();
  }
  // The state is as usable as before.
  EXPECT_EQ(scripts.executeString("small = #string.rep('x', 1e6)"), 0);
  EXPECT_EQ(global("small"), "1000000");
}

}  // namespace
}  // namespace engine::script
