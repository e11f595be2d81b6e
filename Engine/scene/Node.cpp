/*
 * Keeps a tree of nodes, takes it on and off the running scene, and draws it while redoing as
 * little as it can. Setters stamp the node, or those above it, with the number of the drawing to
 * come; render() compares these stamps with the last collected drawing and either takes the old
 * quads again or collects new ones through drawTree(). Children are sorted by z and arrival when
 * their order is next needed, so code that relies on drawing order calls sortedChildren() first. A
 * parent holds references to its children, while parent_ and drawer_ are bare pointers that have
 * to be cleared.
 */
#include "Engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <ranges>

#include "Engine/action/Action.h"
#include "Engine/core/Log.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

// The unit vector at so many degrees counter-clockwise from the x axis.
Vec2 direction(float degrees) { return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)}; }

// Calls `visit` on the children as they stand now, in drawing order, for hooks that may change the list: the few that
// most nodes have are copied without an allocation.
template <class Visit>
void forEachChildNow(const std::vector<RefPtr<Node>>& children, Visit visit) {
  constexpr size_t Few = 16;
  if (children.size() > Few) {
    for (Node* child : std::vector<Node*>(children.begin(), children.end())) visit(child);
    return;
  }
  // These are bare pointers, so a child that a hook removes must outlive the loop; detach() sees
  // to that with keepForFrame().
  std::array<Node*, Few> now;
  const auto end = std::ranges::transform(children, now.begin(), &RefPtr<Node>::get).out;
  std::for_each(now.begin(), end, visit);
}

}  // namespace

Node::Node() = default;

Node::Node(Size size) : size_(size) {}

Node::~Node() {
  // The flags spare a node that never ran or owned an action the call to the runner. Children and
  // listeners may be referenced elsewhere and live on, so their pointers back to this node are
  // cleared.
  if (hasRunActions_) actions().forget(this);
  if (ownsActions_) actions().stopOwnedBy(this);
  for (Node* child : children_) child->parent_ = nullptr;
  for (InputListener* listener : listeners_) listener->owner_ = nullptr;
}

void Node::setPosition(Vec2 position) {
  if (position_ == position) return;
  position_ = position;
  transformIsStale_ = true;
  // A move leaves the node's own changedFor_ alone, so render() can shift the quads it has instead
  // of collecting them anew. The other geometry setters call noteChange(), which gives that up.
  noteMove();
}

void Node::setSize(Size size) {
  if (size_ == size) return;
  size_ = size;
  transformIsStale_ = true;
  noteChange();
}

void Node::setAnchor(Vec2 anchor) {
  if (anchor_ == anchor) return;
  anchor_ = anchor;
  transformIsStale_ = true;
  noteChange();
}

void Node::setIgnoresAnchor(bool ignores) {
  if (ignoresAnchor_ == ignores) return;
  ignoresAnchor_ = ignores;
  transformIsStale_ = true;
  noteChange();
}

void Node::setScale(float x, float y) {
  if (scale_ == Vec2(x, y)) return;
  scale_ = {x, y};
  transformIsStale_ = true;
  noteChange();
}

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  transformIsStale_ = true;
  noteChange();
}

void Node::setSkew(Vec2 degrees) {
  if (skew_ == degrees) return;
  skew_ = degrees;
  transformIsStale_ = true;
  noteChange();
}

const Transform& Node::transform() const {
  // Worked out on the first request after a change, so several setters in a row cost one
  // calculation.
  if (!std::exchange(transformIsStale_, false)) return transform_;
  transform_ = Transform::scaling(scale_.x, scale_.y);
  if (rotation_ != 0 || skew_ != Vec2()) {
    // direction() counts counter-clockwise and rotation_ clockwise, hence the minus. At a rotation
    // of 90 the x axis points to (0, -1) and the y axis to (1, 0). Unturned nodes skip the sines
    // and cosines.
    transform_.xAxis = direction(skew_.y - rotation_) * scale_.x;
    transform_.yAxis = direction(90 - skew_.x - rotation_) * scale_.y;
  }
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Puts the anchor point at the position, whatever the scale and turn. With size 100 x 50, anchor
  // (0.5, 0.5), scale 2 and position (200, 100), the pivot is (50, 25) and the origin (100, 50).
  // Ignoring the anchor adds the pivot back, which gives (150, 75).
  transform_.origin = position_ + ((ignoresAnchor_ ? pivot : Vec2()) - transform_.applyToVector(pivot));
  return transform_;
}

// Not cached: each call multiplies its way up to the root, so its cost grows with the depth.
Transform Node::worldTransform() const { return parent_ ? parent_->worldTransform() * transform() : transform(); }

Rect Node::bounds() const { return transform().apply(Rect({}, size_)); }
Rect Node::worldBounds() const { return worldTransform().apply(Rect({}, size_)); }
Vec2 Node::toWorld(Vec2 local) const { return worldTransform().apply(local); }
Vec2 Node::toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
bool Node::contains(Vec2 world) const { return Rect({}, size_).contains(toLocal(world)); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setColor(Color color) {
  const Color tint = color.withAlpha(tint_.a);
  // noteTint() gets the old tint as its argument and reads the new one from tint_, so the exchange
  // has to come first.
  if (tint != tint_) noteTint(std::exchange(tint_, tint));
}

void Node::setOpacity(int opacity) {
  const Color tint = tint_.withAlpha(std::clamp(opacity, 0, 255));
  if (tint != tint_) noteTint(std::exchange(tint_, tint));
}

void Node::setCascadesColor(bool cascades) {
  if (std::exchange(cascadesColor_, cascades) != cascades) noteChange();
}

void Node::setCascadesOpacity(bool cascades) {
  if (std::exchange(cascadesOpacity_, cascades) != cascades) noteChange();
}

void Node::setClipsChildren(bool clips) {
  if (std::exchange(clipsChildren_, clips) != clips) noteChange();
}

Color Node::displayedColor() const {
  return parent_ ? multiply(tint_, parent_->tintForChildren(parent_->displayedColor())) : tint_;
}

Color Node::tintForChildren(Color displayed) const {
  // What is not cascaded is replaced by a neutral value: a parent shown in red at alpha 128 that
  // cascades opacity alone passes on white at alpha 128.
  return (cascadesColor_ ? displayed : colors::White).withAlpha(cascadesOpacity_ ? displayed.a : 255);
}

bool Node::isGrayscale() const { return gray_ ? *gray_ : parent_ && parent_->isGrayscale(); }

void Node::setGrayscale(bool gray) {
  // The walk clears this node's own setting too, so the new one is stored after it. With the
  // settings below cleared, isGrayscale() finds this node's value from anywhere in the tree.
  walk([](Node& node) {
    if (node.gray_) node.noteChange();
    node.gray_.reset();
  });
  gray_ = gray;
  noteChange();
}

void Node::setZ(int z) {
  if (std::exchange(z_, z) == z || !parent_) return;
  // Marks the list for sorting without touching it, so many changes of z lead to one sort.
  parent_->childrenAreSorted_ = false;
  parent_->noteChange();
}

void Node::addChild(Node* child) {
  if (!child) return;
  if (child->parent_ || child == this) return log::error("A node that has a parent was added to another");
  adopt(child);
}

void Node::addChild(Node* child, int z) {
  // Set before the child is adopted, because adopt() compares its z with that of the last child.
  if (child) child->setZ(z);
  addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
  if (child) child->setTag(tag);
  addChild(child, z);
}

void Node::adopt(Node* child) {
  // Needed here because noteTreeRuns() climbs no further than a node already marked: the child's
  // later actions would not reach this parent.
  if (child->treeHasRun_) noteTreeRuns();
  static uint64_t arrivals = 0;
  // Arrival numbers keep growing and break ties of z, so children of equal z are drawn in the
  // order in which they were added.
  child->arrival_ = ++arrivals;
  child->parent_ = this;
  // In a sorted list the last child has the highest z, so one comparison is enough. An equal z
  // keeps the list sorted, since the newcomer has the higher arrival.
  if (!children_.empty() && child->z_ < children_.back()->z_) childrenAreSorted_ = false;
  // Most nodes that have children have a few, such as a card's marks: room for them is made at once.
  constexpr size_t FirstRoom = 4;
  if (children_.capacity() == 0) children_.reserve(FirstRoom);
  children_.emplace_back(child);
  noteChange();
  // Comes last, so that the hooks find the child in its parent's list. A child that takeChild()
  // moved is still running, and enter() returns at once.
  if (running_) child->enter();
}

const std::vector<RefPtr<Node>>& Node::sortedChildren() const {
  if (std::exchange(childrenAreSorted_, true)) return children_;
  const auto order = [](const RefPtr<Node>& child) { return std::pair(child->z_, child->arrival_); };
  // Most sorts follow a change of z of a few children, which an insertion sort puts right in a pass or two; a list
  // that came in backwards is turned round, and one far from its order is sorted as a whole.
  constexpr size_t FewOutOfOrder = 4;
  size_t outOfOrder = 0;
  for (size_t i = 1; i < children_.size(); ++i) outOfOrder += order(children_[i]) < order(children_[i - 1]);
  // Counts the neighbours in the wrong order. Five children with z 5, 4, 3, 2, 1 have four such
  // pairs, and 4 + 1 is the length, so reversing is enough. No two children compare equal, as
  // their arrivals differ.
  if (outOfOrder + 1 == children_.size()) {
    std::ranges::reverse(children_);
  } else if (outOfOrder > FewOutOfOrder) {
    std::ranges::sort(children_, {}, order);
  } else {
    for (size_t i = 1; i < children_.size(); ++i) {
      // A copy of the key, needed after the child has been moved out of its slot. For z 1, 5, 2,
      // the 5 shifts one place to the right and the 2 goes in where it stood.
      const auto wanted = order(children_[i]);
      if (!(wanted < order(children_[i - 1]))) continue;
      RefPtr<Node> moving = std::move(children_[i]);
      size_t to = i;
      for (; to > 0 && wanted < order(children_[to - 1]); --to) children_[to] = std::move(children_[to - 1]);
      children_[to] = std::move(moving);
    }
  }
  return children_;
}

std::vector<Node*> Node::children() const {
  const auto& sorted = sortedChildren();
  return {sorted.begin(), sorted.end()};
}

Node* Node::childByTag(int tag) const {
  const auto child = std::ranges::find(sortedChildren(), tag, [](const Node* node) { return node->tag_; });
  // NoTag gives null even though untagged children carry that value. When several share a tag, the
  // first in drawing order is returned.
  return tag == NoTag || child == children_.end() ? nullptr : child->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto child = std::ranges::find_if(sortedChildren(), [name](const Node* node) { return node->name_ == name; });
  return name.empty() || child == children_.end() ? nullptr : child->get();
}

void Node::removeChild(Node* child, bool cleanUp) { detach(child, cleanUp); }

void Node::removeAllChildren(bool cleanUp) {
  // Hooks may remove or move children during the loop; detach() ignores those that are no longer
  // here.
  forEachChildNow(sortedChildren(), [this, cleanUp](Node* child) { detach(child, cleanUp); });
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) removeChild(child);
}

void Node::removeFromParent(bool cleanUp) {
  if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::takeChild(Node* child) {
  Node* from = child ? child->parent_ : nullptr;
  // Without both parents on the scene, this is a plain removal and addition. Taking a child from
  // this same node goes this way too, and gives it a new arrival number, behind which it is drawn
  // after its equals in z.
  if (!from || from == this || !from->running_ || !running_) {
    if (from) from->removeChild(child);
    return addChild(child);
  }
  // The old parent's list may hold the last reference, and forget() drops it before adopt() takes
  // a new one.
  child->keepForFrame();
  child->onCleanUp();
  // Its own hooks may have moved it already.
  if (child->parent_ != from) return;
  from->forget(child);
  adopt(child);
}

void Node::detach(Node* child, bool cleanUp) {
  if (!child || child->parent_ != this) return;
  child->keepForFrame();
  // The child exits and is cleaned up while it is still linked, so its hooks can reach the parent.
  // keepForFrame() comes first, because a hook may itself remove the child.
  child->exit();
  if (cleanUp) child->onCleanUp();
  // Its own hooks may have moved it already.
  if (child->parent_ != this) return;
  forget(child);
}

void Node::forget(Node* child) {
  // The child must be in children_. Erasing it keeps the order of the others, so the list needs no
  // new sort.
  child->parent_ = nullptr;
  // Looked for from the back, where the children that come and go most lie.
  const auto found = std::ranges::find(children_ | std::views::reverse, child, &RefPtr<Node>::get);
  // The base of a reverse iterator lies one past the element found, hence the step back.
  children_.erase(std::prev(found.base()));
  noteChange();
}

void Node::enter() {
  if (running_) return;
  // Tells a root, which runs without a parent, from a node that lost its parent during the hook.
  // If it was removed before the base onEnter() set running_, exit() had nothing to do then, so it
  // is made up for here.
  const bool hadParent = parent_;
  onEnter();
  // An override may have taken the node off the scene before it called the base.
  if (hadParent && !(parent_ && parent_->running_)) exit();
}

void Node::exit() {
  if (!running_ || exiting_) return;
  // An override of onExit() may remove the node before it calls the base, while running_ is still
  // true; this flag stops a second exit inside the first.
  exiting_ = true;
  onExit();
  exiting_ = running_ = false;
}

void Node::onEnter() {
  // Set before resume(), which does nothing for a node that is not running.
  running_ = true;
  listenersPaused_ = false;
  setHoldsEvents(false);
  resume();
  forEachChildNow(sortedChildren(), [this](Node* child) {
    // A child's hook may take this node off the scene or move a sibling elsewhere, so both are
    // checked again for each child.
    if (running_ && child->parent_ == this) child->enter();
  });
}

void Node::onExit() {
  running_ = false;
  pause();
  forEachChildNow(sortedChildren(), [this](Node* child) {
    if (child->parent_ == this) child->exit();
  });
}

void Node::onCleanUp() {
  // Most trees, such as a hand's cards with their marks, never ran anything: they are not walked through.
  if (!treeHasRun_) return;
  stopAllActions();
  if (ownsActions_) actions().stopOwnedBy(this);
  unscheduleAll();
  if (!children_.empty()) forEachChildNow(sortedChildren(), [](Node* child) { child->onCleanUp(); });
}

void Node::pause() {
  // Remembered as well as passed on, so that runAction() and timers() can hold what is added
  // later. A new node starts paused, and its actions wait until it enters the scene.
  paused_ = true;
  if (hasRunActions_) actions().pause(this);
  scheduler().pause(this);
}

void Node::holdTree() {
  pause();
  setHoldsEvents(true);
  for (const RefPtr<Node>& child : children_) child->holdTree();
}

void Node::resume() {
  if (!running_) return;
  paused_ = false;
  if (hasRunActions_) actions().resume(this);
  scheduler().resume(this);
}

Action* Node::runAction(Action* action, Node* owner) {
  if (!action) return nullptr;
  // Set before the action starts, since clean-up and the destructor ask the runner only when these
  // flags are set.
  hasRunActions_ = true;
  noteTreeRuns();
  // A node's own actions are stopped by its clean-up in any case, so naming itself as owner adds
  // nothing.
  if (owner == this) owner = nullptr;
  if (owner) {
    owner->ownsActions_ = true;
    owner->noteTreeRuns();
  }
  actions().run(this, action, owner);
  // Pauses again after the action is added, so that it waits with the node's others.
  if (paused_) actions().pause(this);
  return action;
}

void Node::stopAction(Action* action) { actions().stop(this, action); }
void Node::stopActionByTag(int tag) { actions().stopByTag(this, tag); }
void Node::stopAllActions() {
  if (hasRunActions_) actions().stopAll(this);
}
Action* Node::actionByTag(int tag) { return actions().findByTag(this, tag); }
int Node::actionCount() { return static_cast<int>(actions().countOf(this)); }

// Scheduling goes through here rather than scheduler(), so that the tree is marked for clean-up
// and a paused node's timers are held.
Scheduler& Node::timers() {
  noteTreeRuns();
  if (paused_) scheduler().pause(this);
  return scheduler();
}

void Node::schedule(const TimerKey& key, float interval, Scheduler::Callback callback, int times) {
  timers().schedule(this, key, interval, std::move(callback), times);
}

void Node::scheduleOnce(const TimerKey& key, float delay, std::function<void()> callback) {
  timers().scheduleOnce(this, key, delay, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(const TimerKey& key) { scheduler().unschedule(this, key); }
void Node::unscheduleAll() {
  if (Scheduler::mayHaveTimers(this)) scheduler().unscheduleAll(this);
}
bool Node::isScheduled(const TimerKey& key) const { return scheduler().isScheduled(this, key); }

InputListener* Node::addListener() { return listeners_.emplace_back(makeOwned<InputListener>(this)); }

InputListener* Node::listenToTouches(TouchHandlers handlers) {
  InputListener* listener = addListener();
  listener->touch_ = std::move(handlers);
  return listener;
}

InputListener* Node::listenToKeys(KeyHandlers handlers) {
  InputListener* listener = addListener();
  listener->keys_ = std::move(handlers);
  return listener;
}

InputListener* Node::listenToBackKey(std::function<void()> handler) {
  // The event is stopped before the handler runs. Other keys pass on untouched to the listeners
  // below.
  return listenToKeys({.released = [handler = std::move(handler)](KeyEvent& event) {
    if (event.key != Key::Back) return;
    event.stop();
    handler();
  }});
}

InputListener* Node::listenToWheel(WheelHandler handler) {
  InputListener* listener = addListener();
  listener->wheel_ = std::move(handler);
  return listener;
}

void Node::setListenersPaused(bool paused) {
  // onEnter() clears this flag, so a pause set here does not outlast leaving and entering the
  // scene.
  walk([paused](Node& node) { node.listenersPaused_ = paused; });
}

// Ends because remove() takes the listener out of listeners_; it works from the back, so the
// others need not shift.
void Node::removeAllListeners() {
  while (!listeners_.empty()) listeners_.back()->remove();
}

bool Node::reactsToTouch() const {
  return std::ranges::any_of(listeners_, [](const InputListener* listener) { return listener->hearsTouches(); });
}

bool Node::swallowsTouches() const {
  return std::ranges::any_of(
      listeners_, [](const InputListener* listener) { return listener->hearsTouches() && listener->isSwallowing(); });
}

void Node::noteChange() {
  changes::note();
  noteOutsideLoop();
  noteChangeForNextDrawing();
}

void Node::noteOutsideLoop() {
  if (!changes::inLoop()) changedOutsideLoopFor_ = changes::nextDrawing();
}

void Node::noteChangeForNextDrawing() {
  // Those above a node that has been stamped for this drawing have been too.
  const uint64_t drawing = changes::nextDrawing();
  // Climbs through the drawer where there is no parent, and stops at the first node already
  // stamped: a second change before the same drawing costs one comparison. adopt() stamps a new
  // parent, so the rule holds for children that arrive stamped.
  for (Node* node = this; node && node->changedFor_ != drawing; node = node->parent_ ? node->parent_ : node->drawer_) {
    node->changedFor_ = drawing;
  }
}

void Node::noteMove() {
  changes::note();
  noteOutsideLoop();
  movedFor_ = changes::nextDrawing();
  // Climbing starts above this node, because stamping changedFor_ here would make render() collect
  // the whole tree again.
  if (Node* above = parent_ ? parent_ : drawer_) above->noteChangeForNextDrawing();
}

void Node::noteTint(Color was) {
  // Nothing is drawn at no opacity.
  if (cascadesColor_ || cascadesOpacity_ || was.a == 0 || tint_.a == 0) return noteChange();
  // Reached when no child takes on this tint and the node was visible before and after, so its
  // quads just need a new colour. Opacity going from 0 to 255 takes the full path above.
  changes::note();
  noteOutsideLoop();
  tintedFor_ = changes::nextDrawing();
  if (Node* above = parent_ ? parent_ : drawer_) above->noteChangeForNextDrawing();
}

void Node::passChangesOn(Node* drawn, Node* drawer) {
  if (!drawn) return;
  drawn->drawer_ = drawer;
  // A tree that ran something before it was linked has its mark already, and noteTreeRuns() would
  // stop there without reaching the drawer.
  if (drawer && drawn->treeHasRun_) drawer->noteTreeRuns();
}

void Node::noteTreeRuns() {
  for (Node* node = this; node && !node->treeHasRun_; node = node->parent_ ? node->parent_ : node->drawer_) {
    node->treeHasRun_ = true;
  }
}

void Node::render(Renderer& renderer, const DrawState& inherited) {
  if (!visible_) return;
  const bool outsideLoop = changedOutsideLoopFor_ > collected_.drawing;
  // A stamp above the last collected drawing means a change since: with quads from drawing 7, a
  // stamp of 8 collects anew. A move or tint of the node's own is handed to collectAgain()
  // instead. If that gives false, everything is collected below.
  if (changedFor_ <= collected_.drawing && drawsOnlyItsTree() &&
      renderer.collectAgain(collected_, inherited, movedFor_ > collected_.drawing ? &transform() : nullptr,
                            tintedFor_ > collected_.drawing ? &tint_ : nullptr, outsideLoop)) {
    // What it took stands where it is now, as it is tinted now.
    movedFor_ = 0;
    tintedFor_ = 0;
    return;
  }
  const Transform& own = transform();
  const DrawState state{inherited.toWorld * own, multiply(tint_, inherited.tint), gray_.value_or(inherited.gray)};
  const Renderer::Collecting collecting = renderer.startCollecting(collected_, inherited, own, state.tint, outsideLoop);
  if (clipsChildren_) {
    // The clip is the upright box around the turned clipBounds(), and it cuts the node's own
    // content as well as its children.
    renderer.clipToRect(state.toWorld.apply(clipBounds()), [&] { drawTree(renderer, state); });
  } else {
    drawTree(renderer, state);
  }
  renderer.finishCollecting(collected_, collecting);
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
  if (children_.empty()) return draw(renderer, state);
  const DrawState passedOn{state.toWorld, tintForChildren(state.tint), state.gray};
  // Called for its sorting: the indices below refer to children_ in drawing order.
  sortedChildren();
  // What lies under the picture that hides the window is left out: the children before it, and the node's own content
  // when that comes before it too.
  size_t hidden = 0;
  bool ownHidden = false;
  // A mark counts just for the drawing that it was made for, so old marks need no clearing. With
  // children of z -1, 0 and 5 and the cover in the last, `hidden` is 2 and ownHidden is true: the
  // first two and the node's own content are left out.
  if (coverFor_ != 0 && coverFor_ == renderer.drawingNow()) {
    if (cover_ == this) {
      while (hidden < children_.size() && children_[hidden]->z_ < 0) ++hidden;
    } else if (const auto at = std::ranges::find(children_, cover_, &RefPtr<Node>::get); at != children_.end()) {
      hidden = static_cast<size_t>(at - children_.begin());
      ownHidden = cover_->z_ >= 0;
    }
  }
  const auto visit = [&](size_t index) {
    if (index < hidden) return children_[index]->leaveOut(renderer);
    children_[index]->render(renderer, passedOn);
  };
  size_t next = 0;
  for (; next < children_.size() && children_[next]->z_ < 0; ++next) visit(next);
  if (!ownHidden) draw(renderer, state);
  for (; next < children_.size(); ++next) visit(next);
}

void Node::findWindowCover(Node& root, Renderer& renderer) {
  // A screen over the hall lies a few nodes deep, among a few dozen.
  constexpr int MostLookedAt = 48;
  const uint64_t drawing = renderer.drawingNow();
  int budget = MostLookedAt;
  // Needed as an argument, but not read here: each node keeps its own result in coverlessFor_.
  bool settled = true;
  if (drawing != 0) root.seekCover(renderer, {}, drawing, budget, settled);
}

bool Node::seekCover(Renderer& renderer, const DrawState& inherited, uint64_t drawing, int& budget, bool& settled) {
  if (!visible_) return false;
  // Visible nodes count against the budget, hidden ones do not. Running out is no proof that there
  // is no cover, so the result must not be remembered.
  if (budget-- <= 0) {
    settled = false;
    return false;
  }
  // A cover inside such a node might be cut, masked or drawn otherwise, so it cannot be relied on
  // to hide the window.
  if (clipsChildren_ || !drawsOnlyItsTree() || !drawsTreeAsIs()) return false;
  const DrawState state{inherited.toWorld * transform(), multiply(tint_, inherited.tint),
                        gray_.value_or(inherited.gray)};
  const Transform& at = state.toWorld;
  // A screen lies over all of the window, and so does its backdrop: what holds neither is not looked into.
  if (!renderer.liesOverTheWindow(at.apply(Rect({}, size_)))) return false;
  // Most of a screen stays as it was from one drawing to the next.
  if (coverlessFor_ != 0 && changedFor_ <= coverlessFor_ && at.origin == coverlessAt_.origin &&
      at.xAxis == coverlessAt_.xAxis && at.yAxis == coverlessAt_.yAxis && state.tint == coverlessTint_) {
    return false;
  }
  // Runs as the search returns, so each node on the way up records the child that leads to the
  // picture. drawTree() follows these marks down again.
  const auto mark = [&](const Node* cover) {
    cover_ = cover;
    coverFor_ = drawing;
    return true;
  };
  bool sure = true;
  const auto cutShort = [&] {
    settled = false;
    return false;
  };
  // From the last drawn: the children in front, the node's own content, then those behind it.
  const auto& children = sortedChildren();
  // The index of the first child drawn after the node's own content; with z -1, 0 and 5 it is 1.
  const auto front = static_cast<size_t>(
      std::ranges::find_if(children, [](const RefPtr<Node>& child) { return child->z_ >= 0; }) - children.begin());
  const DrawState passedOn{state.toWorld, tintForChildren(state.tint), state.gray};
  for (size_t i = children.size(); i-- > front;) {
    if (children[i]->seekCover(renderer, passedOn, drawing, budget, sure)) return mark(children[i].get());
    if (budget <= 0) return cutShort();
  }
  if (const std::optional<bool> hides = hidesTheWindow(renderer, state); !hides) {
    // Not known yet: the search goes on to what lies behind, but a result of none will not be
    // kept.
    sure = false;
  } else if (*hides) {
    return mark(this);
  }
  for (size_t i = front; i-- > 0;) {
    if (children[i]->seekCover(renderer, passedOn, drawing, budget, sure)) return mark(children[i].get());
    if (budget <= 0) return cutShort();
  }
  if (!sure) return cutShort();
  // Kept after a complete and certain search. The node's own move or tint does not stamp its
  // changedFor_, nor does a move of those above it, so place and tint are stored for comparison.
  coverlessFor_ = drawing;
  coverlessAt_ = at;
  coverlessTint_ = state.tint;
  return false;
}

void Node::leaveOut(Renderer& renderer) {
  // A move or a tint of its own stamps only those above it.
  if (visible_) renderer.leaveOut(collected_, std::max({changedFor_, movedFor_, tintedFor_}));
}

void Node::walk(const std::function<void(Node&)>& visitor) {
  // Sorts once before the iterators are taken; a visitor that adds, removes or reorders children
  // would spoil them.
  const auto inFront = std::ranges::find_if(sortedChildren(), [](const Node* child) { return child->z_ >= 0; });
  for (auto child = children_.cbegin(); child != inFront; ++child) (*child)->walk(visitor);
  visitor(*this);
  for (auto child = inFront; child != children_.cend(); ++child) (*child)->walk(visitor);
}

Node::Learnt Node::learnPicturesOf(Node& tree, int most) {
  Learnt learnt;
  tree.walk([&](Node& node) {
    if (learnt.parts >= most) return;
    // Each node gets what remains of the limit: with `most` 10 and 7 learnt, the next may learn 3.
    // After that the walk goes on, but asks no more nodes.
    const Learnt own = node.learnPictures(most - learnt.parts);
    learnt.parts += own.parts;
    learnt.left = learnt.left || own.left;
  });
  // Reaching the limit counts as something left, even if the tree had exactly that many. A further
  // call then finds out.
  learnt.left = learnt.left || learnt.parts >= most;
  return learnt;
}

}  // namespace engine
