#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "features/welfare/freebeans/GetMoneyInfo.h"
#include "ui/View.h"

// The free-bean tab of the welfare page: the ways to earn beans that apply to the player, and above them, for one who
// is not a full member, the banner of the first month's membership.
class GetMoneyLayer : public Layer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public EventWrapper {
 public:
  static GetMoneyLayer* create();
  bool init();

  void initView();
  void initData() { rows_ = freebeans::shownRows(); }
  void updateData();
  void updateView();
  Node* createBuyHot();
  void onMenuBuyHot();

  void onEnter() override;
  void onExit() override;

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rows_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return rowSize_; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void initTable();
  void onUpdateView();

  std::vector<GetMoneyInfo> rows_;
  Size rowSize_;
  RefPtr<Node> content_;
  RefPtr<Node> banner_;
  RefPtr<engine::TableView> table_;
};
