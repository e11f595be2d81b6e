#pragma once

#include <string>

#include "ui/dialogs/BaseEditDialog.h"

// A user name of letters and digits for an account that was made from a number. After it is set the player may log
// in with either.
class ModifyUserNameDialog : public BaseEditDialog {
 public:
  static ModifyUserNameDialog* create() { return build<ModifyUserNameDialog>(); }

 private:
  void initView() override;
  void onMenuModify();
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void updateEditBoxInput(int tag, const std::string& text) override { name_ = text; }

  std::string name_;
};

// Asks before the name is sent, since it cannot be changed again.
class ModifyUserNameConfirmDialog : public BaseDialog, public EventWrapper {
 public:
  enum Type { Submit = 0, BackToEditing = 1 };

  explicit ModifyUserNameConfirmDialog(std::string name) : name_(std::move(name)) {}
  static ModifyUserNameConfirmDialog* create(const std::string& name) {
    return build<ModifyUserNameConfirmDialog>(name);
  }

  void onEnter() override;
  void onExit() override;

 private:
  void initView() override;
  void onMenuCall(Type type);

  std::string name_;
};
