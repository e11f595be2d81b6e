#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Changes.h"
#include "Engine/render/DrawState.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Listeners.h"

namespace engine {

class Action;

// What a player sees of one node, for tools and tests.
struct Description {
  std::string text;
  std::string picture;  // A path, or the name of a sheet frame.
};

// A member of the scene graph: a place, a size, children, and the actions, timers and input listeners that go with it.
// The engine's nodes are complete once constructed (`make<Node>()`); a subclass with an init() is made by `create`.
class Node : public Ref {
 public:
  static constexpr int NoTag = -1;
  static constexpr int TopZ = std::numeric_limits<int>::max();

  Node();
  explicit Node(Size size);
  Node(const Node&) = delete;
  ~Node() override;

  // Where the anchor stands, measured from the parent's bottom-left corner.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setX(float x) { setPosition({x, position_.y}); }
  void setY(float y) { setPosition({position_.x, y}); }

  // The content size, which ignores scale.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  // The middle of the content, where a centred child goes.
  Vec2 center() const { return size_.center(); }
  virtual void setSize(Size size);

  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor);
  // When set, the position is that of the bottom-left corner; scale and rotation still turn about the anchor.
  bool ignoresAnchor() const { return ignoresAnchor_; }
  void setIgnoresAnchor(bool ignores);

  float scale() const { return scale_.x; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }

  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  // Degrees: x leans the upright axis to the right, y lifts the level one.
  Vec2 skew() const { return skew_; }
  void setSkew(Vec2 degrees);

  // The box around the scaled and turned content, in the parent's space and in the window's.
  Rect bounds() const;
  Rect worldBounds() const;
  Vec2 toWorld(Vec2 local) const;
  Vec2 toLocal(Vec2 world) const;
  // Whether a point of the window, such as a touch's location, lies on the content.
  bool contains(Vec2 world) const;
  const Transform& transform() const;
  Transform worldTransform() const;

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) noteChange();
  }
  // Visible, and so are all its ancestors.
  bool isShown() const;

  // The tint, always with full alpha: opacity is set apart from it.
  Color color() const { return tint_.withAlpha(255); }
  virtual void setColor(Color color);
  int opacity() const { return tint_.a; }
  virtual void setOpacity(int opacity);
  // A node that cascades passes its displayed colour or opacity on to its children.
  bool cascadesColor() const { return cascadesColor_; }
  bool cascadesOpacity() const { return cascadesOpacity_; }
  void setCascadesColor(bool cascades);
  void setCascadesOpacity(bool cascades);
  // Tint and opacity with what the ancestors pass on.
  Color displayedColor() const;

  // For the node and everything below it.
  bool isGrayscale() const;
  void setGrayscale(bool gray);

  // Cuts the children off at clipBounds().
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool clips);
  virtual Rect clipBounds() const { return {{}, size_}; }

  int z() const { return z_; }
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  Node* parent() const { return parent_; }
  // A null child is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  // In drawing order. A copy, so a loop over it may add and remove.
  std::vector<Node*> children() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* childByTag(int tag) const;
  Node* childByName(std::string_view name) const;
  // Null too when the child is of another class.
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(childByTag(tag));
  }

  // A removed node lives at least to the end of the frame. Clean-up stops its actions and timers, and its children's.
  virtual void removeChild(Node* child, bool cleanUp = true);
  virtual void removeAllChildren(bool cleanUp = true);
  void removeChildByTag(int tag);
  void removeFromParent(bool cleanUp = true);
  // Moves a node here from another parent, as removing it with clean-up and adding it would. When both parents are
  // on the scene, it stays on it: clean-up comes while it is there, and neither it nor those below it exit and enter.
  void takeChild(Node* child);

  // Whether the node is on the running scene.
  bool isRunning() const { return running_; }
  // Overrides call the base, inside which the children enter, exit or are cleaned up.
  virtual void onEnter();
  virtual void onExit();
  virtual void onCleanUp();
  // Whether this node, one below it or a node that it draws has ever run an action or had a timer: a tree that has not
  // has nothing to clean up, and clean-up leaves it at once.
  bool treeHasRun() const { return treeHasRun_; }

  // Holds this node's actions, timers and listeners, but not its children's. Entering the scene resumes them.
  void pause();
  void resume();
  // Holds the actions, timers and listeners of this node and all below it, and the event listeners that they own, as
  // leaving the scene would, while they stay in it: for a screen that has closed and leaves in a later frame. Entering
  // the scene again frees them.
  void holdTree();

  // Actions and timers wait until the node is on the scene. An action whose callbacks reach into another node, such as
  // a window that moves a page it borrowed, names that node as its owner: it ends when the owner is cleaned up or
  // destroyed, though this node goes on.
  Action* runAction(Action* action, Node* owner = nullptr);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* actionByTag(int tag);
  int actionCount();

  // Calls a member function, which takes the elapsed seconds or nothing, every `interval` seconds (0: every frame).
  template <class T, class... Elapsed>
  void schedule(void (T::*method)(Elapsed...), float interval = 0, int times = Scheduler::Forever) {
    timers().schedule(static_cast<T*>(this), method, interval, times);
  }
  template <class T, class... Elapsed>
  void scheduleOnce(void (T::*method)(Elapsed...), float delay) {
    schedule(method, delay, 1);
  }
  void schedule(const TimerKey& key, float interval, Scheduler::Callback callback, int times = Scheduler::Forever);
  void scheduleOnce(const TimerKey& key, float delay, std::function<void()> callback);
  void unschedule(const TimerKey& key);
  void unscheduleAll();
  bool isScheduled(const TimerKey& key) const;

  // Listeners are called in reverse drawing order, and go with the node unless removed earlier.
  InputListener* listenToTouches(TouchHandlers handlers);
  InputListener* listenToKeys(KeyHandlers handlers);
  // Acts on the release of the back key and keeps it from the listeners below.
  InputListener* listenToBackKey(std::function<void()> handler);
  InputListener* listenToWheel(WheelHandler handler);
  // For this node and all below it.
  void setListenersPaused(bool paused);
  void removeAllListeners();

  virtual Description describe() const { return {}; }
  // Whether a touch on the content is likely to do something. By default: whether the node listens to touches.
  virtual bool reactsToTouch() const;
  // Whether the node keeps all input from what lies beneath its content, as the shade of a dialog does.
  virtual bool isBarrier() const { return false; }

  // Draws the node and its children, given the state that its parent passes on.
  void render(Renderer& renderer, const DrawState& inherited);
  // Before a tree is drawn into the window: looks among the last nodes that it draws, a few dozen at most, for a
  // picture that hides the whole window, as a screen's backdrop does. When one is found, the drawing leaves out all
  // that the tree draws before it, which the window would not show.
  static void findWindowCover(Node& root, Renderer& renderer);
  // Visits the node and all below it in drawing order; `visitor` must leave the tree as it is.
  void walk(const std::function<void(Node&)>& visitor);
  // Works out ahead, for the pictures that a tree draws, shown or hidden, where each part drawn is opaque and where
  // clear (Texture::learnPartsOf), as the frame that first draws it would: for a screen that is built hidden and shown
  // later. It stops after `most` parts that were not known yet, and says how many it did, and whether some are left:
  // when it stopped there, or met a picture still being read ahead, whose parts can be learnt only once the frames have
  // taken it. A screen can so spread them over the frames that draw nothing while it waits.
  struct Learnt {
    int parts = 0;
    bool left = false;
  };
  static Learnt learnPicturesOf(Node& tree, int most = std::numeric_limits<int>::max());

 protected:
  // Whatever alters what the node draws, or what those below it draw, says so: the stage then draws again, and the
  // node and those above it collect their quads anew rather than taking those of the last drawing.
  void noteChange();
  // The same, but for the next drawing, whenever that comes: no drawing is asked for.
  void noteChangeForNextDrawing();
  void noteOutsideLoop();
  // Whether what the node and those below it draw depends only on them and on what its parent passes on, so that
  // it can be taken from the last drawing when none of them changed. A node whose drawing follows more, such as the
  // part of the window that it shows, says no.
  virtual bool drawsOnlyItsTree() const { return true; }
  // A node that draws another which is not its child, as a mask draws its stencil, hears of the other's changes as of
  // a child's. Null stops it.
  static void passChangesOn(Node* drawn, Node* drawer);
  // Takes in a child whose z and tag are set. A container that keeps its children elsewhere overrides this.
  virtual void adopt(Node* child);
  // Draws the node's own content.
  virtual void draw(Renderer& renderer, const DrawState& state) {}
  // Whether its own content, drawn in `state`, hides the whole window, as Renderer::hidesTheWindow() tells; nothing
  // while that is not known yet.
  virtual std::optional<bool> hidesTheWindow(Renderer& renderer, const DrawState& state) { return false; }
  // Whether it draws its children and its content as drawTree() does, in the way that its parent draws it in: a node
  // that masks them says no, and nothing inside it is taken to hide the window.
  virtual bool drawsTreeAsIs() const { return true; }
  // Of the pictures that its own content draws: what learnPicturesOf() asks, for at most `most` parts.
  virtual Learnt learnPictures(int most) { return {}; }
  // Draws the children with negative z, the content, then the other children.
  virtual void drawTree(Renderer& renderer, const DrawState& state);
  bool swallowsTouches() const;

 private:
  friend class Input;
  friend class InputListener;
  friend class Stage;

  // A change of the node's position alone: what it and those below it drew moves with it, and those above it
  // collect their quads anew.
  void noteMove();
  // A change of the node's tint alone, from `was`: when it passes none of it on and draws something before and after,
  // its own quads take the new tint, what those below it drew stays, and those above it collect their quads anew.
  void noteTint(Color was);
  void enter();
  void exit();
  void detach(Node* child, bool cleanUp);
  void forget(Node* child);
  void noteTreeRuns();
  // Looks for the picture that hides the window among the nodes that this one draws, from the last, while `budget`
  // lasts, and marks the way to it for the drawing. Where it finds none, `settled` is cleared when a later search
  // might, though nothing changes, as one cut short or over a picture whose pixels are still to be decoded.
  bool seekCover(Renderer& renderer, const DrawState& inherited, uint64_t drawing, int& budget, bool& settled);
  // Of a node that lies under that picture: it is not drawn, and what it drew last waits until it shows again.
  void leaveOut(Renderer& renderer);
  const std::vector<RefPtr<Node>>& sortedChildren() const;
  Color tintForChildren(Color displayed) const;
  Scheduler& timers();
  InputListener* addListener();

  Vec2 position_;
  Size size_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Vec2 skew_;
  float rotation_ = 0;
  mutable Transform transform_;
  Color tint_;
  int z_ = 0;
  int tag_ = NoTag;
  uint64_t arrival_ = 0;

  mutable bool transformIsStale_ = false;
  mutable bool childrenAreSorted_ = true;
  bool ignoresAnchor_ = false;
  bool visible_ = true;
  bool cascadesColor_ = false;
  bool cascadesOpacity_ = false;
  bool clipsChildren_ = false;
  bool running_ = false;
  bool exiting_ = false;
  bool paused_ = true;
  bool hasRunActions_ = false;  // Most nodes never run one: they leave and enter the scene without asking the runner.
  bool ownsActions_ = false;    // It owns actions that other nodes run.
  bool treeHasRun_ = false;     // Set on those above it too, and on the node that draws it.
  bool listenersPaused_ = false;
  std::optional<bool> gray_;  // Unset: as the parent.

  Node* parent_ = nullptr;
  Node* drawer_ = nullptr;  // That draws it, though it has no parent.
  // The number of the drawing to come when this node or one below it last changed.
  uint64_t changedFor_ = 0;
  // That of the drawing to come when the node itself last moved, since it was last collected; 0 when it has not.
  uint64_t movedFor_ = 0;
  // The same of its own tint.
  uint64_t tintedFor_ = 0;
  // The drawing for which the node itself last changed outside an endless loop.
  uint64_t changedOutsideLoopFor_ = 0;
  Renderer::Collected collected_;
  // In the drawing `coverFor_`, the child whose tree holds the picture that hides the window, or the node itself when
  // it is that picture: all that the node draws before it is left out.
  const Node* cover_ = nullptr;
  uint64_t coverFor_ = 0;
  // The drawing whose search found for sure that nothing in this tree hides the window, and where the node lay on it
  // then, with what tint: while none of it changes and it lies there so, none does.
  uint64_t coverlessFor_ = 0;
  Transform coverlessAt_;
  Color coverlessTint_;
  mutable std::vector<RefPtr<Node>> children_;
  std::vector<RefPtr<InputListener>> listeners_;
  std::string name_;
};

}  // namespace engine
