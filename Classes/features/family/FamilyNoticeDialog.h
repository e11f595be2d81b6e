#pragma once

#include "ui/dialogs/BaseEditDialog.h"

// Edits the family's notice in a box of several lines; it closes when the new notice is kept.
class FamilyNoticeDialog : public BaseEditDialog {
 public:
  static constexpr int NoticeTag = 7;

  static FamilyNoticeDialog* create() { return build<FamilyNoticeDialog>(); }
  void onEnter() override;

 protected:
  void initView() override;
  void updateEditBoxInput(int, const std::string& text) override { notice_ = text; }

 private:
  void onMenuModify();

  std::string notice_;
};
