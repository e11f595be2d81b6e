#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/widget/TableView.h"
#include "models/rewards/ActivityModel.h"
#include "ui/View.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

class ActivitySprite;

// The activity and notice centre: the entries of a tab on the left, the picture of the chosen one on the right, which
// follows the entry's link when tapped. Opened entries are remembered as read; red dots mark what is not.
class ActivityLayer : public util::ModalLayer,
                      public engine::TableViewDelegate,
                      public EventWrapper,
                      public engine::TableViewDataSource {
 public:
  static constexpr Size CellSize{206, 72};

  static ActivityLayer* create() { return build<ActivityLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  Size cellSizeForTable(engine::TableView* table) override { return CellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  int numberOfCellsInTableView(engine::TableView* table) override { return static_cast<int>(entries_.size()); }

  // The tab shown and the entry chosen.
  int shownKind() const { return kind_; }
  const QVACTIVITYVIEW& selected() const { return selected_; }

 private:
  void initView();
  void initMenu();
  void initTable();
  void initData();
  void displayMenuItem(int kind, int id);
  void displayData(int kind, int id);
  void updateTabDots();
  void updateView();
  float measureHeight() const;
  void showViewScroll(float height);
  void onSelect();
  void onCloseLayer();
  bool isOnPicture(const Touch& touch) const;

  std::vector<QVACTIVITYVIEW> entries_;
  int selectedIndex_ = 0;
  QVACTIVITYVIEW selected_;
  int kind_ = ActivityModel::Activity;

  RefPtr<Node> background_;
  std::unique_ptr<TabStrip> tabs_;
  std::array<RefPtr<Sprite>, 2> dots_;
  RefPtr<Node> content_;
  RefPtr<Node> empty_;
  RefPtr<Label> emptyLabel_;
  RefPtr<Node> pictureArea_;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<engine::TableView> table_;
  RefPtr<Sprite> picture_;
  float pictureHeight_ = 0;
  bool armed_ = false;
};
