#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Rank.h"
#include "ui/View.h"

// One line of the day's standings: a player of a rank list, with the matches of his day.
struct RankProfile : RankInfo {
  int fee = 0;
  int games = 0;
  int totalgames = 0;
  int gap = 0;  // What an unranked player lacks to be listed.
};

// A row of the list: a stripe behind odd ranks, the rank, the nickname with the family badge and the member plate,
// and the score.
class RankSprite : public Sprite, public EventWrapper {
 public:
  RankSprite(Size size, const RankProfile& row) : size_(size), row_(row) {}
  static RankSprite* create(Size size, const RankProfile& row);
  void setData(const RankProfile& row);

  bool striped() const { return stripe_ && stripe_->isVisible(); }

 private:
  void drawRow();

  Size size_;
  RankProfile row_;
  RefPtr<Node> stripe_;
};

class RankViewCell : public engine::TableViewCell {
 public:
  static RankViewCell* create(int index, Size size, const RankProfile& row);
  void setData(const RankProfile& row) { sprite_->setData(row); }

 private:
  RefPtr<RankSprite> sprite_;
};

class RanksViewDataSource : public engine::TableViewDataSource {
 public:
  static constexpr Size CellSize{804, 54};

  void setRows(std::vector<RankProfile> rows) { rows_ = std::move(rows); }
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rows_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return CellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  std::vector<RankProfile> rows_;
};

// The day's standings, a page at a time, with the player's own line on top.
class MobileFeeRank : public Layer, public engine::TableViewDelegate, public EventWrapper {
 public:
  static MobileFeeRank* create() { return build<MobileFeeRank>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

  const RankProfile& mine() const { return mine_; }

 private:
  void initView();
  void delayToShowTableLayer();
  void onPageArrived();
  void onPageUp();
  void onPageDown();
  void setRankData();
  void setViewInfo();
  void createLocalItem();
  void clearData();

  std::vector<RankProfile> rows_;
  RankProfile mine_;
  int page_ = 0;
  bool waiting_ = false;  // The waiting overlay is up for this list's request.
  int total_ = 0;
  RanksViewDataSource source_;
  RefPtr<Node> list_;
  RefPtr<engine::TableView> table_;
  RefPtr<MenuItem> pageUp_;
  RefPtr<MenuItem> pageDown_;
  RefPtr<ColorLayer> shield_;
};
