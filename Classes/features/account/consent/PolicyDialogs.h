#pragma once

#include "ui/dialogs/BaseDialog.h"

// The consent to the user agreement and the privacy guide. No login route works before it is given. Neither dialog
// goes away by a tap outside or by the back key.
//
// The first-start dialog: agreeing asks for the runtime permissions and leads on to the automatic login; refusing
// leaves the player on the login panel, whose agreement box asks again.
class PolicyDialog : public BaseDialog, public EventWrapper {
 public:
  enum Type { Contract = 0, Privacy = 1, Agree = 2, Refuse = 3 };

  static PolicyDialog* create() { return build<PolicyDialog>(); }

 protected:
  // What the two dialogs' frames differ in.
  struct Frame {
    Size size;
    const char* title;
  };

  void initView() override;
  virtual Frame frame() const { return {{760, 500}, "欢迎来到沐禾够级"}; }
  virtual void initContent();
  void initMenu() override;
  void onTouchBlank() override {}
  void onPressKeyBack() override {}

  void onMenuCall(Type type);
  // The usage report of an agreement, or null.
  virtual const char* agreementReport() const { return "隐私政策同意-点击"; }
};

// The same consent, asked again after the texts were updated. Its cross counts as a refusal.
class PolicyUpdateDialog : public PolicyDialog {
 public:
  static PolicyUpdateDialog* create() { return build<PolicyUpdateDialog>(); }

 protected:
  Frame frame() const override { return {{748, 500}, "重要提示"}; }
  void initContent() override;
  void initMenu() override;
  void onClose(MenuItem* sender) override;
  const char* agreementReport() const override { return nullptr; }
};
