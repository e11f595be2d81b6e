#pragma once

#include "Engine/widget/TableView.h"
#include "features/welfare/freebeans/GetMoneyInfo.h"
#include "ui/View.h"

// One way to free beans: its picture, title, description with the reward after it, and its button.
class GetMoneySprite : public Sprite, public EventWrapper {
 public:
  static GetMoneySprite* create(int index, Size size, const GetMoneyInfo& info);
  virtual bool init(int index, Size size, const GetMoneyInfo& info);

  void updataView(int index, const GetMoneyInfo& info);
  void onMenuCall(MenuItem* sender);

 private:
  void updateIcon();
  void updateTaskTitle();
  void updateDesc();
  void updateStatus();

  int index_ = 0;
  GetMoneyInfo info_;
  Size size_;
  RefPtr<Node> icon_;
  RefPtr<Label> title_;
  RefPtr<Label> desc_;
  RefPtr<Label> extra_;
  RefPtr<Node> buttons_;
};

// The table cell of a row.
class GetMoneyViewCell : public engine::TableViewCell {
 public:
  static GetMoneyViewCell* create(int index, Size size, const GetMoneyInfo& info);
  virtual bool init(int index, Size size, const GetMoneyInfo& info);
  void updateCellView(int index, const GetMoneyInfo& info) { row_->updataView(index, info); }

 private:
  RefPtr<GetMoneySprite> row_;
};
