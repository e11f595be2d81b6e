#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "compete/CompeteApplyDialog.h"

// A past competition: date, title, place and prizes, on a stripe every other row.
class CompeteRecordCell : public engine::TableViewCell {
 public:
  static CompeteRecordCell* create(const QVCMPERECORD& record, bool striped);
  void update(const QVCMPERECORD& record, bool striped);
  bool striped() const { return background_->isVisible(); }

 private:
  void init(const QVCMPERECORD& record, bool striped);
  Label* addLabel();

  QVCMPERECORD record_;
  RefPtr<Label> date_;
  RefPtr<Label> title_;
  RefPtr<Label> place_;
  RefPtr<Label> prizes_;
  RefPtr<NineSlice> background_;
};

// The player's competitions, as they were when the page opened, with the way to exchange the tickets won and to the
// page where a prize is claimed.
class CompeteRecordLayer : public CompeteBaseDialog,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
 public:
  static CompeteRecordLayer* create() { return build<CompeteRecordLayer>(); }

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return {800, 42}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void initParams() override;
  void initCustom() override;
  void initMenu() override;
  Label* addLabel(const std::string& text);
  void onMenuClick(int type);

  std::vector<QVCMPERECORD> records_;
};

// The notice that the server has put the player out of a competition; its one button leads to a new hall.
class CompeteBeKickedTip : public BaseDialog, public EventWrapper {
 public:
  CompeteBeKickedTip(std::string message, std::string buttonText)
      : message_(std::move(message)), buttonText_(std::move(buttonText)) {}
  static CompeteBeKickedTip* create(const std::string& message, const std::string& buttonText) {
    return build<CompeteBeKickedTip>(message, buttonText);
  }

 private:
  void initView() override;
  void initContent();
  void onMenuClick();
  void onTouchBlank() override {}
  void onPressKeyBack() override {}

  std::string message_;
  std::string buttonText_;
};
