#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

class Node;

// A recipe for changing a node over time, made by the functions of Actions.h. It holds no progress of its own, so one
// action may run on several nodes, or appear twice in a sequence.
class Action : public Ref {
 public:
  static constexpr int NoTag = -1;

  // What one run acts on. It outlives the run's Playback.
  struct Subject {
    Node& node;
    bool stopped = false;
  };
  // Brings the node to where it is so many seconds into the action. Times never go back, and the last is exactly
  // the duration.
  using Playback = std::function<void(double seconds)>;
  // Reads the node's starting state.
  using Starter = std::function<Playback(const Subject&)>;

  Action(double duration, Starter starter) : duration_(duration), starter_(std::move(starter)) {}

  // Infinite for an action that repeats for ever.
  double duration() const { return duration_; }
  Playback start(const Subject& subject) const { return starter_(subject); }

  int tag() const { return tag_; }
  Action* setTag(int tag) {
    tag_ = tag;
    return this;
  }

  // For one that takes a new pose only at whole steps of its own time, and at its end: the seconds of a step. 0 for one
  // that may change what it moves in any frame.
  double poseSeconds() const { return poseSeconds_; }
  Action* setPoseSeconds(double seconds) {
    poseSeconds_ = seconds;
    return this;
  }

  // The moment of its own time, from `elapsed` on, of the next frame in which it may change what it moves: at once for
  // most, the end of a wait, the next step of one posed only so often, and at the latest its end.
  using NextPose = std::function<double(double elapsed)>;
  double nextPoseAt(double elapsed) const;
  // For one that knows better than its pose steps say, as one made of others.
  Action* setNextPose(NextPose nextPose) {
    nextPose_ = std::move(nextPose);
    return this;
  }

 private:
  double duration_;
  Starter starter_;
  int tag_ = NoTag;
  double poseSeconds_ = 0;
  NextPose nextPose_;
};

// Steps the actions of all nodes, in the order in which they were started. An action takes its starting values and its
// first step in the next step(). The runner holds no reference to a node: a dying node stops its own actions.
class ActionRunner {
 public:
  // On a node that is not on the scene, the action starts paused. A null action is ignored. An owner is the node whose
  // callbacks the action calls, where that is not the node that runs it: the owner's clean-up or death stops it.
  void run(Node* node, Action* action, const Node* owner = nullptr);

  void stop(const Node* node, const Action* action);
  // Stops every action of that tag.
  void stopByTag(const Node* node, int tag);
  void stopAll(const Node* node);
  // Stops the actions of a node that is going away, and forgets the node.
  void forget(const Node* node);
  // Stops the actions that run on other nodes for this owner.
  void stopOwnedBy(const Node* owner);

  Action* findByTag(const Node* node, int tag) const;
  size_t countOf(const Node* node) const;

  // For the actions that the node has now.
  void pause(const Node* node) { setPaused(node, true); }
  void resume(const Node* node) { setPaused(node, false); }

  void step(float seconds);

  // What the actions under way need of the next frames: nothing, only those of endless loops, or every one.
  enum class Need { Nothing, Loops, EveryFrame };
  Need need() const;
  // Where they need every frame: the seconds until the next frame in which one of them may change what it moves, 0 for
  // the next, as it is for most; those before it need not be stepped before then, as the frames of a wait.
  double secondsToNextPose() const;

 private:
  struct Run;

  const std::vector<Run*>& runsOf(const Node* node) const;
  template <class Matches>
  void stopIf(const Node* node, Matches matches);
  void setPaused(const Node* node, bool paused);
  void advance(Run& run, float seconds);

  std::vector<std::unique_ptr<Run>> runs_;   // Stopped ones stay until the end of a step.
  std::vector<std::unique_ptr<Run>> ended_;  // Those of the last step, emptied, for their room.
  // A node keeps its entry while it lives, though it runs nothing: most run one action after another.
  std::unordered_map<const Node*, std::vector<Run*>> runsByNode_;
};

// The one runner of the program.
ActionRunner& actions();

}  // namespace engine
