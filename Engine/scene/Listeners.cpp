/*
 * Takes a listener off its node and tells whether it can hear anything now.
 */
#include "Engine/scene/Listeners.h"

#include "Engine/scene/Node.h"

namespace engine {

void InputListener::remove() {
  if (!owner_) return;
  // The erase may drop the last reference to this listener, so this has to come first.
  keepForFrame();
  std::erase(std::exchange(owner_, nullptr)->listeners_, this);
}

bool InputListener::isListening() const { return enabled_ && owner_ && !owner_->paused_ && !owner_->listenersPaused_; }

}  // namespace engine
