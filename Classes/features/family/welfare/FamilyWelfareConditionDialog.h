#pragma once

#include <string>

#include "records/Family.h"
#include "ui/dialogs/BaseEditDialog.h"

// "设置领取条件": the owner types the weekly contribution that a member needs to claim the welfare.
class FamilyWelfareConditionDialog : public BaseEditDialog {
 public:
  static FamilyWelfareConditionDialog* create() { return build<FamilyWelfareConditionDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  virtual void initContent();
  void updateEditBoxInput(int tag, const std::string& text) override;

 private:
  static constexpr int ConditionTag = 13;

  void onMenuSubmit();

  std::string condition_;
  QVFAMILYWELFARE welfare_;
};

// "提示": confirms the new condition and sends it.
class FamilyWelfareConditionAgainDialog : public BaseDialog, public EventWrapper {
 public:
  explicit FamilyWelfareConditionAgainDialog(int value) : value_(value) {}
  static FamilyWelfareConditionAgainDialog* create(int value) {
    return build<FamilyWelfareConditionAgainDialog>(value);
  }

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();

 private:
  void onCondition();

  int value_;
};
