#pragma once

#include <memory>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Rozaze.h"
#include "ui/View.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

// The wheel's history: the player's draws, fetched each time the tab shows, and the props that can be won.
class RozazeHistoryLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { Records = 1, Prizes = 2 };

  bool init();
  void onEnter() override;
  void onExit() override;

  // "%04d-%02d-%02d %02d:%02d" of a time, in local time.
  static std::string timeText(int64_t seconds);

 private:
  void onClickTag(int tab);
  void showTag(int tab);

  RefPtr<Layer> content_;
  std::unique_ptr<TabStrip> tabs_;
  int tab_;
};

class RozazeRecordCell : public engine::TableViewCell {
 public:
  static RozazeRecordCell* create(const QVROZAZERECORD& record);
  void updateView(const QVROZAZERECORD& record);

 private:
  void initView();

  RefPtr<Label> cost_;
  RefPtr<Label> time_;
  RefPtr<Label> awards_;
};

class RozazeItemCell : public engine::TableViewCell {
 public:
  static RozazeItemCell* create(int propId);
  void updateView(int propId);
};

// One of the two tables, with its scroll indicator. It copies what it lists when it is built.
class RozazeTableLayer : public Layer,
                         public engine::TableViewDelegate,
                         public engine::TableViewDataSource,
                         public EventWrapper {
 public:
  explicit RozazeTableLayer(float cellHeight) : cellHeight_(cellHeight) {}
  void onExit() override;
  Size cellSizeForTable(engine::TableView*) override { return {740, cellHeight_}; }

 protected:
  void initTable(bool empty, const std::string& emptyText);

 private:
  float cellHeight_;
};

class RozazeRecordLayer : public RozazeTableLayer {
 public:
  RozazeRecordLayer() : RozazeTableLayer(90) {}
  bool init();
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records_.size()); }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  std::vector<QVROZAZERECORD> records_;
};

class RozazeItemLayer : public RozazeTableLayer {
 public:
  RozazeItemLayer() : RozazeTableLayer(122) {}
  bool init();
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(propIds_.size()); }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  std::vector<int> propIds_;
};
