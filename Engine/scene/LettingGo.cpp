#include "Engine/scene/LettingGo.h"

#include <utility>
#include <vector>

#include "Engine/scene/Node.h"

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& lettingGo() {
  static std::vector<RefPtr<Ref>>* const objects = new std::vector<RefPtr<Ref>>;
  return *objects;
}

std::vector<RefPtr<Node>>& leaving() {
  static std::vector<RefPtr<Node>>* const nodes = new std::vector<RefPtr<Node>>;
  return *nodes;
}

void destroyLetGo() {
  // Destroying one may let go of more.
  while (!lettingGo().empty()) std::exchange(lettingGo(), {}).clear();
}

// A node taken out of the scene lives to the end of the frame: it is destroyed with what is let go of next.
void takeOutLeaving() {
  // Leaving may have more leave.
  while (!leaving().empty()) {
    for (RefPtr<Node>& node : std::exchange(leaving(), {})) {
      node->removeFromParent();
      letGoWhenIdle(std::move(node));
    }
  }
}

}  // namespace

void letGoWhenIdle(RefPtr<Ref> object) {
  if (object) lettingGo().push_back(std::move(object));
}

void takeOutWhenIdle(Node* node) {
  if (!node) return;
  node->setVisible(false);
  leaving().emplace_back(node);
}

void removeWhenIdle(Node* node) {
  if (!node) return;
  node->holdTree();
  takeOutWhenIdle(node);
}

void tidyWhileIdle() {
  destroyLetGo();
  takeOutLeaving();
}

void destroyWhatWasLetGo() {
  while (!leaving().empty() || !lettingGo().empty()) {
    takeOutLeaving();
    destroyLetGo();
  }
}

size_t waitingToBeDestroyed() { return lettingGo().size() + leaving().size(); }

}  // namespace engine
