#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"

// What a player could see and touch on the running scene, for tools and tests. A target is a text or a picture's path.
namespace engine::inspection {

struct Sight {
  Node* node = nullptr;
  Description description;
  Rect box;  // The part of the window that it covers, after clipping.
};

// The visible nodes that show a text or a picture, and those that react to touch. Topmost first.
std::vector<Sight> sights();
std::vector<Sight> touchables();

// The nodes that show the target as a whole or, when there are none, as a part of their text.
std::vector<Sight> find(const std::string& target);

// The topmost visible node at a point that reacts to touch, or null.
Node* touchableAt(Vec2 point);

struct Aim {
  Vec2 point;
  bool isClear = false;  // No barrier lies over it.
};
// Where to touch a target. Of several, one that belongs to something touchable wins, at a point that nothing covers.
std::optional<Aim> aimAt(const std::string& target);

// The name of a node's class.
std::string classOf(const Node& node);
// A line for each sight, from the bottom up: its centre, its size, what it shows, and who would get a touch on it.
std::string dump();

}  // namespace engine::inspection
