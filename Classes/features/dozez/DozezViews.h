#pragma once

#include <vector>

#include "Engine/widget/ScrollView.h"
#include "Engine/widget/TableView.h"
#include "records/Dozez.h"
#include "ui/dialogs/BaseDialog.h"
#include "util/ModalLayer.h"

// The fruit board's entry in the welfare panels: opens the board, or brings back one hidden at the table.
class DozezButton : public Node, public EventWrapper {
 public:
  static DozezButton* create() { return build<DozezButton>(); }
  bool init();

 private:
  void onClick();
};

// The prizes of one light or one box. It closes on a touch once they have appeared.
class DozezRewardLayer : public util::ModalLayer, public EventWrapper {
 public:
  DozezRewardLayer(const QVBENKOREWARD& reward, bool reportOnClose) : reward_(reward), reportOnClose_(reportOnClose) {}
  static DozezRewardLayer* create(const QVBENKOREWARD& reward, bool reportOnClose) {
    return build<DozezRewardLayer>(reward, reportOnClose);
  }
  virtual bool init();

  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch&) override { removeLayer(); }
  bool isClosable() const { return closable_; }

 private:
  void initView();
  void showPropInfo();
  Node* createPropInfo(const QVPROPITEMNUM& prize) const;
  void removeLayer();

  QVBENKOREWARD reward_;
  bool reportOnClose_;
  bool closable_ = false;
  RefPtr<Node> root_;
};

class DozezRecordCell : public engine::TableViewCell {
 public:
  static DozezRecordCell* create(const QVBENKORECORD& record);
  virtual bool init(const QVBENKORECORD& record);
  void updateView(const QVBENKORECORD& record);

 private:
  RefPtr<Label> costHead_;
  RefPtr<Label> cost_;
  RefPtr<Label> time_;
  RefPtr<Label> award_;
};

// The player's fruit prizes, as they were when it opened.
class DozezRecordLayer : public BaseDialog,
                         public engine::TableViewDelegate,
                         public engine::TableViewDataSource,
                         public EventWrapper {
 public:
  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(records_.size()); }
  Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 protected:
  void initView() override;
  void onTouchBlank() override {}
  virtual void initContent();

 private:
  std::vector<QVBENKORECORD> records_;
};

// The rules: one picture from the server, scrolled.
class DozezHelpDialog : public BaseDialog {
 public:
  bool onTouchBegan(const Touch& touch) override;

 protected:
  void initView() override;
  virtual void initCustom();

 private:
  float getViewHeight() const;

  float height_ = 0;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Node> holder_;
};
