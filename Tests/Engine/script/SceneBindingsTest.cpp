/*
 * Drives the scene graph from Lua and checks from C++ what came of it. Each test runs script text
 * in the one shared ScriptEngine, whose state has the stage's scene as the global `root`. Scripts
 * leave their results in Lua globals, which the tests read back as text. Callbacks given to
 * buttons, timers and actions run only as the stage is tapped or stepped, so those calls stand
 * between the script and the expectations on them.
 */
#include <gmock/gmock.h>
#include <lua.hpp>

#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Label.h"
#include "Engine/script/SceneBindings.h"
#include "Engine/script/ScriptEngine.h"
#include "Tests/Engine/script/Globals.h"
#include "Tests/support/StageFixture.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine::script {
namespace {

struct SceneBindingsTest : StageFixture {
  SceneBindingsTest() {
    // The engine outlives each test, so what an earlier one left goes first. `root` is set after
    // the reset, since a global of the old state would be lost with it.
    scripts.reset();
    lua_State* state = scripts.state();
    pushNode(state, scene());
    lua_setglobal(state, "root");
  }
  // Runs before the base class is destroyed, so the script state goes while the stage still
  // exists.
  ~SceneBindingsTest() override { scripts.reset(); }

  std::string global(const char* name) { return globalText(scripts.state(), name); }

  ScriptEngine& scripts = ScriptEngine::shared();
};

TEST_F(SceneBindingsTest, BuildsAViewWhoseButtonsTimersAndActionsCallTheScript) {
  ASSERT_EQ(scripts.executeString(R"(
    taps, ticks, done = 0, 0, false
    local label = engine.Label.create('0', 30)
    label:setPosition(100, 100)
    root:addChild(label)
    local item = engine.MenuItem.create(engine.Label.create('大', 40), nil, nil, function(sender)
      taps = taps + 1
      label:setString(tostring(taps))
    end)
    item:setPosition(400, 300)
    local menu = engine.Menu.create()
    menu:addChild(item)
    root:addChild(menu)
    root:schedule('tick', 0.5, function() ticks = ticks + 1 end)
    label:runAction(engine.Action.sequence(engine.Action.moveBy(0.2, 50, 0), engine.Action.call(function()
      local x = label:getPosition()
      done = x
    end)))
    missing = tostring(engine.Sprite.create('no/such/picture.png'))
  )"),
            0);
  takeErrors();  // The missing picture is logged.
  tap("大");
  tap("大");
  // 1.1 s holds the ticks at 0.5 and 1.0 but not the one at 1.5. The move of 0.2 s is over by
  // then, and the sequence calls its function after it, so `done` is 100 + 50 = 150.
  wait(1.1f);
  EXPECT_TRUE(sees("2"));
  EXPECT_EQ(global("taps"), "2");
  EXPECT_EQ(global("ticks"), "2");
  EXPECT_EQ(global("done"), "150");
  EXPECT_EQ(global("missing"), "nil");
}

TEST_F(SceneBindingsTest, RefusesWrongArgumentsAsScriptErrors) {
  EXPECT_NE(scripts.executeString("engine.Node.create():addChild(42)"), 0);
  // A node as its own child, and below a node added twice, would break the tree, so both have to
  // fail as errors.
  EXPECT_NE(scripts.executeString("local n = engine.Node.create() n:addChild(n)"), 0);
  EXPECT_NE(scripts.executeString("local a = engine.Node.create() root:addChild(a) root:addChild(a)"), 0);
  EXPECT_NE(scripts.executeString("engine.Label.setString({}, 'x')"), 0);
  EXPECT_EQ(scripts.executeString("ok = engine.Node.create() == engine.Node.create()"), 0);
  EXPECT_EQ(global("ok"), "false");
}

TEST_F(SceneBindingsTest, DropsCallbacksOfAClosedStateSafely) {
  ASSERT_EQ(scripts.executeString(R"(
    local node = engine.Node.create()
    root:addChild(node)
    node:schedule('tick', 0, function() error('never after the reset') end)
  )"),
            0);
  // The scene keeps the node, while the closure its timer was given goes with the Lua state.
  // Stepping afterwards shows that the timer no longer reaches for it.
  scripts.reset();
  step(3);
  EXPECT_EQ(scene()->childCount(), 1);
}

// A game's pictures come from its folders and the application's resources: no other path, however it is written.
TEST_F(SceneBindingsTest, OpensOnlyPicturesOfTheGamesFoldersAndTheApplication) {
  TemporaryFolder top;
  const std::optional<std::string> picture = files::read(files::find("member/privilege_more.png"));
  ASSERT_TRUE(picture);
  ASSERT_TRUE(files::makeFolder(top.path() + "game/res/") && files::makeFolder(top.path() + "elsewhere/"));
  ASSERT_TRUE(files::write(top.path() + "game/res/own.png", *picture));
  ASSERT_TRUE(files::write(top.path() + "elsewhere/else.png", *picture));
  // The link lies inside the game's folder and only its target is outside, so checking the path's
  // text alone would let it through.
  std::filesystem::create_symlink(top.path() + "elsewhere/else.png", top.path() + "game/res/link.png");
  const std::vector<std::string> saved = files::searchPaths();
  files::setSearchPaths({top.path() + "game/res/"});
  const std::string elsewhere = top.path() + "elsewhere/else.png";
  // Absolute paths are refused even when they lead to the game's own picture. From game/res/,
  // '../../elsewhere/else.png' climbs two folders to the top and down to the outside picture.
  const std::string names = "'" + elsewhere + "', '" + top.path() + "game/res/own.png', '../../elsewhere/else.png', " +
                            "'./../../elsewhere/else.png', 'link.png'";
  ASSERT_EQ(scripts.executeString("names = {" + names + "}"), 0);
  // Tries the three ways to open a picture by name. Despite its name, `refused` collects the names
  // that opened in at least one of them, so a failure shows which got in.
  ASSERT_EQ(scripts.executeString(R"(
    local function opened(name)
      local sprite = engine.Sprite.create(name)
      local other = engine.Sprite.create()
      local slice = engine.NineSlice.create(name)
      return table.concat({tostring(sprite ~= nil), tostring(other:setPicture(name)), tostring(slice ~= nil)}, ' ')
    end
    own = opened('own.png')
    application = opened('member/privilege_more.png')
    refused = {}
    for _, name in ipairs(names) do
      if opened(name) ~= 'false false false' then refused[#refused + 1] = name end
    end
    refused = table.concat(refused, ', ')
  )"),
            0);
  files::setSearchPaths(saved);
  takeErrors();
  EXPECT_EQ(global("own"), "true true true");
  EXPECT_EQ(global("application"), "true true true");
  EXPECT_EQ(global("refused"), "");
}

}  // namespace
}  // namespace engine::script
