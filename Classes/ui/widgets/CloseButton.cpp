#include "ui/widgets/CloseButton.h"

#include <algorithm>

#include "Engine/scene/Stage.h"

namespace closing {

namespace {

// The gap kept between two crosses, in window pixels, and how far a window may still rise into place.
constexpr float Gap = 8;
constexpr float RiseAllowance = 30;

bool within(const Node* node, const Node* ancestor) {
  for (const Node* n = node; n; n = n->parent()) {
    if (n == ancestor) return true;
  }
  return false;
}

void collect(Node* node, std::vector<Node*>& crosses) {
  if (!node->isVisible()) return;
  if (node->name() == CrossName) crosses.push_back(node);
  for (Node* child : node->children()) collect(child, crosses);
}

// Moves a cross to the left until it lies on none of `others`. Each step clears one of them, so there are no more steps
// than there are of them.
void stepAside(Node* cross, const std::vector<Rect>& others) {
  for (size_t step = 0; step <= others.size(); ++step) {
    Rect mine = cross->worldBounds();
    mine.origin.y -= RiseAllowance;
    mine.size.height += 2 * RiseAllowance;
    const auto hit = std::ranges::find_if(others, [&](const Rect& other) { return mine.intersects(other); });
    if (hit == others.end()) return;
    const float worldShift = mine.origin.x + mine.size.width - hit->origin.x + Gap;
    const float perUnit = cross->worldBounds().size.width / std::max(cross->bounds().size.width, 1.0F);
    cross->setPosition(cross->position() - Vec2(worldShift / std::max(perUnit, 0.01F), 0));
  }
}

// The visible crosses in drawing order: the window's own, and the others.
struct Crosses {
  std::vector<Node*> all;
  std::vector<Node*> own;
  std::vector<Rect> others;
};

Crosses crossesOf(Node* window) {
  Crosses crosses;
  Node* root = engine::stage().scene();
  if (!window || !root) return crosses;
  collect(root, crosses.all);
  for (Node* cross : crosses.all) {
    if (within(cross, window)) {
      crosses.own.push_back(cross);
    } else {
      crosses.others.push_back(cross->worldBounds());
    }
  }
  return crosses;
}

void clearNow(Node* window) {
  const Crosses crosses = crossesOf(window);
  for (Node* cross : crosses.own) stepAside(cross, crosses.others);
}

// Only the crosses drawn after the window's first one step aside, and only from the window's own: they stepped aside
// from the others as their windows opened, and the window that shows now beneath them is the only one new to them.
void clearAboveNow(Node* window) {
  const Crosses crosses = crossesOf(window);
  if (crosses.own.empty()) return;
  std::vector<Rect> own;
  for (Node* cross : crosses.own) own.push_back(cross->worldBounds());
  const auto first = std::ranges::find(crosses.all, crosses.own.front());
  for (auto cross = first; cross != crosses.all.end(); ++cross) {
    if (!within(*cross, window)) stepAside(*cross, own);
  }
}

}  // namespace

MenuItem* button(MenuCallback callback) {
  MenuItem* cross = LabelButton::createClickedGrayButton(CrossPicture, std::move(callback), true);
  if (cross) cross->setName(CrossName);
  return cross;
}

void keepClear(Node* window) {
  if (window) window->scheduleOnce("closing.keepClear", 0, [window] { clearNow(window); });
}

void clearAbove(Node* window) {
  if (window) window->scheduleOnce("closing.clearAbove", 0, [window] { clearAboveNow(window); });
}

}  // namespace closing
