#pragma once

#include <cstdint>

// Whether what the scene draws may have changed since the stage last drew it. Whatever alters the look, the place or
// the tree of a node says so; the stage then compares what the scene would draw with what it drew, and redraws only
// the parts that differ. Main thread only.
namespace engine::changes {

// The most urgent of what has been noted since the last take().
enum class Noted { Nothing, Loop, Anything };

void note();
Noted peek();
Noted take();

// Drawings of the window are numbered as they start; a change is stamped with the number of the next, so that a drawing
// knows whether what it kept of an earlier one still holds. A node stamps itself and those above it.
uint64_t nextDrawing();
// Starts the next drawing: changes noted from now on come after it.
void startDrawing();

// Of the last drawing that found what it collected to differ from what the window shows: whether all of that lay wholly
// under opaque pictures drawn over it, so that nothing was drawn. What changes there, as the loops of a screen that
// another covers, need not be stepped on the loops' beat.
void noteUnseen(bool unseen);
bool lastWereUnseen();
// Of the last drawing that found what it collected to differ, what changed outside the endless loops: whether any of it
// showed, and whether some lay under opaque pictures. One that lay wholly there, so that all the drawing showed of the
// changes were the loops' poses, as when the hall's carousel turns under a board whose lamps blink, is stepped on the
// loops' beat, as one that draws nothing is.
void noteMovements(bool shown, bool hidden);
bool lastMovementsShowed();
bool lastMovementsWereUnseen();
// Whether the changes noted now come from an endless loop.
bool inLoop();
// How many changes have been noted outside the endless loops, ever: that two counts differ tells that some code between
// them changed what the scene draws.
uint64_t outsideLoops();

// While one lives, notes come from an animation that loops for ever, which the stage draws at a rate of its own.
class InLoop {
 public:
  InLoop();
  InLoop(const InLoop&) = delete;
  ~InLoop();
};

// While one lives, notes are let go: they come from nodes made off the scene, which note a change as they join it.
class OffScene {
 public:
  OffScene();
  OffScene(const OffScene&) = delete;
  ~OffScene();
};

}  // namespace engine::changes
