#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Family.h"
#include "ui/dialogs/BaseDialog.h"

class FamilyJoinCell;

// Accepts one of the family invitations that the player holds: one family alone, or a list of families beside the
// details of the chosen one. 加入家族 asks once more before the join is sent; the dialog closes when the join succeeds,
// or when the family was read again after a refusal.
class FamilyJoinDialog : public BaseDialog,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public EventWrapper {
 public:
  static FamilyJoinDialog* create() { return build<FamilyJoinDialog>(); }

  void onEnter() override;

  Size cellSizeForTable(engine::TableView*) override { return {184, 75}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(invitations_.size()); }
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  const QVFAMILYINFO& chosen() const { return chosen_; }

 private:
  void initView() override;
  void initContent();
  void updateSingle(const QVFAMILYINFO& info);
  void updateMultiple(const QVFAMILYINFO& info);
  void onMenuConfirm();
  void onMenuJoin();
  void onFamilyFinish(int code);

  std::vector<QVFAMILYINFO> invitations_;
  RefPtr<engine::TableView> list_;
  RefPtr<Node> info_;
  QVFAMILYINFO chosen_;
};

// A family's name in the list of invitations, lit while it is the chosen one.
class FamilyJoinCell : public engine::TableViewCell {
 public:
  static FamilyJoinCell* create(const QVFAMILYINFO& info);
  void update(const QVFAMILYINFO& info);
  QVFAMILYINFO getFamilyInfo() const { return info_; }
  void enableHightlight(bool on);
  bool lit() const { return highlight_ && highlight_->isVisible(); }

 private:
  QVFAMILYINFO info_;
  RefPtr<Label> name_;
  RefPtr<Sprite> highlight_;
  RefPtr<NineSlice> background_;
};
