#include "Engine/animation/ArmatureData.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Data = ArmatureData;

Data::Ease easeNamed(const std::string& name) {
  static const std::map<std::string, Data::Ease> eases = {
      {"in", Data::Ease::In}, {"out", Data::Ease::Out}, {"inOut", Data::Ease::InOut}, {"hold", Data::Ease::Hold}};
  const auto ease = eases.find(name);
  return ease == eases.end() ? Data::Ease::Linear : ease->second;
}

Data::Bone readBone(const Value& tree, const std::vector<Data::Bone>& earlier) {
  const auto parent = std::ranges::find(earlier, tree["parent"].asString(), &Data::Bone::name);
  const bool hasParent = tree.has("parent") && parent != earlier.end();
  return {.name = tree["name"].asString(),
          .frame = tree["frame"].asString(),
          .parent = hasParent ? static_cast<int>(parent - earlier.begin()) : Data::NoParent,
          .additive = tree["additive"].asBool()};
}

Data::Track readTrack(const Value& keys, const Data::Bone& bone) {
  Data::Track track;
  Data::Key key{.frame = bone.frame};
  for (const Value& tree : keys.asList()) {
    const std::pair<const char*, float*> numbers[] = {
        {"x", &key.position.x},   {"y", &key.position.y},   {"scale", &key.scale.x},     {"scale", &key.scale.y},
        {"scaleX", &key.scale.x}, {"scaleY", &key.scale.y}, {"rotation", &key.rotation}, {"opacity", &key.opacity}};
    for (const auto& [name, number] : numbers) {
      if (tree.has(name)) *number = tree[name].asFloat();
    }
    if (tree.has("frame")) key.frame = tree["frame"].asString();
    key.time = std::max(key.time, tree["time"].asFloat());
    key.ease = easeNamed(tree["ease"].asString());
    track.push_back(key);
  }
  return track;
}

Data::Movement readMovement(const Value& tree, const std::vector<Data::Bone>& bones) {
  Data::Movement movement{.name = tree["name"].asString(),
                          .duration = std::max(tree["duration"].asFloat(), 0.f),
                          .loops = tree["loop"].asBool()};
  for (const Data::Bone& bone : bones) movement.tracks.push_back(readTrack(tree["tracks"][bone.name], bone));
  for (const Value& event : tree["events"].asList()) {
    movement.events.push_back({std::min(event["time"].asFloat(), movement.duration), event["name"].asString()});
  }
  std::ranges::stable_sort(movement.events, {}, &Data::Event::time);
  return movement;
}

}  // namespace

ArmatureData ArmatureData::read(const Value& tree) {
  ArmatureData data{.name = tree["name"].asString(), .size = {tree["width"].asFloat(), tree["height"].asFloat()}};
  for (const Value& bone : tree["bones"].asList()) data.bones.push_back(readBone(bone, data.bones));
  for (const Value& movement : tree["movements"].asList()) data.movements.push_back(readMovement(movement, data.bones));
  return data;
}

}  // namespace engine
