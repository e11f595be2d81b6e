#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Value.h"

namespace engine {

// The description that all armatures of one name share. See docs/animation-formats.md.
struct ArmatureData {
  static constexpr int NoParent = -1;

  struct Bone {
    std::string name;
    std::string frame;
    int parent = NoParent;
    bool additive = false;
  };

  enum class Ease { Linear, In, Out, InOut, Hold };

  struct Key {
    float time = 0;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 255;
    std::string frame;
    Ease ease = Ease::Linear;
  };
  using Track = std::vector<Key>;

  struct Event {
    float time = 0;
    std::string name;
  };

  struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks;  // One for each bone; empty where the bone is hidden.
    std::vector<Event> events;  // In order of time.
  };

  static ArmatureData read(const Value& tree);

  std::string name;
  Size size;
  std::vector<Bone> bones;
  std::vector<Movement> movements;
};

}  // namespace engine
