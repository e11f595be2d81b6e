#pragma once

#include "ui/dialogs/BaseDialog.h"

// Asks a member before he leaves his family, which takes his contribution and copper with it.
class FamilyQuitDialog : public BaseDialog, public EventWrapper {
 public:
  static FamilyQuitDialog* create() { return build<FamilyQuitDialog>(); }
  void onEnter() override;

 protected:
  void initView() override;

 private:
  void initContent();
};

// Another family's name, badge, level and members, as its recruiting message tells them.
class FamilyInfoDialog : public BaseDialog {
 public:
  static FamilyInfoDialog* create() { return build<FamilyInfoDialog>(); }

 protected:
  void initView() override;
  void initMenu() override;

 private:
  void initContent();
};
