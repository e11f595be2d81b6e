/*
 * Keeps each type's board and cells in two maps and applies partial updates to them as they come.
 * A board must be set, by setDozezCfg() or setDozezInfo(), before its energy, lights, boxes or
 * wait can be updated. Which cells are lit is held only in the board's `lightlist`, and the cells
 * get their flags from it when they are read.
 */
#include "models/games/DozezModel.h"

#include "Engine/core/Clock.h"
#include "models/Lookup.h"

void DozezModel::setDozezCfg(const std::vector<QVBENKOCONFIG>& boards) {
  state_.updateTime = engine::clock::nowSeconds();
  // Types that the new configuration lacks keep their earlier boards and cells.
  for (const QVBENKOCONFIG& board : boards) {
    setDozezInfo(board.type, board.info);
    setDozezData(board.type, board.propinfolist);
  }
}

void DozezModel::setRefreshTime() { state_.refreshTime = engine::clock::nowSeconds(); }

QVBENKOINFO DozezModel::getDozezInfo(int type) const {
  return valueOr(state_.boards, type, {.energy = -1, .timeleft = -1});
}

void DozezModel::updateEnergy(int type, int energy) {
  // The check comes first because operator[] would create a board for an unknown type, and
  // getDozezInfo() would then no longer report -1. The other updates follow the same rule.
  if (state_.boards.contains(type)) state_.boards[type].energy = energy;
}

void DozezModel::updateLight(int type, const std::vector<int>& litIds) {
  if (state_.boards.contains(type)) state_.boards[type].lightlist = litIds;
}

void DozezModel::updateBoxInfo(int type, const std::vector<QVBENKOBOXITEM>& boxes) {
  if (state_.boards.contains(type)) state_.boards[type].boxinfolist = boxes;
}

void DozezModel::updateLeftTime(int type, int seconds) {
  if (state_.boards.contains(type)) state_.boards[type].timeleft = seconds;
  // The time is stamped even when the free type has no board yet.
  if (type == FreeType) state_.updateTime = engine::clock::nowSeconds();
}

void DozezModel::updateLeftTime() {
  for (auto& [type, board] : state_.boards) {
    // A wait stops at 0, and a negative one stays as it is.
    if (board.timeleft > 0) --board.timeleft;
  }
}

void DozezModel::setDozezData(int type, const std::vector<QVBENKOITEM>& cells) {
  if (!cells.empty()) state_.cells[type] = cells;
}

std::vector<QVBENKOITEM> DozezModel::getDozezData(int type) const {
  auto cells = valueOr(state_.cells, type);
  // Overwrites whatever flag the stored cell carried, so updateLight() need not touch the cells.
  for (QVBENKOITEM& cell : cells) cell.lit = isLightDozezId(type, cell.benkoid);
  return cells;
}

bool DozezModel::isLightDozezId(int type, int cellId) const { return contains(getDozezInfo(type).lightlist, cellId); }

void DozezModel::updateBoxStatus(int type, int boxId, int status) {
  if (isOpenBox(type, boxId)) state_.box.status = status;
}

void DozezModel::updateBoxMultiple(int type, int boxId, int multiple) {
  if (isOpenBox(type, boxId)) state_.box.multiple = multiple;
}
