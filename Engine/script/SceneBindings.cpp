/*
 * Gives scripts the scene: nodes, labels, menus, armatures and actions, as methods on script
 * objects and as constructors under the global `engine`. A binding reads its arguments, calls the
 * engine object and pushes the results; objects go out through pushNode or pushAction. Callbacks
 * run the other way: a script's function is kept in a ScriptFunction inside a lambda and run later
 * by callBack. A script error leaves by a long jump that runs no destructor, so the callback
 * bindings check their arguments before they make a ScriptFunction.
 */
#include "Engine/script/SceneBindings.h"

#include <lua.hpp>

#include "Engine/action/Action.h"
#include "Engine/action/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/NineSlice.h"
#include "Engine/scene/Sprite.h"
#include "Engine/script/Objects.h"
#include "Engine/script/ScriptEngine.h"
#include "Engine/widget/Menu.h"
#include "Engine/widget/MenuItem.h"

namespace engine::script {

namespace {

float number(lua_State* state, int index, float fallback = 0) {
  // A missing or nil argument gives the fallback; one that is no number raises a script error.
  return static_cast<float>(luaL_optnumber(state, index, fallback));
}

// The first argument, which stands before the ':' in a script. It is checked because a script can
// take a method and call it with some other value.
Node* self(lua_State* state) { return checkObject<Node>(state, 1, "a node"); }

// Calls a kept function with the arguments that `push` leaves; gives its boolean result.
template <class Push>
bool callBack(const ScriptFunction& function, Push push, bool fallback = false) {
  // A closed state, a failed call or a nil result all give the fallback. The arguments go on the
  // stack after the function, as Lua's calls expect, and `push` must return how many it left. A
  // call that succeeds leaves one result, which is popped once it has been read.
  lua_State* state = function.push();
  if (!state) return fallback;
  const int arguments = push(state);
  if (!ScriptEngine::shared().call(arguments, 1)) return fallback;
  const bool result = lua_isnil(state, -1) ? fallback : lua_toboolean(state, -1);
  lua_pop(state, 1);
  return result;
}

void callBack(const ScriptFunction& function) {
  callBack(function, [](lua_State*) { return 0; });
}

// Node

int nodeCreate(lua_State* state) {
  pushNode(state, make<Node>());
  return 1;
}

int nodeAddChild(lua_State* state) {
  Node* node = self(state);
  Node* child = checkObject<Node>(state, 2, "a node");
  if (child->parent()) return luaL_error(state, "the child has a parent already");
  if (child == node) return luaL_error(state, "a node cannot be its own child");
  // Without the third and fourth arguments the child keeps the z and tag it has.
  node->addChild(child, luaL_optint(state, 3, child->z()), luaL_optint(state, 4, child->tag()));
  return 0;
}

int nodeRemoveFromParent(lua_State* state) {
  self(state)->removeFromParent(true);
  return 0;
}

int nodeRemoveAllChildren(lua_State* state) {
  self(state)->removeAllChildren(true);
  return 0;
}

int nodeGetChildByTag(lua_State* state) {
  pushNode(state, self(state)->childByTag(luaL_checkint(state, 2)));
  return 1;
}

int nodeGetParent(lua_State* state) {
  pushNode(state, self(state)->parent());
  return 1;
}

int nodeSetPosition(lua_State* state) {
  self(state)->setPosition(number(state, 2), number(state, 3));
  return 0;
}

int nodeGetPosition(lua_State* state) {
  const Vec2 position = self(state)->position();
  lua_pushnumber(state, position.x);
  lua_pushnumber(state, position.y);
  return 2;
}

int nodeSetAnchor(lua_State* state) {
  self(state)->setAnchor({number(state, 2), number(state, 3)});
  return 0;
}

int nodeSetScale(lua_State* state) {
  // One number scales both ways: setScale(2) gives 2 and 2, setScale(2, 3) gives 2 and 3, and
  // setScale() gives 1 and 1.
  const float x = number(state, 2, 1);
  self(state)->setScale(x, number(state, 3, x));
  return 0;
}

int nodeSetRotation(lua_State* state) {
  self(state)->setRotation(number(state, 2));
  return 0;
}

int nodeSetVisible(lua_State* state) {
  // By Lua's truth: nil, false or no argument passes false, and anything else, even 0, passes
  // true.
  self(state)->setVisible(lua_toboolean(state, 2));
  return 0;
}

int nodeIsVisible(lua_State* state) {
  lua_pushboolean(state, self(state)->isVisible());
  return 1;
}

int nodeSetOpacity(lua_State* state) {
  // Values out of range are limited, not refused: 300 becomes 255 and -5 becomes 0.
  self(state)->setOpacity(std::clamp(luaL_checkint(state, 2), 0, 255));
  return 0;
}

Color colorAt(lua_State* state, int index) {
  // Three arguments are read from `index` on, each of them required, so setOutline, which passes
  // 2, finds its next argument at 5.
  auto part = [&](int offset) { return std::clamp(luaL_checkint(state, index + offset), 0, 255); };
  return Color(part(0), part(1), part(2));
}

int nodeSetColor(lua_State* state) {
  self(state)->setColor(colorAt(state, 2));
  return 0;
}

int nodeSetTag(lua_State* state) {
  self(state)->setTag(luaL_checkint(state, 2));
  return 0;
}

int nodeGetTag(lua_State* state) {
  lua_pushinteger(state, self(state)->tag());
  return 1;
}

int nodeSetZ(lua_State* state) {
  self(state)->setZ(luaL_checkint(state, 2));
  return 0;
}

int nodeSetContentSize(lua_State* state) {
  self(state)->setSize({number(state, 2), number(state, 3)});
  return 0;
}

int nodeGetContentSize(lua_State* state) {
  const Size size = self(state)->size();
  lua_pushnumber(state, size.width);
  lua_pushnumber(state, size.height);
  return 2;
}

int nodeRunAction(lua_State* state) {
  Node* node = self(state);
  node->runAction(checkObject<Action>(state, 2, "an action"));
  return 0;
}

int nodeStopAllActions(lua_State* state) {
  self(state)->stopAllActions();
  return 0;
}

// node:schedule(name, seconds, function(elapsed)): every so many seconds, 0 for every frame.
int nodeSchedule(lua_State* state) {
  Node* node = self(state);
  const char* name = luaL_checkstring(state, 2);
  const float interval = std::max(0.f, number(state, 3));
  luaL_checktype(state, 4, LUA_TFUNCTION);
  // Made only after the checks, since an error raised later would skip its destructor and leave
  // the function in the registry.
  ScriptFunction function(state, 4);
  // The prefix keeps a script's names apart from names without it on the same node; nodeUnschedule
  // has to add the same one. The lambda's copy of `function` keeps the Lua function for as long as
  // the lambda lives.
  node->schedule("script:" + std::string(name), interval, [function](float elapsed) {
    callBack(function, [elapsed](lua_State* state) {
      lua_pushnumber(state, elapsed);
      return 1;
    });
  });
  return 0;
}

int nodeScheduleOnce(lua_State* state) {
  Node* node = self(state);
  const char* name = luaL_checkstring(state, 2);
  const float delay = std::max(0.f, number(state, 3));
  luaL_checktype(state, 4, LUA_TFUNCTION);
  ScriptFunction function(state, 4);
  node->scheduleOnce("script:" + std::string(name), delay, [function] { callBack(function); });
  return 0;
}

int nodeUnschedule(lua_State* state) {
  // Builds the same key as nodeSchedule and nodeScheduleOnce, so a script can use the name it gave
  // there.
  self(state)->unschedule("script:" + std::string(luaL_checkstring(state, 2)));
  return 0;
}

// node:onTouch(function(phase, x, y)): phase "began" (return true to claim the touch), "moved", "ended" or
// "cancelled"; x and y in the node's own space. A second argument true keeps claimed touches from what lies below.
int nodeOnTouch(lua_State* state) {
  Node* node = self(state);
  luaL_checktype(state, 2, LUA_TFUNCTION);
  ScriptFunction function(state, 2);
  // One lambda serves all four phases. It converts the location when the touch is reported, so a
  // node that has moved since is asked for its present place. It holds the node as a bare pointer,
  // so it must not be called once the node is gone.
  auto report = [function, node](const char* phase, const Touch& touch) {
    const Vec2 local = node->toLocal(touch.location);
    return callBack(function, [&](lua_State* state) {
      lua_pushstring(state, phase);
      lua_pushnumber(state, local.x);
      lua_pushnumber(state, local.y);
      return 3;
    });
  };
  // The result counts for `began` alone: a function that returns nothing, fails or belongs to a
  // closed state gives false, which leaves the touch unclaimed.
  node->listenToTouches({.began = [report](const Touch& touch) { return report("began", touch); },
                         .moved = [report](const Touch& touch) { report("moved", touch); },
                         .ended = [report](const Touch& touch) { report("ended", touch); },
                         .cancelled = [report](const Touch& touch) { report("cancelled", touch); },
                         .swallows = static_cast<bool>(lua_toboolean(state, 3))});
  return 0;
}

int nodeOnBackKey(lua_State* state) {
  Node* node = self(state);
  luaL_checktype(state, 2, LUA_TFUNCTION);
  ScriptFunction function(state, 2);
  node->listenToBackKey([function] { callBack(function); });
  return 0;
}

int nodeContains(lua_State* state) {
  Node* node = self(state);
  // The script gives the point in the node's own space, as onTouch reports it, so its x and y can
  // be passed straight on; contains is given a world point, hence the conversion.
  lua_pushboolean(state, node->contains(node->toWorld({number(state, 2), number(state, 3)})));
  return 1;
}

// The script's names differ in places from the functions: setLocalZOrder is nodeSetZ. The pair of
// nulls ends the list for luaL_register. Sprites, labels and the other node classes reach these
// entries through the base chain set up in openSceneBindings.
const luaL_Reg NodeMethods[] = {
    {"addChild", nodeAddChild},
    {"removeFromParent", nodeRemoveFromParent},
    {"removeAllChildren", nodeRemoveAllChildren},
    {"getChildByTag", nodeGetChildByTag},
    {"getParent", nodeGetParent},
    {"setPosition", nodeSetPosition},
    {"getPosition", nodeGetPosition},
    {"setAnchorPoint", nodeSetAnchor},
    {"setScale", nodeSetScale},
    {"setRotation", nodeSetRotation},
    {"setVisible", nodeSetVisible},
    {"isVisible", nodeIsVisible},
    {"setOpacity", nodeSetOpacity},
    {"setColor", nodeSetColor},
    {"setTag", nodeSetTag},
    {"getTag", nodeGetTag},
    {"setLocalZOrder", nodeSetZ},
    {"setContentSize", nodeSetContentSize},
    {"getContentSize", nodeGetContentSize},
    {"runAction", nodeRunAction},
    {"stopAllActions", nodeStopAllActions},
    {"schedule", nodeSchedule},
    {"scheduleOnce", nodeScheduleOnce},
    {"unschedule", nodeUnschedule},
    {"onTouch", nodeOnTouch},
    {"onBackKey", nodeOnBackKey},
    {"contains", nodeContains},
    {nullptr, nullptr},
};

// Layer, sprite, nine-slice, label

int layerCreate(lua_State* state) {
  pushNode(state, make<Layer>());
  return 1;
}

// A picture that a script names comes from the game's folders or the application's resources, nowhere else.
bool isScriptPicture(const char* name) { return !ScriptEngine::scriptFile(name).empty(); }

int spriteCreate(lua_State* state) {
  auto* sprite = make<Sprite>();
  // Without a name the sprite gets no picture here. lua_isstring is true for numbers as well, so
  // create(5) looks for a picture called "5".
  if (lua_isstring(state, 1)) {
    const char* name = lua_tostring(state, 1);
    // The name is checked before setPicture sees it; if either step fails, the script gets nil
    // instead of a sprite.
    if (!isScriptPicture(name) || !sprite->setPicture(name)) sprite = nullptr;
  }
  pushNode(state, sprite);
  return 1;
}

int spriteSetPicture(lua_State* state) {
  const char* name = luaL_checkstring(state, 2);
  auto* sprite = checkObject<Sprite>(state, 1, "a sprite");
  // A failure is returned as false, not raised as an error. For a refused name setPicture is not
  // called at all.
  lua_pushboolean(state, isScriptPicture(name) && sprite->setPicture(name));
  return 1;
}

int spriteSetFlipped(lua_State* state) {
  auto* sprite = checkObject<Sprite>(state, 1, "a sprite");
  sprite->setFlippedX(lua_toboolean(state, 2));
  sprite->setFlippedY(lua_toboolean(state, 3));
  return 0;
}

const luaL_Reg SpriteMethods[] = {
    {"setPicture", spriteSetPicture},
    {"setFlipped", spriteSetFlipped},
    {nullptr, nullptr},
};

int nineSliceCreate(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  auto* slice = make<NineSlice>();
  if (!isScriptPicture(name) || !slice->setPicture(name)) {
    lua_pushnil(state);
    return 1;
  }
  // The size needs both numbers; a width alone is ignored.
  if (lua_gettop(state) >= 3) slice->setSize({number(state, 2), number(state, 3)});
  pushNode(state, slice);
  return 1;
}

int labelCreate(lua_State* state) {
  size_t length = 0;
  // Read with its length, so the text may contain zero bytes. With no second argument the label is
  // made with 24.
  const char* text = luaL_optlstring(state, 1, "", &length);
  pushNode(state, make<Label>(std::string(text, length), number(state, 2, 24)));
  return 1;
}

Label* label(lua_State* state) { return checkObject<Label>(state, 1, "a label"); }

int labelSetText(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 2, &length);
  label(state)->setText({text, length});
  return 0;
}

int labelGetText(lua_State* state) {
  const std::string& text = label(state)->text();
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

int labelSetTextColor(lua_State* state) {
  label(state)->setTextColor(colorAt(state, 2));
  return 0;
}

int labelSetWrapWidth(lua_State* state) {
  label(state)->setWrapWidth(number(state, 2));
  return 0;
}

int labelSetAlign(lua_State* state) {
  const std::string_view align = luaL_checkstring(state, 2);
  // Any word other than "center" and "right" means left, a misspelt one included.
  label(state)->setAlign(align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left);
  return 0;
}

int labelSetOutline(lua_State* state) {
  label(state)->setOutline(colorAt(state, 2), number(state, 5, 1));
  return 0;
}

const luaL_Reg LabelMethods[] = {
    {"setString", labelSetText},
    {"getString", labelGetText},
    {"setTextColor", labelSetTextColor},
    {"setWrapWidth", labelSetWrapWidth},
    {"setAlignment", labelSetAlign},
    {"setOutline", labelSetOutline},
    {nullptr, nullptr},
};

// Menus and their items

int menuCreate(lua_State* state) {
  pushNode(state, menuAtOrigin());
  return 1;
}

int menuSetEnabled(lua_State* state) {
  checkObject<Menu>(state, 1, "a menu")->setEnabled(lua_toboolean(state, 2));
  return 0;
}

const luaL_Reg MenuMethods[] = {
    {"setEnabled", menuSetEnabled},
    {nullptr, nullptr},
};

// engine.MenuItem.create(normal, pressed, disabled, function(item)); the looks are nodes or nil.
int menuItemCreate(lua_State* state) {
  // toObject gives null for nil and for anything that is no node, so a look of the wrong kind is
  // taken as absent, not as an error.
  auto* normal = toObject<Node>(state, 1);
  auto* pressed = toObject<Node>(state, 2);
  auto* disabled = toObject<Node>(state, 3);
  for (int index = 1; index <= 3; ++index) {
    auto* look = toObject<Node>(state, index);
    if (look && look->parent()) return luaL_error(state, "a look has a parent already");
  }
  // Made after the loop that can raise an error, for the reason given in nodeSchedule. An argument
  // that is no function leaves it empty, and callBack then does nothing.
  ScriptFunction function(state, 4);
  MenuItem* item = menuItem(normal, pressed, disabled, [function](MenuItem* sender) {
    callBack(function, [sender](lua_State* state) {
      pushNode(state, sender);
      return 1;
    });
  });
  pushNode(state, item);
  return 1;
}

int menuItemSetEnabled(lua_State* state) {
  checkObject<MenuItem>(state, 1, "a menu item")->setEnabled(lua_toboolean(state, 2));
  return 0;
}

int menuItemIsEnabled(lua_State* state) {
  lua_pushboolean(state, checkObject<MenuItem>(state, 1, "a menu item")->isEnabled());
  return 1;
}

const luaL_Reg MenuItemMethods[] = {
    {"setEnabled", menuItemSetEnabled},
    {"isEnabled", menuItemIsEnabled},
    {nullptr, nullptr},
};

// Armatures

int armatureCreate(lua_State* state) {
  auto data = armatures().find(luaL_checkstring(state, 1));
  pushNode(state, data ? make<Armature>(data) : nullptr);
  return 1;
}

Armature* armature(lua_State* state) { return checkObject<Armature>(state, 1, "an armature"); }

int armaturePlay(lua_State* state) {
  // One argument chooses among three cases: nil or absent keeps the authored setting, true loops
  // forever and false plays once. So play(name) and play(name, false) can differ.
  const Armature::Loop loop = lua_isnoneornil(state, 3) ? Armature::Loop::AsAuthored
                              : lua_toboolean(state, 3) ? Armature::Loop::Forever
                                                        : Armature::Loop::Once;
  // Numbers are tried first, and lua_isnumber also accepts a text that reads as one: play("3")
  // goes by the number 3, not by the name "3".
  if (lua_isnumber(state, 2))
    armature(state)->play(static_cast<int>(lua_tointeger(state, 2)), loop);
  else
    armature(state)->play(luaL_checkstring(state, 2), loop);
  return 0;
}

int armatureStop(lua_State* state) {
  armature(state)->stop();
  return 0;
}

int armatureSetSpeed(lua_State* state) {
  armature(state)->setSpeed(number(state, 2, 1));
  return 0;
}

// armature:onEvent(function(kind, name)): kind "frame" for a frame event, "complete" when a movement ends.
int armatureOnEvent(lua_State* state) {
  Armature* target = armature(state);
  luaL_checktype(state, 2, LUA_TFUNCTION);
  ScriptFunction function(state, 2);
  // Makes one handler for each kind around the same kept function. `kind` is stored as a bare
  // pointer, which works because both calls pass a string literal.
  auto handler = [function](const char* kind) {
    return [function, kind](const std::string& name) {
      callBack(function, [&](lua_State* state) {
        lua_pushstring(state, kind);
        lua_pushlstring(state, name.data(), name.size());
        return 2;
      });
    };
  };
  target->setFrameEventHandler(handler("frame"));
  target->setCompletionHandler(handler("complete"));
  return 0;
}

const luaL_Reg ArmatureMethods[] = {
    {"play", armaturePlay},       {"stop", armatureStop}, {"setSpeed", armatureSetSpeed},
    {"onEvent", armatureOnEvent}, {nullptr, nullptr},
};

// Actions: engine.Action.moveTo(seconds, x, y) and the like, composed with sequence, spawn, repeat and forever.

void pushAction(lua_State* state, Action* action) { pushObject(state, action, "Action"); }

Action* actionAt(lua_State* state, int index) { return checkObject<Action>(state, index, "an action"); }

std::vector<Action*> actionsFrom(lua_State* state) {
  std::vector<Action*> parts;
  const int count = lua_gettop(state);
  if (count == 0) luaL_error(state, "expected actions");
  for (int index = 1; index <= count; ++index) parts.push_back(actionAt(state, index));
  return parts;
}

// A plain lua_CFunction has no place for the engine function to call, so that comes as a template
// argument and each instance is a C function of its own. The script passes seconds, x and y, each
// 0 when missing.
template <Action* (*Make)(float, Vec2)>
int pointAction(lua_State* state) {
  pushAction(state, Make(number(state, 1), {number(state, 2), number(state, 3)}));
  return 1;
}

template <Action* (*Make)(float, float)>
int scalarAction(lua_State* state) {
  pushAction(state, Make(number(state, 1), number(state, 2)));
  return 1;
}

template <Action* (*Make)(float)>
int timedAction(lua_State* state) {
  pushAction(state, Make(number(state, 1)));
  return 1;
}

int actionScaleTo(lua_State* state) {
  // Written out because a missing scale is 1 here, where scalarAction would use 0.
  pushAction(state, act::scaleTo(number(state, 1), number(state, 2, 1)));
  return 1;
}

int actionFadeTo(lua_State* state) {
  pushAction(state, act::fadeTo(number(state, 1), std::clamp(luaL_checkint(state, 2), 0, 255)));
  return 1;
}

int actionCall(lua_State* state) {
  luaL_checktype(state, 1, LUA_TFUNCTION);
  ScriptFunction function(state, 1);
  // The action's copy keeps the Lua function in the registry until the last copy is gone.
  pushAction(state, act::call([function] { callBack(function); }));
  return 1;
}

int actionShow(lua_State* state) {
  pushAction(state, act::show());
  return 1;
}

int actionHide(lua_State* state) {
  pushAction(state, act::hide());
  return 1;
}

int actionRemoveSelf(lua_State* state) {
  pushAction(state, act::removeSelf());
  return 1;
}

int actionSequence(lua_State* state) {
  pushAction(state, act::sequence(actionsFrom(state)));
  return 1;
}

int actionSpawn(lua_State* state) {
  pushAction(state, act::spawn(actionsFrom(state)));
  return 1;
}

int actionRepeat(lua_State* state) {
  // A count below one is raised, so repeatTimes(action, 0) asks for 1.
  pushAction(state, act::repeat(actionAt(state, 1), std::max(1, luaL_checkint(state, 2))));
  return 1;
}

int actionForever(lua_State* state) {
  pushAction(state, act::forever(actionAt(state, 1)));
  return 1;
}

template <Action* (*Ease)(Action*)>
int easedAction(lua_State* state) {
  pushAction(state, Ease(actionAt(state, 1)));
  return 1;
}

// The script's name is repeatTimes because `repeat` is a reserved word in Lua and could not follow
// the '.'.
const luaL_Reg ActionFunctions[] = {
    {"moveTo", pointAction<act::moveTo>},
    {"moveBy", pointAction<act::moveBy>},
    {"scaleTo", actionScaleTo},
    {"scaleBy", scalarAction<act::scaleBy>},
    {"rotateTo", scalarAction<act::rotateTo>},
    {"rotateBy", scalarAction<act::rotateBy>},
    {"fadeTo", actionFadeTo},
    {"fadeIn", timedAction<act::fadeIn>},
    {"fadeOut", timedAction<act::fadeOut>},
    {"delay", timedAction<act::delay>},
    {"call", actionCall},
    {"show", actionShow},
    {"hide", actionHide},
    {"removeSelf", actionRemoveSelf},
    {"sequence", actionSequence},
    {"spawn", actionSpawn},
    {"repeatTimes", actionRepeat},
    {"forever", actionForever},
    {"sineOut", easedAction<act::sineOut>},
    {"sineInOut", easedAction<act::sineInOut>},
    {"quadOut", easedAction<act::quadOut>},
    {nullptr, nullptr},
};

// Expects the table that is to receive `name` on top of the stack, and leaves it there.
void addConstructors(lua_State* state, const char* name, std::initializer_list<luaL_Reg> functions) {
  lua_newtable(state);
  for (const luaL_Reg& function : functions) {
    lua_pushcfunction(state, function.func);
    lua_setfield(state, -2, function.name);
  }
  lua_setfield(state, -2, name);
}

}  // namespace

void pushNode(lua_State* state, Node* node) {
  // The first cast that fits wins, so a class has to be tested before its bases: a menu that is
  // also a Layer would otherwise be pushed as one and lose setEnabled. A null node fits no cast,
  // and pushObject turns it into nil. Each name used here needs its defineClass call in
  // openSceneBindings.
  const char* className = "Node";
  if (dynamic_cast<Menu*>(node))
    className = "Menu";
  else if (dynamic_cast<Layer*>(node))
    className = "Layer";
  else if (dynamic_cast<Sprite*>(node))
    className = "Sprite";
  else if (dynamic_cast<NineSlice*>(node))
    className = "NineSlice";
  else if (dynamic_cast<Label*>(node))
    className = "Label";
  else if (dynamic_cast<MenuItem*>(node))
    className = "MenuItem";
  else if (dynamic_cast<Armature*>(node))
    className = "Armature";
  pushObject(state, node, className);
}

void openSceneBindings(lua_State* state) {
  // A base has to be defined before the classes that name it, so Node comes first and Layer before
  // Menu.
  defineClass(state, "Node", nullptr, NodeMethods);
  defineClass(state, "Layer", "Node", nullptr);
  defineClass(state, "Menu", "Layer", MenuMethods);
  defineClass(state, "Sprite", "Node", SpriteMethods);
  defineClass(state, "NineSlice", "Node", nullptr);
  defineClass(state, "Label", "Node", LabelMethods);
  defineClass(state, "MenuItem", "Node", MenuItemMethods);
  defineClass(state, "Armature", "Node", ArmatureMethods);
  // Actions have no methods: scripts build them with the functions of engine.Action and hand them
  // to runAction.
  defineClass(state, "Action", nullptr, nullptr);

  lua_newtable(state);
  addConstructors(state, "Node", {{"create", nodeCreate}});
  addConstructors(state, "Layer", {{"create", layerCreate}});
  addConstructors(state, "Menu", {{"create", menuCreate}});
  addConstructors(state, "Sprite", {{"create", spriteCreate}});
  addConstructors(state, "NineSlice", {{"create", nineSliceCreate}});
  addConstructors(state, "Label", {{"create", labelCreate}});
  addConstructors(state, "MenuItem", {{"create", menuItemCreate}});
  addConstructors(state, "Armature", {{"create", armatureCreate}});
  lua_newtable(state);
  luaL_register(state, nullptr, ActionFunctions);
  lua_setfield(state, -2, "Action");
  lua_setglobal(state, "engine");
}

}  // namespace engine::script
