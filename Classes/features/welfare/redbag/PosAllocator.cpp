/*
 * Lays out places in a rectangle and counts how many takers stand on each. create runs init, which
 * must come before allocatePos because that draws from the places built there. A taker keeps the
 * index it was given and hands it back through freeAllocatedPos.
 */
#include "features/welfare/redbag/PosAllocator.h"

#include <cmath>
#include <vector>

PosAllocator* PosAllocator::create(Rect rect, Size cell) {
  auto* allocator = make<PosAllocator>();
  allocator->init(rect, cell);
  return allocator;
}

void PosAllocator::init(Rect rect, Size cell) {
  places_.clear();
  const float w = cell.width;
  const float h = cell.height;
  const float minX = rect.origin.x;
  const float minY = rect.origin.y;
  const float midX = minX + rect.size.width / 2;
  const float midY = minY + rect.size.height / 2;
  if (w > 0 || h > 0) {
    int columns = w > 0 ? static_cast<int>(rect.size.width / w) : 0;
    int rows = h > 0 ? static_cast<int>(rect.size.height / h) : 0;
    // A 400 by 300 area at (0, 0) with cells of 180 by 105 gives 2 columns and 2 rows, the first
    // place at (90, 52). Their one inner corner, (180, 105), follows as index 4.
    Vec2 origin{std::trunc(minX + w / 2), std::trunc(minY + h / 2)};
    if (columns < 1) {
      columns = 1;
      origin.x = midX;
    }
    if (rows < 1) {
      rows = 1;
      origin.y = midY;
    }
    for (int i = 0; i < columns; ++i) {
      for (int r = 0; r < rows; ++r) {
        const int index = i * rows + r;
        places_[index] = {index, 0, origin + Vec2{static_cast<float>(i) * w, static_cast<float>(r) * h}};
      }
    }
    if (columns >= 2 && rows >= 2) {
      const Vec2 corners{std::trunc(minX + w), std::trunc(minY + h)};
      for (int i = 0; i < columns - 1; ++i) {
        for (int r = 0; r < rows - 1; ++r) {
          const int index = columns * rows + i * (rows - 1) + r;
          places_[index] = {index, 0, corners + Vec2{static_cast<float>(i) * w, static_cast<float>(r) * h}};
        }
      }
    }
  }
  // allocatePos needs at least one place, since size() - 1 would wrap around on an empty list. A
  // cell without a positive side therefore gets this single one.
  if (places_.empty()) places_[1] = {1, 0, {midX, minY}};
}

REDBAGPOS PosAllocator::allocatePos() {
  std::vector<REDBAGPOS*> free;
  std::vector<REDBAGPOS*> all;
  for (auto& [index, place] : places_) {
    all.push_back(&place);
    if (place.used == 0) free.push_back(&place);
  }
  const std::vector<REDBAGPOS*>& from = free.empty() ? all : free;
  REDBAGPOS* chosen = from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
  ++chosen->used;
  return *chosen;
}

Vec2 PosAllocator::getPos(int index) const {
  const auto place = places_.find(index);
  return place == places_.end() ? Vec2{} : place->second.pos;
}

void PosAllocator::freeAllocatedPos(int index) {
  const auto place = places_.find(index);
  // The count stops at 0, so returning a place twice cannot make it negative.
  if (place != places_.end() && place->second.used > 0) --place->second.used;
}

void PosAllocator::freeAllPoses() {
  for (auto& [index, place] : places_) place.used = 0;
}
