#include "ui/widgets/CloseButton.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace closing {
namespace {

// How often, and for how long at most, the crosses are looked at again while a dialog with one still moves into place.
constexpr float SettleEvery = 0.1F;
constexpr int SettleTimes = 30;
constexpr const char* SettleKey = "closing.settle";

// The crosses on the scene, and those of them that give way to one in front.
std::vector<Node*>& crosses() {
  static std::vector<Node*> all;
  return all;
}
std::vector<Node*>& givenWay() {
  static std::vector<Node*> all;
  return all;
}

// The crosses that showed when they were last looked at, and whether a look is asked for.
std::vector<const Node*>& seenShowing() {
  static std::vector<const Node*> all;
  return all;
}
bool isSettlePosted = false;

bool hasGivenWay(const Node* cross) { return std::ranges::find(givenWay(), cross) != givenWay().end(); }

void showAgain(Node* cross) {
  if (std::erase(givenWay(), cross) > 0) cross->setVisible(true);
}

// On the scene and not hidden by its dialog, though the dialog itself may be hidden for now, as a hand's result is
// until it shows: a cross beneath gives way already, so that it does not show beside the front one when its dialog
// does. Only a cross that is drawn makes another give way.
bool isStanding(const Node* cross) { return cross->isRunning() && (cross->isVisible() || hasGivenWay(cross)); }

// Whether `a` is drawn after `b`: of their common ancestor's children, the one that holds `a` comes later.
bool isDrawnAfter(Node* a, Node* b) {
  std::vector<Node*> aboveA;
  for (Node* node = a; node; node = node->parent()) aboveA.push_back(node);
  std::vector<Node*> aboveB;
  for (Node* node = b; node; node = node->parent()) aboveB.push_back(node);
  if (aboveA.back() != aboveB.back()) return false;
  size_t fromRoot = 1;
  while (fromRoot < aboveA.size() && fromRoot < aboveB.size() &&
         aboveA[aboveA.size() - 1 - fromRoot] == aboveB[aboveB.size() - 1 - fromRoot]) {
    ++fromRoot;
  }
  // One holds the other: the holder's own content comes first.
  if (fromRoot == aboveA.size()) return false;
  if (fromRoot == aboveB.size()) return true;
  Node* common = aboveA[aboveA.size() - fromRoot];
  Node* branchA = aboveA[aboveA.size() - 1 - fromRoot];
  Node* branchB = aboveB[aboveB.size() - 1 - fromRoot];
  for (Node* child : common->children()) {
    if (child == branchA) return false;
    if (child == branchB) return true;
  }
  return false;
}

// The cross's picture in the window: a button's touch margin is no part of it.
Rect pictureBox(Node* cross) {
  Rect box = cross->worldBounds();
  bool found = false;
  std::function<void(Node*)> find = [&](Node* node) {
    if (found || !node->isVisible()) return;
    if (node != cross && !node->describe().picture.empty()) {
      box = node->worldBounds();
      found = true;
      return;
    }
    for (Node* child : node->children()) find(child);
  };
  find(cross);
  return box;
}

bool isWithin(const Node* node, const Node* holder) {
  for (const Node* above = node; above; above = above->parent()) {
    if (above == holder) return true;
  }
  return false;
}

// Whether `front` belongs to a dialog that keeps the touches from `beneath`, as a modal one over it does. Crosses
// side by side with no such dialog between them are both there to be tapped, and neither gives way.
bool isOver(const Node* front, const Node* beneath) {
  for (const Node* above = front; above; above = above->parent()) {
    if (above->isBarrier() && !isWithin(beneath, above)) return true;
  }
  return false;
}

bool standsBeside(const Rect& a, const Rect& b) {
  const Vec2 apart = a.center() - b.center();
  return std::hypot(apart.x, apart.y) < CrossesApart * std::max(a.size.width, b.size.width);
}

// From the front back: a cross beside one drawn over it, in a dialog over its own, gives way, and every other one
// shows.
void settle() {
  // Frontmost first, each put before the first one that it is drawn after.
  std::vector<Node*> standing;
  for (Node* cross : crosses()) {
    if (!isStanding(cross)) continue;
    const auto behind = std::ranges::find_if(standing, [&](Node* other) { return isDrawnAfter(cross, other); });
    standing.insert(behind, cross);
  }
  std::vector<const Node*> showing;
  struct Drawn {
    Node* cross;
    Rect box;
  };
  std::vector<Drawn> drawn;
  for (Node* cross : standing) {
    const Rect box = pictureBox(cross);
    const bool isBeside = std::ranges::any_of(
        drawn, [&](const Drawn& front) { return standsBeside(box, front.box) && isOver(front.cross, cross); });
    if (!isBeside) {
      showAgain(cross);
      if (!cross->isShown()) continue;
      drawn.push_back({cross, box});
      showing.push_back(cross);
    } else {
      // Its dialog may have shown it again meanwhile.
      if (!hasGivenWay(cross)) givenWay().push_back(cross);
      cross->setVisible(false);
    }
  }
  seenShowing() = std::move(showing);
}

// Whether a cross, or what holds it, still runs an action, such as the rise of its dialog into place.
bool isMoving(Node* cross) {
  for (Node* node = cross; node && node->parent(); node = node->parent()) {
    if (node->actionCount() > 0) return true;
  }
  return false;
}

// Rides on a cross, and tells the crosses when it enters and leaves the scene.
class Watch : public Node {
 public:
  void onEnter() override {
    Node::onEnter();
    Node* cross = parent();
    if (std::ranges::find(crosses(), cross) == crosses().end()) crosses().push_back(cross);
    settle();
    if (isMoving(cross)) {
      schedule(SettleKey, SettleEvery, [this](float) {
        settle();
        if (!isMoving(parent())) unschedule(SettleKey);
      }, SettleTimes);
    }
  }

  // A dialog built hidden draws its cross when it first shows: the crosses are looked at once more, in the next frame,
  // as nothing else tells when a window is shown, so that those beneath it give way.
  void draw(engine::Renderer&, const engine::DrawState&) override {
    if (isSettlePosted || std::ranges::find(seenShowing(), parent()) != seenShowing().end()) return;
    isSettlePosted = true;
    engine::scheduler().post([] {
      isSettlePosted = false;
      settle();
    });
  }

  void onExit() override {
    unschedule(SettleKey);
    Node* cross = parent();
    std::erase(crosses(), cross);
    std::erase(seenShowing(), cross);
    showAgain(cross);
    settle();
    Node::onExit();
  }
};

}  // namespace

MenuItem* button(MenuCallback callback) {
  MenuItem* cross = LabelButton::createClickedGrayButton(CrossPicture, std::move(callback), true);
  if (cross) {
    cross->setName(CrossName);
    stack(cross);
  }
  return cross;
}

void stack(Node* cross) {
  if (cross) cross->addChild(make<Watch>());
}

}  // namespace closing
