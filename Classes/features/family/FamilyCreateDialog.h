#pragma once

#include "records/Family.h"
#include "ui/dialogs/BaseEditDialog.h"

class FamilyIcon;

// Founding a family: its name and badge, the badge drawn as it is typed, and the price button. The checks and the
// coins come first; the dialog closes when the family is founded, and the hall then congratulates.
class FamilyCreateDialog : public BaseEditDialog {
 public:
  enum Tag { NameTag = 7, BadgeTag = 9 };

  static FamilyCreateDialog* create() { return build<FamilyCreateDialog>(); }
  void onEnter() override;

  // Each toasts the first problem; true when the text may be sent.
  static bool validateName(const std::string& name);
  static bool validateShort(const std::string& badge);

  const QVFAMILYINFO& family() const { return family_; }
  const FamilyIcon* preview() const { return preview_.get(); }

 protected:
  void initView() override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  void finishEditBoxInput(int tag, const std::string& text) override;

 private:
  void initContent();
  void updateIcon(const std::string& text);
  void updateMemberNum(int count);
  void onMenuCreate();

  QVFAMILYINFO family_;
  QVFAMILYCONFIG config_;
  RefPtr<FamilyIcon> preview_;
  RefPtr<Node> price_;
};

// The congratulations on a new family, with the free invitation letters and the way on to inviting.
class FamilyCreateSuccDialog : public BaseDialog, public EventWrapper {
 public:
  static FamilyCreateSuccDialog* create() { return build<FamilyCreateSuccDialog>(); }

 protected:
  void initView() override;
};
