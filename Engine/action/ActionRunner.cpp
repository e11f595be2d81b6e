/*
 * Advances the active actions of all nodes and tells how soon a frame is needed. Each start makes
 * a Run, owned by the runner's list and pointed to from its node's list. Stopping takes it off the
 * node's list at once but only marks it in the runner's, which step() clears at its end; so a
 * callback may start or stop actions in the middle of a step.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/action/Action.h"
#include "Engine/render/Changes.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

// As for timers: sixty frames of 1/60 s must reach one second in spite of rounding.
constexpr double Tolerance = 1e-4;
constexpr double Forever = std::numeric_limits<double>::infinity();

}  // namespace

// With steps of 0.1 s, an elapsed 0.25 gives floor(2.5) + 1 = 3, so 0.3. The tolerance makes
// 0.2999999 count as step 3 already reached, and the next is 0.4 rather than 0.3 again.
double Action::nextPoseAt(double elapsed) const {
  if (nextPose_) return std::min(nextPose_(elapsed), duration_);
  if (poseSeconds_ <= 0) return elapsed;
  return std::min((std::floor(elapsed / poseSeconds_ + Tolerance) + 1) * poseSeconds_, duration_);
}

// One start of an action on one node. The playback stays null until the first step in which the
// run is active. run() fills the first four members by position, so their order matters.
struct ActionRunner::Run {
  Action::Subject subject;
  RefPtr<Action> action;
  bool paused;
  const Node* owner;
  Action::Playback playback = nullptr;
  double elapsed = 0;

  bool isActive() const { return !paused && !subject.stopped; }
};

// The Run itself must survive this, because it may be the very one whose playback is calling.
// Since stopped runs leave the list here, a node's list holds only runs that are not stopped.
template <class Matches>
void ActionRunner::stopIf(const Node* node, Matches matches) {
  const auto entry = runsByNode_.find(node);
  if (entry == runsByNode_.end()) return;
  std::erase_if(entry->second, [&matches](Run* run) {
    run->subject.stopped = matches(*run);
    return run->subject.stopped;
  });
}

void ActionRunner::run(Node* node, Action* action, const Node* owner) {
  if (!action) return;
  runs_.push_back(std::make_unique<Run>(Action::Subject{*node}, action, !node->isRunning(), owner));
  runsByNode_[node].push_back(runs_.back().get());
}

// Few nodes own actions of others, and they stop them once, when they go: the runs are searched.
void ActionRunner::stopOwnedBy(const Node* owner) {
  for (const auto& run : runs_) {
    // One stopIf marks all of this owner's runs on that node, so later ones are skipped here. It
    // leaves runs_ itself unchanged, which keeps this loop valid.
    if (!run || run->owner != owner || run->subject.stopped) continue;
    stopIf(&run->subject.node, [owner](const Run& other) { return other.owner == owner; });
  }
}

void ActionRunner::stop(const Node* node, const Action* action) {
  stopIf(node, [action](const Run& run) { return run.action == action; });
}

void ActionRunner::stopByTag(const Node* node, int tag) {
  stopIf(node, [tag](const Run& run) { return run.action->tag() == tag; });
}

void ActionRunner::stopAll(const Node* node) {
  stopIf(node, [](const Run&) { return true; });
}

// Stopping comes first: with the entry gone, stopIf would find nothing, and the runs would go on
// with a reference to a dead node.
void ActionRunner::forget(const Node* node) {
  stopAll(node);
  runsByNode_.erase(node);
}

Action* ActionRunner::findByTag(const Node* node, int tag) const {
  for (const Run* run : runsOf(node)) {
    if (run->action->tag() == tag) return run->action;
  }
  return nullptr;
}

size_t ActionRunner::countOf(const Node* node) const { return runsOf(node).size(); }

void ActionRunner::step(float seconds) {
  // All newcomers read their starting values before any of them moves a node.
  for (const auto& run : runs_) {
    // A paused newcomer is not started, so it reads the node's state as it is once resumed.
    if (run->isActive() && !run->playback) run->playback = run->action->start(run->subject);
  }
  // By index, because callbacks append to the list.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    // The reference is to the Run, not to its slot, as an append may move the slots. Runs appended
    // meanwhile lie beyond count and wait for the next step.
    if (Run& run = *runs_[i]; run.isActive() && run.playback) advance(run, seconds);
  }

  // Destroying a callback may release nodes that come back here, so the list is settled first.
  std::vector<std::unique_ptr<Run>> ended = std::move(ended_);
  for (auto& run : runs_) {
    if (run->subject.stopped) ended.push_back(std::move(run));
  }
  if (!ended.empty()) {
    // The runs moved out above left null slots; the others keep their starting order.
    std::erase(runs_, nullptr);
    ended.clear();
  }
  ended_ = std::move(ended);
}

void ActionRunner::advance(Run& run, float seconds) {
  Node* node = &run.subject.node;
  node->keepForFrame();
  run.elapsed += seconds;
  std::optional<changes::InLoop> inLoop;
  // Lives until the function returns, so it spans the playback of an endless action.
  if (run.action->duration() == Forever) inLoop.emplace();
  // For a duration of 1 s, an elapsed 0.99995 already counts as the end, and the playback then
  // gets exactly 1.
  const bool isLast = run.elapsed + Tolerance >= run.action->duration();
  run.playback(isLast ? run.action->duration() : run.elapsed);
  // Compared by address, because the same action may run more than once on this node.
  if (isLast) stopIf(node, [&run](const Run& other) { return &other == &run; });
}

ActionRunner::Need ActionRunner::need() const {
  Need need = Need::Nothing;
  for (const auto& run : runs_) {
    if (!run->isActive()) continue;
    // A single active finite action settles it, whatever loops run beside it.
    if (run->action->duration() != Forever) return Need::EveryFrame;
    need = Need::Loops;
  }
  return need;
}

double ActionRunner::secondsToNextPose() const {
  double soonest = Forever;
  for (const auto& run : runs_) {
    const double duration = run->action->duration();
    if (!run->isActive() || duration == Forever) continue;
    // One that has not started takes its first step in the next frame.
    if (!run->playback) return 0;
    const double left = std::max(run->action->nextPoseAt(run->elapsed) - run->elapsed, 0.0);
    if (left == 0) return 0;
    soonest = std::min(soonest, left);
  }
  // With poses due in 0.04 s and 0.5 s the result is 0.04. If only loops or paused runs are left,
  // nothing was measured, and the result is 0 rather than infinity.
  return soonest == Forever ? 0 : soonest;
}

const std::vector<ActionRunner::Run*>& ActionRunner::runsOf(const Node* node) const {
  const auto entry = runsByNode_.find(node);
  // A lookup adds no entry for an unknown node; the empty list has to outlive the call because a
  // reference is returned.
  return entry == runsByNode_.end() ? immortal<std::vector<Run*>>() : entry->second;
}

void ActionRunner::setPaused(const Node* node, bool paused) {
  for (Run* run : runsOf(node)) run->paused = paused;
}

ActionRunner& actions() { return immortal<ActionRunner>(); }

}  // namespace engine
