/*
 * Holds the tiers and awards of the draws in memory, where reset() clears them, and the number of
 * explanations shown in the key-value store, where it outlasts both reset() and a restart.
 */
#include "models/games/MammonModel.h"

#include "Engine/core/Clock.h"
#include "models/Lookup.h"
#include "util/ReaderWriter.h"

namespace {

// Devices hold their count under this exact spelling; another would start it again at 0.
constexpr auto TipCountKey = "RecordManmonNum";
constexpr int TipShowings = 3;

int tipsShown() { return util::ReaderWriter::LoadIntegerFromXML(TipCountKey, 0); }

}  // namespace

void MammonModel::updateData(const std::vector<QVMAMMONCONFIG>& tiers, const Awards& awards) {
  state_.tiers = tiers;
  state_.awards = awards;
}

void MammonModel::setSeqId(int seq) {
  state_.drawnSeq = seq;
  // Stamped with the draw, so getMammonRefreshTime() tells when its result was set.
  state_.drawnTime = engine::clock::nowSeconds();
}

QVMAMMONITEMS MammonModel::getMammonedItems(int seq) const { return valueOr(state_.awards, seq); }

bool MammonModel::isShowMammonTipDialog() const { return tipsShown() < TipShowings; }

void MammonModel::addMammonNum() {
  // The stored count stops at 3, and later calls write nothing.
  if (isShowMammonTipDialog()) util::ReaderWriter::SaveIntegerToXML(TipCountKey, tipsShown() + 1);
}
