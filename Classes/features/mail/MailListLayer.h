#pragma once

#include <memory>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Mail.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/TabBanner.h"

// The mailbox: two tabs above the list, unread and read mail, the mails of the chosen tab, and one
// action a tab: take every attachment, or clear what was read. A row opens the mail's detail, which closes the list;
// the detail brings a fresh one back when it closes.
class MailListLayer : public BaseDialog,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public EventWrapper {
 public:
  enum Tab { UnreadTab = 0, ReadTab = 1 };

  static MailListLayer* create() { return build<MailListLayer>(); }

  // The unread tab, unless only read mail is there.
  static Tab firstTab(const std::vector<QVMAIL>& mails);
  Tab currentTab() const { return tab_; }

  void onEnter() override;
  void onExit() override;

  int numberOfCellsInTableView(engine::TableView* table) override { return static_cast<int>(shown_.size()); }
  Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 protected:
  void initView() override;
  void onTouchBlank() override {}
  void onClose(MenuItem* sender) override;

 private:
  void setMenuItem();
  void initContent();
  void onTouchTab(MenuItem* sender, Tab tab);
  void updateDisplayed();
  void updateBadge();
  void onMailUpdate();

  std::vector<QVMAIL> mails_;
  std::vector<QVMAIL> shown_;
  Tab tab_ = UnreadTab;
  RefPtr<Node> content_;
  std::unique_ptr<TabStrip> tabs_;
  RefPtr<Sprite> readBadge_;
};
