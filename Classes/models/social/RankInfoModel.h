#pragma once

#include <map>
#include <vector>

#include "models/Model.h"
#include "records/Rank.h"

// Two rank lists, each with my own standing: the hall's, which arrives whole, and the phone-credit match's, which
// arrives page by page. Pages count from 1.
class RankInfoModel : public Model {
 public:
  RankInfoModel() : Model("RankInfoModel") {}

  using Page = std::vector<RANKUSERINFO>;
  using Pages = std::map<int, Page>;

  enum List { MobileFeeList = 1, HallList = 2 };

  void reset() override;
  void resetRankModel();
  void resetMobileFeeRankModel() { mobileFee_ = {}; }

  // Stores the hall's list and cuts it into pages.
  void rankInfoPaging(const std::vector<RANKUSERINFO>& entries);
  void setRankUserInfo(const Page& entries, int page) { hall_.pages[page] = entries; }
  Page getRankUserInfo(int page) const;
  bool hasRankUserInfo(int page) const { return hall_.pages.contains(page); }
  // The page that holds a rank, or -1.
  int getUserRankPage(int rank) const;
  bool isHasMyRank() const;
  int getCurRankType() const { return rankType_; }
  void setCurRankType(int rankType) { rankType_ = rankType; }
  int getCurRankPage() const { return hallPage_; }
  void setCurRankPage(int hallPage) { hallPage_ = hallPage; }
  int getCurTotalRankPage() const { return hallPageCount_; }
  void setCurTotalRankPage(int hallPageCount) { hallPageCount_ = hallPageCount; }

  void setPlayerRankInfo(const RANKINFORESULT& standing) { hall_.setMine(standing); }
  RANKINFORESULT getPlayerRankInfo() const { return hall_.mine; }
  bool isRankInfoEmpty() const { return hall_.empty; }
  int getInUserRank() const { return hall_.mine.rank; }
  void setMyRankPrivacy(bool privacy) { hall_.mine.privacy = privacy; }

  void setMobileFeeUserInfo(const Page& entries, int page) { mobileFee_.pages[page] = entries; }
  Page getMobileFeeUserInfo(int page) const;
  bool hasMobileFeeUserInfo(int page) const { return mobileFee_.pages.contains(page); }
  int getCurMobileFeePage() const { return mobileFeePage_; }
  void setCurMobileFeePage(int mobileFeePage) { mobileFeePage_ = mobileFeePage; }
  int getTotalMobileFeePage() const { return mobileFeePageCount_; }
  void setTotalMobileFeePage(int mobileFeePageCount) { mobileFeePageCount_ = mobileFeePageCount; }

  void setMobileFeeRankInfo(const RANKINFORESULT& standing) { mobileFee_.setMine(standing); }
  RANKINFORESULT getMobileFeeRankInfo() const { return mobileFee_.mine; }
  bool isMobileFeeInfoEmpty() const { return mobileFee_.empty; }
  int getInMobileFeeRank() const { return mobileFee_.mine.rank; }
  // The score that I lack for the next rank.
  int getLastFractionInMobileFee() const { return mobileFee_.mine.scoregrep; }

  // A copy of the pages of a `List`.
  Pages updateCurRankInfo(int list) const;
  // My place on a page, from 1; 0 when I am not on it.
  int getSelfPosInPage(int page, int list) const;

 private:
  struct Ranking {
    void setMine(const RANKINFORESULT& standing) {
      mine = standing;
      empty = false;
    }

    Pages pages;
    RANKINFORESULT mine;
    bool empty = true;
  };

  Ranking hall_;
  std::vector<RANKUSERINFO> hallEntries_;
  int rankType_ = 0;
  int hallPage_ = 0;
  int hallPageCount_ = 0;
  Ranking mobileFee_;
  int mobileFeePage_ = 0;
  int mobileFeePageCount_ = 0;
};
