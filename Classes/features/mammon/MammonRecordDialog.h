#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Mammon.h"
#include "ui/dialogs/BaseDialog.h"

// The player's Mammon history, as the model held it when the dialog was built: every deposit, and every draw with
// what it won.
class MammonRecordDialog : public BaseDialog {
 public:
  static MammonRecordDialog* create() { return build<MammonRecordDialog>(); }
  bool init();

  // What a row says on the right: the deposit or the grade drawn, and what the draw won.
  static std::string actionText(const QVMAMMONRECORDINFO& record);
  static std::string awardText(const QVMAMMONRECORDINFO& record);

 private:
  void initView() override;
  void initContent();

  std::vector<QVMAMMONRECORDINFO> records_;
};

// The scrolling list of the records, newest first as the server gave them.
class MammonRecordList : public Layer, public engine::TableViewDelegate, public engine::TableViewDataSource {
 public:
  MammonRecordList(std::vector<QVMAMMONRECORDINFO> records, Size size) : records_(std::move(records)), size_(size) {}
  static MammonRecordList* create(const std::vector<QVMAMMONRECORDINFO>& records, Size size) {
    return build<MammonRecordList>(records, size);
  }
  bool init();

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records_.size()); }
  Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  std::vector<QVMAMMONRECORDINFO> records_;
  Size size_;
  RefPtr<engine::TableView> table_;
};

// One row of the list.
class MammonRecordCell : public engine::TableViewCell {
 public:
  void setData(const QVMAMMONRECORDINFO& record);
  QVMAMMONRECORDINFO getData() const { return record_; }

 private:
  void drawRecordItem();

  QVMAMMONRECORDINFO record_;
};
