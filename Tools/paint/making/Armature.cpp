/*
 * Turns the lines of an armature entry into a sheet of bone pictures and a description of bones
 * and movements. Lines are handled in their order: a bone line adds a bone and perhaps a frame,
 * and a movement line samples its motions for the bones known by then. Bones must therefore stand
 * above the lines that name them. Saving comes last, when both lists are complete.
 */
#include "Strings.h"
#include "making/Formats.h"
#include "making/Motion.h"
#include "making/Picture.h"
#include "making/Sheet.h"
#include "making/Tree.h"

namespace paint {
namespace {

constexpr double kKeysPerSecond = 30;

// A value of a pose, its name in a key frame, and how far it may stray from a straight line between two keys.
struct Channel {
  const char* key;
  double Pose::*value;
  // Measured in the pose's own unit, before the factor is applied.
  double tolerance;
  // Applied only when a key is written: an opacity of 0.5 becomes 127.5.
  double factor = 1;
};

constexpr Channel kChannels[] = {
    {"x", &Pose::x, 0.3},
    {"y", &Pose::y, 0.3},
    {"rotation", &Pose::rotation, 0.3},
    {"scaleX", &Pose::scaleX, 0.003},
    {"scaleY", &Pose::scaleY, 0.003},
    {"opacity", &Pose::opacity, 0.015, 255},
};

struct Bone {
  std::string name;
  Point home;
};

// Tells whether the samples strictly between two others lie on the straight line joining them,
// within the tolerance of each channel. Neighbouring samples have nothing between them and pass.
bool isStraight(const std::vector<Pose>& poses, std::size_t from, std::size_t to) {
  for (auto index = from + 1; index < to; ++index) {
    for (const auto& channel : kChannels) {
      const double blend =
          std::lerp(poses[from].*channel.value, poses[to].*channel.value, 1.0 * (index - from) / (to - from));
      if (std::abs(blend - poses[index].*channel.value) > channel.tolerance) return false;
    }
  }
  return true;
}

// Samples a motion, and keeps the samples that blending their neighbours would not give.
Tree::List keyFrames(const Motion& motion, double duration, const Bone& bone, Ordinal ordinal) {
  // One second gives 30 steps and so 31 samples; 0.25 seconds gives 7.5, rounded up to 8 slightly
  // shorter steps. The duration must be above 0, or `last` would be 0 and divide below.
  const std::size_t last = std::ceil(duration * kKeysPerSecond);
  std::vector<Pose> poses;
  for (std::size_t index = 0; index <= last; ++index) {
    Pose& pose = poses.emplace_back(motion.at(index == last ? duration : duration * index / last, ordinal));
    // The home's y counts in the opposite direction to the pose's y, hence the minus.
    pose.x += bone.home.x;
    pose.y -= bone.home.y;
  }

  Tree::List keys;
  for (std::size_t index = 0, previous = 0; index <= last; ++index) {
    // Tries to reach one sample further from the last key. If that fails, this sample becomes a
    // key, and the line up to it is known to be good because the step before has just checked it.
    // The first and last samples are kept in any case.
    if (index > 0 && index < last && isStraight(poses, previous, index + 1)) continue;
    Tree::Map key{{"time", duration * index / last}};
    for (const auto& channel : kChannels) {
      const double value = poses[index].*channel.value;
      // A channel is written only where it differs from the key before, or in the first key from a
      // default pose. Whoever reads the keys must carry the older value on.
      if (value != (index == 0 ? Pose{} : poses[previous]).*channel.value) {
        key.emplace_back(channel.key, value * channel.factor);
      }
    }
    keys.emplace_back(key);
    previous = index;
  }
  return keys;
}

Tree::List frameEvents(const std::string& text, double duration) {
  Tree::List events;
  for (const auto& event : split(text, ',')) {
    const auto at = event.find('@');
    const double time = at == event.npos ? duration : toNumber(event.substr(at + 1));
    if (time < 0 || time > duration) throw std::runtime_error("the event " + event + " is outside the duration");
    events.emplace_back(Tree::Map{{"time", time}, {"name", event.substr(0, at)}});
  }
  return events;
}

// Collects the bones and the movements of one armature.
class Armature {
 public:
  explicit Armature(const Entry& entry) : entry_(entry) {}

  void addBone(const Entry& line) {
    const Arguments& arguments = line.arguments();
    bones_.push_back({line.name, arguments.offset("home")});
    Tree::Map bone{{"name", line.name}};
    // The parent is looked up among the bones added so far. If a pattern matches several, the
    // first one is taken.
    if (arguments.has("parent")) bone.emplace_back("parent", boneNamed(arguments.text("parent")).front()->name);
    if (arguments.has("additive")) bone.emplace_back("additive", true);
    if (line.kind() != "slot") bone.emplace_back("frame", frameFor(line));
    boneList_.emplace_back(bone);
  }

  // Apart from seconds, loop and events, each key is the name or pattern of bones and its value is
  // their motion. Bones under one pattern get the same motion but different ordinals, 0 to 2 for
  // three of them, so that the motion can tell them apart.
  void addMovement(const Entry& line) {
    const Arguments& arguments = line.arguments();
    const double duration = arguments.number("seconds", 1);
    if (duration <= 0) throw std::runtime_error("seconds= must be above 0");
    Tree::Map tracks;
    for (const auto& [key, moves] : arguments.pairs()) {
      if (key == "seconds" || key == "loop" || key == "events") continue;
      const Motion motion(moves, duration);
      const auto bones = boneNamed(key);
      for (Ordinal ordinal{0, static_cast<int>(bones.size())}; ordinal.index < ordinal.count; ++ordinal.index) {
        const Bone& bone = *bones[ordinal.index];
        tracks.emplace_back(bone.name, keyFrames(motion, duration, bone, ordinal));
      }
    }
    movements_.emplace_back(Tree::Map{{"name", line.name},
                                      {"duration", duration},
                                      {"loop", arguments.has("loop")},
                                      {"tracks", tracks},
                                      {"events", frameEvents(arguments.text("events", ""), duration)}});
  }

  void save(const std::filesystem::path& path) {
    if (movements_.empty()) throw std::runtime_error("an armature needs a movement");
    const Tree description(Tree::Map{{"name", entry_.arguments().text("name", path.stem())},
                                     {"width", entry_.size.width},
                                     {"height", entry_.size.height},
                                     {"bones", boneList_},
                                     {"movements", movements_}});
    // Must follow the last reading of an argument, here name=, or that argument would still count
    // as unread.
    entry_.arguments().requireAllRead(entry_.kind());
    sheet_.save(path);
    writeFile(path, path.extension() == ".json" ? description.json() : description.propertyList());
  }

 private:
  // "spark*" stands for every bone whose name starts so.
  std::vector<const Bone*> boneNamed(const std::string& pattern) const {
    std::vector<const Bone*> found;
    const std::string start = pattern.substr(0, pattern.find('*'));
    for (const auto& bone : bones_) {
      if (start == pattern ? bone.name == pattern : bone.name.starts_with(start)) found.push_back(&bone);
    }
    if (found.empty()) throw std::runtime_error("no bone is called \"" + pattern + "\"");
    return found;
  }

  // Bones that look alike share a frame.
  std::string frameFor(const Entry& line) {
    std::string recipe = std::to_string(line.size.width) + "x" + std::to_string(line.size.height);
    for (const auto& layer : line.layers) {
      recipe += " + " + layer.painter;
      for (const auto& [key, value] : layer.arguments.pairs()) recipe += key == "home" ? "" : " " + key + "=" + value;
    }
    const auto name = std::filesystem::path(entry_.name).replace_extension() / (line.name + ".png");
    const auto [frame, isNew] = frames_.emplace(recipe, name);
    if (isNew) sheet_.add(name, paintPicture(line.size, line.layers));
    return frame->second;
  }

  // Only a reference, so the entry must outlive the armature.
  const Entry& entry_;
  std::vector<Bone> bones_;
  std::map<std::string, std::string> frames_;
  Sheet sheet_;
  Tree::List boneList_;
  Tree::List movements_;
};

}  // namespace

void makeArmature(const Entry& entry, const std::filesystem::path& path) {
  Armature armature(entry);
  for (const auto& line : entry.members) {
    blaming(line.place, [&] { line.kind() == "movement" ? armature.addMovement(line) : armature.addBone(line); });
  }
  armature.save(path);
}

}  // namespace paint
