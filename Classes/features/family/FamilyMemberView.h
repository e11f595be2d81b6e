#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Family.h"
#include "ui/View.h"

class FoldPanel;

// The page of 成员列表: the owner's row above a table of all members, ranked by all-time, last week's or this week's
// contribution. A head asks for the player's card; the owner and the administrators act on a member from his row.
class FamilyMemberView : public Node,
                         public EventWrapper,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
 public:
  enum Sort { History = 0, LastWeek = 1, ThisWeek = 2 };

  static FamilyMemberView* create() { return build<FamilyMemberView>(); }
  bool init();

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(members_.size()); }
  Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // The actions that a player of one role may take on a member of another: 1 remove, 2 and 3 make and unmake an
  // administrator.
  static std::vector<int> actionsFor(int myAuthority, int theirAuthority);

 private:
  void initView();
  void onSelect(int sort, bool sound);

  std::vector<QVFAMILYMEMBER> members_;
  QVFAMILYMEMBER owner_;
  int sort_ = History;
  RefPtr<engine::TableView> table_;
  RefPtr<FoldPanel> fold_;
  RefPtr<Label> caption_;
  RefPtr<Label> ownerPoints_;
};

// One member's row.
class FamilyMemberCell : public engine::TableViewCell, public EventWrapper {
 public:
  static FamilyMemberCell* create(const QVFAMILYMEMBER& member, int sort);
  void update(const QVFAMILYMEMBER& member, int sort);
  const QVFAMILYMEMBER& member() const { return member_; }
  void manageMember(const std::vector<int>& actions, uint64_t userId);

 private:
  QVFAMILYMEMBER member_;
  RefPtr<Node> content_;
  RefPtr<Node> anchor_;
};

// The small pop-up of actions on a member's row. A touch that ends outside it closes it.
class FamilyManagerPanel : public Node, public EventWrapper {
 public:
  FamilyManagerPanel(std::vector<int> actions, uint64_t userId) : actions_(std::move(actions)), userId_(userId) {}
  static FamilyManagerPanel* create(const std::vector<int>& actions, uint64_t userId) {
    return build<FamilyManagerPanel>(actions, userId);
  }
  bool init();

 private:
  MenuItem* createItem(int code);
  void onClick(int code);

  std::vector<int> actions_;
  uint64_t userId_;
  RefPtr<NineSlice> background_;
};
