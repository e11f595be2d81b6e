/*
 * Serves two rank lists from maps of pages, and finds my own place by my user id. The hall's list
 * comes in whole: rankInfoPaging keeps it for isHasMyRank and cuts it into numbered pages, while
 * the phone-credit list is stored under page numbers that the caller gives.
 */
#include "models/social/RankInfoModel.h"

#include <algorithm>

#include "app/Application.h"
#include "models/Lookup.h"
#include "models/user/UserModel.h"

namespace {

constexpr ptrdiff_t EntriesPerPage = 10;

}  // namespace

void RankInfoModel::reset() {
  mobileFeePage_ = mobileFeePageCount_ = 0;
  resetMobileFeeRankModel();
  resetRankModel();
}

void RankInfoModel::resetRankModel() {
  hall_ = {};
  hallEntries_.clear();
}

void RankInfoModel::rankInfoPaging(const std::vector<RANKUSERINFO>& entries) {
  hallEntries_ = entries;
  hallPageCount_ = 0;
  for (auto first = entries.begin(); first != entries.end();) {
    // The last page takes what is left: 23 entries make pages of 10, 10 and 3.
    const auto last = first + std::min(EntriesPerPage, entries.end() - first);
    setRankUserInfo(Page(first, last), ++hallPageCount_);
    first = last;
  }
}

RankInfoModel::Page RankInfoModel::getRankUserInfo(int page) const { return valueOr(hall_.pages, page); }

int RankInfoModel::getUserRankPage(int rank) const {
  for (const auto& [page, entries] : hall_.pages) {
    // A shorter list overwrites only the first pages, so older ones may remain past the count and
    // are passed over.
    if (page <= hallPageCount_ && findBy(entries, &RANKUSERINFO::rank, rank)) return page;
  }
  return -1;
}

bool RankInfoModel::isHasMyRank() const {
  return findBy(hallEntries_, &RANKUSERINFO::userid, app->userModel->getMyUserId());
}

RankInfoModel::Page RankInfoModel::getMobileFeeUserInfo(int page) const { return valueOr(mobileFee_.pages, page); }

RankInfoModel::Pages RankInfoModel::updateCurRankInfo(int list) const {
  switch (list) {
    case MobileFeeList: return mobileFee_.pages;
    case HallList: return hall_.pages;
    default: return {};
  }
}

int RankInfoModel::getSelfPosInPage(int page, int list) const {
  const Page entries = valueOr(updateCurRankInfo(list), page);
  const RANKUSERINFO* mine = findBy(entries, &RANKUSERINFO::userid, app->userModel->getMyUserId());
  // The distance from the page's first entry, so that entry gives 0 + 1 = 1.
  return mine ? static_cast<int>(mine - entries.data()) + 1 : 0;
}
