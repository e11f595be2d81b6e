#pragma once

#include "Engine/widget/TableView.h"
#include "models/rewards/ActivityModel.h"
#include "ui/View.h"

// The drawing of one entry of the activity centre's list: a light tab, or a gold one while chosen, and a red dot
// while the entry is neither chosen nor read.
class ActivitySprite : public Sprite, public EventWrapper {
 public:
  explicit ActivitySprite(Size size) : size_(size) {}
  static ActivitySprite* create(Size size);
  virtual bool init();

  void onEnter() override;
  void onExit() override;

  void updataView(int index, const QVACTIVITYVIEW& entry);
  void showSelect();
  void hideSelect();

 private:
  void initView();

  int index_ = -65535;
  QVACTIVITYVIEW entry_;
  Size size_;
  RefPtr<NineSlice> unselected_;
  RefPtr<NineSlice> selected_;
  RefPtr<Sprite> dot_;
};

// A row of the list; `getActivityId` is the row's index, not the entry's id.
class ActivityViewCell : public engine::TableViewCell {
 public:
  static ActivityViewCell* create(Size size);
  virtual bool init(Size size);

  void updateCellView(int index, const QVACTIVITYVIEW& entry);
  int getActivityId() const { return index_; }
  const QVACTIVITYVIEW& entry() const { return entry_; }

 private:
  RefPtr<ActivitySprite> sprite_;
  QVACTIVITYVIEW entry_;
  int index_ = -65535;
};
