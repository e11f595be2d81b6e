#include "Engine/scene/LettingGo.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>>& lettingGo() {
  static std::vector<RefPtr<Ref>>* const objects = new std::vector<RefPtr<Ref>>;
  return *objects;
}

}  // namespace

void letGoWhenIdle(RefPtr<Ref> object) {
  if (object) lettingGo().push_back(std::move(object));
}

void destroyWhatWasLetGo() {
  // Destroying one may let go of more.
  while (!lettingGo().empty()) std::exchange(lettingGo(), {}).clear();
}

size_t waitingToBeDestroyed() { return lettingGo().size(); }

}  // namespace engine
