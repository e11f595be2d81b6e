#include "Engine/animation/Armature.h"

#include <algorithm>
#include <cmath>

#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"

namespace engine {
namespace {

using Key = ArmatureData::Key;

// Sums of frame times are rounded; what is due within this many seconds happens now.
constexpr double Tolerance = 1e-4;
// An ambient loop takes a new pose this often, on a beat that all of them share, so that together they change the
// screen once a beat; each pose is one that its keys put at a whole beat of its own time.
constexpr double AmbientPoseSeconds = Stage::LoopBeatSeconds;

float eased(ArmatureData::Ease ease, float t) {
  switch (ease) {
    case ArmatureData::Ease::In: return t * t;
    case ArmatureData::Ease::Out: return t * (2 - t);
    case ArmatureData::Ease::InOut: return t * t * (3 - 2 * t);
    case ArmatureData::Ease::Hold: return 0;
    case ArmatureData::Ease::Linear: break;
  }
  return t;
}

// Places a joint as a track that is not empty has it at that time, and gives the frame that it shows then.
const std::string& follow(Node& joint, const ArmatureData::Track& track, float time) {
  const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
  const Key& from = next == track.begin() ? *next : next[-1];
  const Key& to = next == track.end() ? from : *next;
  const float t = &from == &to ? 0 : eased(from.ease, (time - from.time) / (to.time - from.time));
  joint.setPosition(from.position + (to.position - from.position) * t);
  joint.setScale(std::lerp(from.scale.x, to.scale.x, t), std::lerp(from.scale.y, to.scale.y, t));
  joint.setRotation(std::lerp(from.rotation, to.rotation, t));
  joint.setOpacity(static_cast<int>(std::lround(std::lerp(from.opacity, to.opacity, t))));
  return from.frame;
}

void showFrame(Sprite& sprite, const std::string& name) {
  if (name.empty()) return sprite.setFrame(nullptr);
  if (!sprite.frame() || sprite.frame()->name() != name) sprite.setFrame(sheets().frame(name));
}

}  // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data) : Node(data->size), data_(std::move(data)) {
  place(this).anchor(anchors::Center).cascading();
  Node* root = add(this, group()).centered().cascading();
  for (const ArmatureData::Bone& bone : data_->bones) {
    Node* joint =
        add(bone.parent == ArmatureData::NoParent ? root : bones_[bone.parent].joint.get(), group()).cascading();
    Sprite* picture = add(joint, make<Sprite>()).z(-1);
    picture->setAdditive(bone.additive);
    bones_.push_back({joint, picture, nullptr});
  }
  if (data_->movements.empty()) return;
  movement_ = &data_->movements.front();
  pose();
}

void Armature::play(const std::string& movement, Loop loop) {
  const auto& movements = data_->movements;
  const auto found = std::ranges::find(movements, movement, &ArmatureData::Movement::name);
  if (found == movements.end())
    return log::error("Armature %s has no movement %s", data_->name.c_str(), movement.c_str());
  play(static_cast<int>(found - movements.begin()), loop);
}

void Armature::play(int index, Loop loop) {
  if (index < 0 || index >= std::ssize(data_->movements)) {
    return log::error("Armature %s has no movement %d", data_->name.c_str(), index);
  }
  movement_ = &data_->movements[index];
  loops_ = loop == Loop::AsAuthored ? movement_->loops : loop == Loop::Forever || loop == Loop::Ambient;
  ambient_ = loop == Loop::Ambient;
  time_ = 0;
  posedOnBeat_ = Stage::loopBeat();
  nextEvent_ = 0;
  playing_ = true;
  ++playNumber_;
  pose();
  schedule(&Armature::advance);
}

void Armature::stop() {
  playing_ = false;
  unschedule(&Armature::advance);
}

void Armature::setBoneDisplay(const std::string& name, Node* display) {
  const auto found = std::ranges::find(data_->bones, name, &ArmatureData::Bone::name);
  if (found == data_->bones.end()) return log::error("Armature %s has no bone %s", data_->name.c_str(), name.c_str());
  Bone& bone = bones_[found - data_->bones.begin()];
  if (bone.display) bone.display->removeFromParent();
  bone.display = add(bone.joint, display).z(-1);
  bone.picture->setVisible(!display);
}

void Armature::onEnter() {
  // A clean-up has taken the timer away.
  if (playing_) schedule(&Armature::advance);
  Node::onEnter();
}

void Armature::advance(float seconds) {
  time_ += seconds * speed_;
  const bool poses = posesAfter(seconds);
  if (time_ + Tolerance < movement_->duration) {
    if (poses) pose();
    reportEventsUpTo(static_cast<float>(time_ + Tolerance));
    return;
  }

  const double overshoot = std::max(time_ - movement_->duration, 0.0);
  time_ = movement_->duration;
  if (!loops_) pose();
  if (!reportEventsUpTo(movement_->duration)) return;
  if (loops_) {
    time_ = movement_->duration > 0 ? std::fmod(overshoot, movement_->duration) : 0;
    nextEvent_ = 0;
    if (poses) pose();
    return;
  }
  stop();
  if (const Handler handler = completionHandler_) handler(movement_->name);
}

// Whether the frame that has just passed brings a new pose: every frame, except in an ambient loop.
bool Armature::posesAfter(float seconds) {
  if (!ambient_) return true;
  const uint64_t beat = Stage::loopBeat();
  if (beat == posedOnBeat_) return false;
  posedOnBeat_ = beat;
  return true;
}

// False when a handler has ended the movement.
bool Armature::reportEventsUpTo(float time) {
  const int playNumber = playNumber_;
  while (nextEvent_ < movement_->events.size() && movement_->events[nextEvent_].time <= time) {
    const std::string& name = movement_->events[nextEvent_++].name;
    // A copy, because the handler may replace itself.
    if (const Handler handler = frameEventHandler_) handler(name);
    if (playNumber != playNumber_ || !playing_ || !isRunning()) return false;
  }
  return true;
}

void Armature::pose() {
  // A movement that loops for ever is drawn at the rate of the other endless animations.
  std::optional<changes::InLoop> inLoop;
  if (loops_ && playing_) inLoop.emplace();
  const double shown = ambient_ ? std::floor(time_ / AmbientPoseSeconds + Tolerance) * AmbientPoseSeconds : time_;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const ArmatureData::Track& track = movement_->tracks[i];
    bones_[i].joint->setVisible(!track.empty());
    if (!track.empty()) showFrame(*bones_[i].picture, follow(*bones_[i].joint, track, static_cast<float>(shown)));
  }
}

Armature* armature(const std::string& name) {
  std::shared_ptr<const ArmatureData> data = armatures().find(name);
  if (!data) {
    log::error("Armature %s has not been loaded", name.c_str());
    data = std::make_shared<ArmatureData>(ArmatureData{.name = name});
  }
  return make<Armature>(std::move(data));
}

Armature* playingArmature(const std::string& name, const std::string& movement, float speed, Armature::Loop loop) {
  Armature* made = armature(name);
  made->setSpeed(speed);
  movement.empty() ? made->play(0, loop) : made->play(movement, loop);
  return made;
}

}  // namespace engine
