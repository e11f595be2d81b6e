#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Family.h"
#include "ui/View.h"

class FoldPanel;
class UserShowPanel;
class VIPNickname;

// The page of 家族纵览: one page of the families, sorted by the chosen popularity (all time, last week or this week),
// each with its own rank, and the buttons to the other pages.
class FamilyListInfoLayer : public Layer,
                            public EventWrapper,
                            public engine::TableViewDelegate,
                            public engine::TableViewDataSource {
 public:
  enum Measure { History = 0, LastWeek = 1, ThisWeek = 2 };

  static FamilyListInfoLayer* create() { return build<FamilyListInfoLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  void scrollViewDidScroll(engine::ScrollView* view) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(families_.size()); }
  Size cellSizeForTable(engine::TableView*) override;

  // The families of a page in the order shown for a measure.
  static void sortBy(std::vector<QVFAMILYRANKINFO>& families, int measure);

 private:
  void initView();
  void onSelect(int measure, bool sound);
  void onFamilyFinish();
  void sendPagingRequest(int page);

  int page_ = 0;
  int lastPage_ = 0;
  int measure_ = History;
  std::vector<QVFAMILYRANKINFO> families_;
  RefPtr<engine::TableView> table_;
  RefPtr<MenuItem> pageUp_;
  RefPtr<MenuItem> pageDown_;
  RefPtr<MenuItem> pageHome_;
  RefPtr<Label> popularity_;
  RefPtr<FoldPanel> fold_;
};

// One family's row.
class FamilyListCell : public engine::TableViewCell {
 public:
  static FamilyListCell* create(const QVFAMILYRANKINFO& info, int measure);
  void update(const QVFAMILYRANKINFO& info, int measure);

 private:
  void initView();

  RefPtr<UserShowPanel> family_;
  RefPtr<Label> rank_;
  RefPtr<Label> popularity_;
  RefPtr<VIPNickname> owner_;
  RefPtr<Label> members_;
  RefPtr<Label> ratio_;
};
