#pragma once

#include <string>
#include <vector>

#include "Engine/widget/TableView.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// An entry of the play-type picker.
struct CELLCONTENTINFO {
  int roomType = 0;
  std::string name;
};

// The drop-down under the level page's title: the other play types that have rooms, the private tables and the
// offline game. Picking one switches the level page to it, enters its only room, or opens the offline hall.
class RoomSelectPanel : public util::ModalLayer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public EventWrapper {
 public:
  static RoomSelectPanel* create() { return build<RoomSelectPanel>(); }
  bool init();

  // Fills the list with all but the type shown, and opens the panel.
  void setTableInfo(int typeShown);
  // The entries offered while that type is shown.
  static std::vector<CELLCONTENTINFO> entriesBeside(int typeShown);

  int numberOfCellsInTableView(engine::TableView* table) override;
  Size cellSizeForTable(engine::TableView* table) override { return CellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  static constexpr Size CellSize{264, 70};

  void initView();
  // Opens a closed panel, closes an open one.
  void setBgVisible();
  void magnifierPanel();
  void shrinkPanel();

  RefPtr<NineSlice> background_;
  RefPtr<engine::TableView> table_;
  std::vector<CELLCONTENTINFO> entries_;
};
