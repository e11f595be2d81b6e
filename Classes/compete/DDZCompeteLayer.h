#pragma once

#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/widget/TableView.h"
#include "records/Compete.h"
#include "ui/View.h"

// One competition of the list: its picture, title and entry, its first prize, when it starts and how many win, and
// the button to apply.
class DDZCompeteCell : public engine::TableViewCell, public EventWrapper {
 public:
  static DDZCompeteCell* create() { return make<DDZCompeteCell>(); }
  void setData(const QVCMPEINFO& info);
  const QVCMPEINFO& getData() const { return info_; }
  void setViewGray(bool gray);

  // The texts of its boxes, for tests.
  static std::string entryText(const QVCMPEINFO& info);
  static std::string firstPrizeText(const QVCMPEINFO& info);
  static std::string prizePlacesText(const QVCMPEINFO& info);

 private:
  void drawCompeteItem();
  void onMenuCall();

  QVCMPEINFO info_;
};

// The Dou Di Zhu competitions on the hall's second tab.
class DDZCompeteLayer : public Layer,
                        public engine::TableViewDelegate,
                        public engine::TableViewDataSource,
                        public EventWrapper {
 public:
  static DDZCompeteLayer* create() { return build<DDZCompeteLayer>(); }
  bool init();
  void onEnter() override;
  void onExit() override;
  void updateInfo();

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(infos_.size()); }
  Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void prepareWaitingScreen();

  std::vector<QVCMPEINFO> infos_;
  RefPtr<engine::TableView> table_;
  // The pictures of the waiting screen that an application opens, and whether its picture of the window and its glyphs
  // are still to be made.
  std::vector<RefPtr<engine::Texture>> waitingScreen_;
  bool stillLeft_ = true;
  bool glyphsLeft_ = true;
};
