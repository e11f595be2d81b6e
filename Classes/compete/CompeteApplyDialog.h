#pragma once

#include <string>

#include "records/Compete.h"
#include "ui/dialogs/BaseDialog.h"

// The frame of the competition's dialogs: the hall's shared frame, its title close over the dialog's own light panels
// (those that have none keep the title's line), and the cross at its corner.
class CompeteBaseDialog : public BaseDialog, public EventWrapper {
 public:
  bool init();

 protected:
  virtual void initParams();
  void initView() override;
  void initContainer() override;
  virtual void initBackground();
  using BaseDialog::initTitle;
  virtual void initTitle();
  virtual void initCustom() {}

  std::string title_;
  float offsetY_ = 0;
};

// One competition before the player applies: its prizes for the first three places, when it starts, what it costs,
// and a button for each way in.
class CompeteApplyDialog : public CompeteBaseDialog {
 public:
  explicit CompeteApplyDialog(const QVCMPEINFO& info) : info_(info) {}
  static CompeteApplyDialog* create(const QVCMPEINFO& info) { return build<CompeteApplyDialog>(info); }

  enum Type { Details = 0, Paid = 1, Free = 2, FreeAfterShare = 3 };

  void onEnter() override;
  void onExit() override;

 private:
  void initParams() override;
  void initBackground() override;
  void initCustom() override;
  void initMenu() override;
  Node* createReward(int place);
  Node* entryTerms();
  void onMenuClick(int type);
  void onShareWebSucess(Event* event);
  void apply();

  QVCMPEINFO info_;
  RefPtr<Node> content_;
};

// Asks whether the player really leaves the waiting room.
class CompeteQuitDialog : public CompeteBaseDialog {
 public:
  static CompeteQuitDialog* create() { return build<CompeteQuitDialog>(); }

 private:
  void initParams() override;
  void initTitle() override;
  void initCustom() override;
  void initMenu() override;
  void onMenuClick(int type);
};
