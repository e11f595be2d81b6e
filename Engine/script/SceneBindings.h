#pragma once

struct lua_State;

namespace engine {
class Node;
}

namespace engine::script {

// The global table "engine": nodes, layers, sprites, labels, nine-slices, menus and their items, touches, the back
// key, timers, actions and armatures, as a small game needs them.
void openSceneBindings(lua_State* state);
// Pushes a node as the script object of its class.
void pushNode(lua_State* state, Node* node);

}  // namespace engine::script
