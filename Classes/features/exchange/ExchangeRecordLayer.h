#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Exchange.h"
#include "ui/View.h"

// One order in the records: when, what, its status and the link to its detail.
class ExchangeRecordSprite : public Sprite, public EventWrapper {
 public:
  static ExchangeRecordSprite* create(int index, Size cellSize, const EXCHANGEREWARDVO& record);

  virtual bool init(int index, Size cellSize, const EXCHANGEREWARDVO& record);
  void updateView(int index, const EXCHANGEREWARDVO& record);

  // The words and colour of an order's status in the list; empty and white for a status not listed.
  static std::string statusText(int status);
  static Color statusColor(int status);

 private:
  void initStatus();
  void onMenuDetails();

  int index_ = -65535;
  EXCHANGEREWARDVO record_;
  Size cellSize_;
  RefPtr<Node> statusNode_;
  RefPtr<Node> textNode_;
  RefPtr<Label> time_;
  RefPtr<Label> goods_;
};

class ExchangeRecordViewCell : public engine::TableViewCell {
 public:
  static ExchangeRecordViewCell* create(int index, Size cellSize, const EXCHANGEREWARDVO& record);
  bool init(int index, Size cellSize, const EXCHANGEREWARDVO& record);
  void updateCellView(int index, const EXCHANGEREWARDVO& record) { sprite_->updateView(index, record); }

 private:
  RefPtr<ExchangeRecordSprite> sprite_;
};

// The records tab: the player's orders a page at a time, in a table, with arrows to the pages before and after that
// show at the list's ends; "我要兑换" when there is none.
class ExchangeRecordLayer : public Layer,
                            public engine::TableViewDelegate,
                            public EventWrapper,
                            public engine::TableViewDataSource {
 public:
  static ExchangeRecordLayer* create() { return build<ExchangeRecordLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  void scrollViewDidScroll(engine::ScrollView* view) override;
  Size cellSizeForTable(engine::TableView*) override { return cellSize_; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records_.size()); }

 private:
  void delayGetRecords();
  void onRecordsLoaded();
  void onUpateRecoredIteam();
  void copyRecords();
  void fitPanel();
  void setVisibleItem();
  void showArrow(MenuItem* arrow);
  void onMenuCall(int which);
  void onExchangeCall();

  RefPtr<Node> panel_;
  RefPtr<NineSlice> frame_;
  RefPtr<NineSlice> well_;
  std::vector<EXCHANGEREWARDVO> records_;
  RefPtr<engine::TableView> table_;
  Size cellSize_;
  RefPtr<Label> empty_;
  RefPtr<MenuItem> previous_;
  RefPtr<MenuItem> next_;
  int page_ = 0;
  int totalPages_ = 0;
  RefPtr<MenuItem> exchange_;
};
