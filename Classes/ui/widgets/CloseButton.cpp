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

void clearNow(Node* window) {
  Node* root = engine::stage().scene();
  if (!window || !root) return;
  std::vector<Node*> crosses;
  collect(root, crosses);
  std::vector<Rect> beneath;
  std::vector<Node*> own;
  for (Node* cross : crosses) {
    if (within(cross, window)) {
      own.push_back(cross);
    } else {
      beneath.push_back(cross->worldBounds());
    }
  }
  for (Node* cross : own) {
    // Each step clears one cross beneath; there are no more steps than crosses.
    for (size_t step = 0; step <= beneath.size(); ++step) {
      Rect mine = cross->worldBounds();
      mine.origin.y -= RiseAllowance;
      mine.size.height += 2 * RiseAllowance;
      const auto hit = std::ranges::find_if(beneath, [&](const Rect& other) { return mine.intersects(other); });
      if (hit == beneath.end()) break;
      const float worldShift = mine.origin.x + mine.size.width - hit->origin.x + Gap;
      const float perUnit = cross->worldBounds().size.width / std::max(cross->bounds().size.width, 1.0F);
      cross->setPosition(cross->position() - Vec2(worldShift / std::max(perUnit, 0.01F), 0));
    }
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

}  // namespace closing
