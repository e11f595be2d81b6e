#pragma once

#include <string>

#include "Tools/drive/Script.h"

namespace drive {

class Pilot;

// Looks the step's command up in the table of those that act on the application, and performs it.
void perform(Pilot& pilot, const Step& step);

// The commands that have a file of their own.
void monkey(Pilot& pilot, int moves);
void play(Pilot& pilot, int turns);
// With `goesOn`, the frames go on from those of the last `printStats` that drew them so, without drawing the window
// whole first: those that the player's steps since then stepped, drawn as the window drew them, are counted first, and
// the bare frames that they are compared with come after them all.
void printStats(Pilot& pilot, int frames, bool listsWorst, bool goesOn);
// Steps so many frames as `printStats` does, and prints a hash of the window's kept picture after each one drawn; with
// `againstWhole`, also how far it differs from a drawing of the whole window, which the next frame then starts from.
void printPictures(Pilot& pilot, int frames, bool againstWhole);
// Runs the stage's own loop for so many seconds of wall time and prints the process's CPU time in cores, with that of a
// loop that shows a bare frame once a second, measured after it.
void printIdle(Pilot& pilot, double seconds);
// Lists the texts, buttons, heads, cards and signs that overlap or run off the window, and the dialogs' crosses that
// stand off their frames' corners or beside another cross, and fails when there are any.
void checkOverlaps();
// A line for each thing that `checkOverlaps` compares, with its kind, and for each cross with its frame.
std::string describeChecked();

}  // namespace drive
