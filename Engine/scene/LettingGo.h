#pragma once

#include <cstddef>

#include "Engine/core/Ref.h"

// Objects that their owners have let go of, kept until a frame that draws nothing destroys them: a screen that has
// closed, or the cards of a hand that has ended, whose destruction would otherwise hold up the frame that shows what
// takes their place. Main thread only.
namespace engine {

class Node;

// Taken out of the scene first, where it was in it: its exit has run and its listeners are gone.
void letGoWhenIdle(RefPtr<Ref> object);
// Hidden at once, it leaves the scene in a frame that draws nothing, and is destroyed in the next such frame: for one
// whose leaving, too, would hold up the frame that shows what takes its place, and in which nothing listens or is
// timed, as cards whose moves have ended. What still runs in it goes on unseen until it leaves.
void takeOutWhenIdle(Node* node);
// The same for one in which something may listen or be timed, as a screen: its actions, timers and listeners, and those
// of all below it, are held at once (Node::holdTree), which costs a walk through it.
void removeWhenIdle(Node* node);
// In a frame that draws nothing: what was let go of is destroyed, and the nodes waiting to leave the scene leave it.
void tidyWhileIdle();
// As a screen ends, so that its objects go with it: all of them, those waiting to leave too, with the autorelease pool
// drained after it.
void destroyWhatWasLetGo();
size_t waitingToBeDestroyed();

}  // namespace engine
