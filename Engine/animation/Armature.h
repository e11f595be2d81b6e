#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/ArmatureData.h"
#include "Engine/scene/Node.h"

namespace engine {

class Sprite;

// Bones that show sheet frames and play named movements. It is anchored at its centre, passes on its colour and
// opacity, and rests on the first pose of its first movement until it is played. It plays while on the scene, hidden or
// not.
class Armature : public Node {
 public:
  // Ambient loops for ever too, for a decoration beside the game, such as a glowing button: it takes a new pose only
  // Stage::LoopsPerSecond times a second, the rate at which the stage draws endless animations, whatever else the
  // screen shows, and all ambient loops take theirs in the same frames. Its events come on time.
  enum class Loop { AsAuthored, Once, Forever, Ambient };
  using Handler = std::function<void(const std::string& name)>;

  explicit Armature(std::shared_ptr<const ArmatureData> data);

  // Starts from the beginning. A movement that the armature lacks is a logged error.
  void play(const std::string& movement, Loop loop = Loop::AsAuthored);
  void play(int index = 0, Loop loop = Loop::AsAuthored);
  // Rests on the present pose.
  void stop();
  bool isPlaying() const { return playing_; }

  // 1 at first.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // These get the name of the event, and of the movement that has played to its end without looping. They may play
  // another movement, or remove the armature; the old movement then reports nothing more.
  void setFrameEventHandler(Handler handler) { frameEventHandler_ = std::move(handler); }
  void setCompletionHandler(Handler handler) { completionHandler_ = std::move(handler); }

  // Shows a node at the bone's origin in place of its frames. Null brings the frames back.
  void setBoneDisplay(const std::string& bone, Node* display);

  void onEnter() override;
  // Its name stands for a picture.
  Description describe() const override { return {.picture = data_->name}; }

 private:
  struct Bone {
    RefPtr<Node> joint;
    RefPtr<Sprite> picture;
    RefPtr<Node> display;
  };

  void advance(float seconds);
  bool posesAfter(float seconds);
  bool reportEventsUpTo(float time);
  void pose();

  std::shared_ptr<const ArmatureData> data_;
  std::vector<Bone> bones_;
  Handler frameEventHandler_;
  Handler completionHandler_;

  const ArmatureData::Movement* movement_ = nullptr;
  double time_ = 0;
  uint64_t posedOnBeat_ = 0;  // Of an ambient loop.
  size_t nextEvent_ = 0;
  int playNumber_ = 0;
  float speed_ = 1;
  bool playing_ = false;
  bool loops_ = false;
  bool ambient_ = false;
};

// An autoreleased armature from armatures() of ArmatureLibrary.h. When that name was never loaded, which is a logged
// error, it is an empty one that plays nothing.
Armature* armature(const std::string& name);
// The same, already playing a movement, or its first one for "".
Armature* playingArmature(const std::string& name, const std::string& movement = {}, float speed = 1,
                          Armature::Loop loop = Armature::Loop::AsAuthored);

}  // namespace engine
