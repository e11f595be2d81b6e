#pragma once

#include <cstddef>

#include "Engine/core/Ref.h"

// Objects that their owners have let go of, kept until a frame that draws nothing destroys them: a screen that has
// closed, or the cards of a hand that has ended, whose destruction would otherwise hold up the frame that shows what
// takes their place. Main thread only.
namespace engine {

// Taken out of the scene first, where it was in it: its exit has run and its listeners are gone.
void letGoWhenIdle(RefPtr<Ref> object);
// In a frame that draws nothing, and as a screen ends, so that its objects go with it.
void destroyWhatWasLetGo();
size_t waitingToBeDestroyed();

}  // namespace engine
