#pragma once

#include <cstdint>
#include <string>

#include "records/User.h"
#include "ui/dialogs/BaseEditDialog.h"

// The owner's four confirmations: hand the family over, remove a member, dissolve it, and let it grow. Each sends its
// request and closes with a toast when the controller reports that code done; a refusal leaves it open.

// "族长转让": a user number, then the member's name to confirm.
class FamilyTransferDialog : public BaseEditDialog {
 public:
  static FamilyTransferDialog* create() { return build<FamilyTransferDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  virtual void initContent();

 private:
  static constexpr int NumberTag = 8;

  void onSubmit();
  void showConfirmation();

  std::string number_;
  RefPtr<Node> content_;
};

// "踢出家族".
class FamilyKickDialog : public BaseDialog, public EventWrapper {
 public:
  explicit FamilyKickDialog(uint64_t memberId);
  static FamilyKickDialog* create(uint64_t memberId) { return build<FamilyKickDialog>(memberId); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  virtual void initContent();

 private:
  QVCOMMONVIPINFO member_;
};

// "解散家族", asked twice.
class FamilyDissolveDialog : public BaseDialog, public EventWrapper {
 public:
  static FamilyDissolveDialog* create() { return build<FamilyDissolveDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  virtual void initContent();

 private:
  void initViewFst();
  void initViewSnd();
  void ask(const char* first, const char* second, const char* yes, const char* no, MenuCallback confirmed);

  RefPtr<Node> content_;
};

// "家族扩容": the next size and its price in coins.
class FamilyScaleUpDialog : public BaseDialog, public EventWrapper {
 public:
  static FamilyScaleUpDialog* create() { return build<FamilyScaleUpDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  virtual void initContent();

 private:
  void onScaleUp();

  int coins_ = 0;
};
