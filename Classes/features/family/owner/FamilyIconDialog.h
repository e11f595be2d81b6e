#pragma once

#include <string>

#include "ui/dialogs/BaseEditDialog.h"

class FamilyIcon;

// "家族改名": the owner types the family's new name and badge and sees the badge as it will look. The first rename is
// free; the server names the price of the later ones.
class FamilyIconDialog : public BaseEditDialog {
 public:
  static FamilyIconDialog* create() { return build<FamilyIconDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  virtual void initContent();
  void updateEditBoxInput(int tag, const std::string& text) override;

 private:
  static constexpr int NameTag = 7;
  static constexpr int BadgeTag = 9;

  void updateIcon();
  // Toasts the first problem.
  bool isValidModify();
  void onMenuModify();

  std::string name_;
  std::string badge_;
  RefPtr<FamilyIcon> preview_;
};

// Asks once more, with the old and the new badge and name side by side and the price, before the rename is sent.
class FamilyConfirmDialog : public BaseDialog, public EventWrapper {
 public:
  FamilyConfirmDialog(std::string name, std::string badge) : name_(std::move(name)), badge_(std::move(badge)) {}
  static FamilyConfirmDialog* create(const std::string& name, const std::string& badge);

 protected:
  void initView() override;
  void initMenu() override;
  // It appears at once.
  void enterSceneAnimation() override {}

 private:
  void onClickModify();

  std::string name_;
  std::string badge_;
};
