#pragma once

#include <string>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Prop.h"
#include "records/ReturnActivity.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// A row of the comeback window's group list.
struct QVRETURNMENUITEM {
  int tasktype = 0;
  std::string title;
  bool selected = false;
  bool tipPoint = false;  // Some task of the group can be claimed.
};

// The drawing of one group row: its title on the face of the shared tabs, white over their frame while it is the
// chosen group, and a dot while it has a claim.
class ReturnActivitySprite : public Sprite, public EventWrapper {
 public:
  explicit ReturnActivitySprite(Size size) : size_(size) {}
  static ReturnActivitySprite* create(Size size) { return build<ReturnActivitySprite>(size); }
  virtual bool init();

  void updataView(int index, const QVRETURNMENUITEM& row);
  void showSelect();
  void hideSelect();

 private:
  int index_ = -65535;
  QVRETURNMENUITEM row_;
  Size size_;
  RefPtr<Node> normal_;
  RefPtr<Node> current_;
  RefPtr<NineSlice> selected_;
  RefPtr<Sprite> dot_;
};

class ReturnActivityCell : public engine::TableViewCell {
 public:
  static ReturnActivityCell* create(Size size);
  virtual bool init(Size size);

  void updateCellView(int index, const QVRETURNMENUITEM& row);
  const QVRETURNMENUITEM& getActivityInfo() const { return row_; }
  int getActivityId() const { return index_; }

 private:
  RefPtr<ReturnActivitySprite> sprite_;
  QVRETURNMENUITEM row_;
  int index_ = -65535;
};

// The comeback activity's window: the groups on the left, the chosen group's pane on the right. A claim keeps the
// same group open; a task row that leaves for its link closes the window.
class ReturnActivityLayer : public util::ModalLayer,
                            public engine::TableViewDelegate,
                            public EventWrapper,
                            public engine::TableViewDataSource {
 public:
  static constexpr Size RowSize{200, 82};

  static ReturnActivityLayer* create() { return build<ReturnActivityLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rows_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return RowSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // "2021年2月3日" of "2021-02-03 10:00:00".
  static std::string getTimeDesc(const std::string& text);
  static bool isShowTipPoint(const QVRETURNITEM& group);
  // The rows of the groups, the one at `selectedIndex` marked, or the first when there are fewer.
  static std::vector<QVRETURNMENUITEM> rowsOf(const std::vector<QVRETURNITEM>& groups, int& selectedIndex);

  const std::vector<QVRETURNMENUITEM>& rows() const { return rows_; }
  int selectedTaskType() const { return current_.tasktype; }

 private:
  void initView();
  void initData();
  void initTable();
  void updateView();
  void updateData(const std::vector<QVPROPNUM>& rewards);
  void updateSelectData(const QVRETURNMENUITEM& row);
  void enterSceneAnimation();
  void onMenuClose(MenuItem* sender);
  void onCloseLayer();

  RefPtr<Node> background_;
  RefPtr<Node> paneHolder_;
  RefPtr<engine::TableView> table_;
  std::vector<QVRETURNITEM> groups_;
  std::vector<QVRETURNMENUITEM> rows_;
  int selectedIndex_ = 0;
  QVRETURNMENUITEM current_;
};

// The hall's button of the comeback activity, with a dot while something can be claimed.
class Returnbutton : public Node, public EventWrapper {
 public:
  static Returnbutton* create() { return build<Returnbutton>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void onClick(MenuItem* sender);
  void onUpdateTip();

  RefPtr<Sprite> dot_;
};
