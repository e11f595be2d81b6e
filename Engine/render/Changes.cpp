/*
 * Keeps scene-change state in file-wide variables: notes raise an urgency that take() empties,
 * while the two guard classes move counters that note() consults.
 */
#include "Engine/render/Changes.h"

#include <algorithm>
#include <utility>

namespace engine::changes {
namespace {

// Starts at the highest, so the first take() reports a change even with nothing noted.
Noted noted = Noted::Anything;
int loopsUnderWay = 0;
int offSceneUnderWay = 0;
uint64_t drawingsStarted = 0;
bool unseen = false;
bool movementsShown = true;
bool movementsHidden = false;
uint64_t notedOutsideLoops = 0;

}  // namespace

void note() {
  if (offSceneUnderWay != 0) return;
  // Enumerators ascend in urgency, so a Loop note never lowers a pending Anything.
  noted = std::max(noted, loopsUnderWay > 0 ? Noted::Loop : Noted::Anything);
  if (loopsUnderWay == 0) ++notedOutsideLoops;
}

Noted peek() { return noted; }

Noted take() { return std::exchange(noted, Noted::Nothing); }

// With 4 started this gives 5; after startDrawing(), 6.
uint64_t nextDrawing() { return drawingsStarted + 1; }

void startDrawing() { ++drawingsStarted; }

void noteUnseen(bool isUnseen) { unseen = isUnseen; }

bool lastWereUnseen() { return unseen; }

void noteMovements(bool shown, bool hidden) {
  movementsShown = shown;
  movementsHidden = hidden;
}

bool lastMovementsShowed() { return movementsShown; }

bool lastMovementsWereUnseen() { return movementsHidden && !movementsShown; }

bool inLoop() { return loopsUnderWay > 0; }

uint64_t outsideLoops() { return notedOutsideLoops; }

InLoop::InLoop() { ++loopsUnderWay; }

// Counted, not flagged, so an inner guard's end leaves the outer in force.
InLoop::~InLoop() { --loopsUnderWay; }

OffScene::OffScene() { ++offSceneUnderWay; }

OffScene::~OffScene() { --offSceneUnderWay; }

}  // namespace engine::changes
