#pragma once

#include <cstdint>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Replay.h"
#include "ui/View.h"

// The scrolling rows of the replay list. A row shows itself pressed only when a press lasts; a tap opens the hand's
// summary, or plays a hand that has no place at once.
class VideoList : public Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate,
                  public EventWrapper {
 public:
  static VideoList* create(const std::vector<QVPLAYBACKCONFIG>& records, Size size);
  bool init(const std::vector<QVPLAYBACKCONFIG>& records, Size size);

  // Plays the replay of one's own hand: from the file cache, or after downloading it.
  static void playOwn(const QVPLAYBACKCONFIG& record);

  int numberOfCellsInTableView(engine::TableView* table) override;
  Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void checkPress();

  engine::TableView* table_ = nullptr;
  Size size_;
  RefPtr<Node> pressed_;
  int64_t pressTime_ = 0;
  std::vector<QVPLAYBACKCONFIG> records_;
};
