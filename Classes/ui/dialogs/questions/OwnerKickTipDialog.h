#pragma once

#include "records/TableEvents.h"
#include "ui/dialogs/BaseDialog.h"

// Offers the owner of a private table to kick with kick cards, after an ordinary kick has failed.
class OwnerKickTipDialog : public BaseDialog, public EventWrapper {
 public:
  explicit OwnerKickTipDialog(const QVOENERKICK& kick) : kick_(kick) {}
  static OwnerKickTipDialog* create(const QVOENERKICK& kick) { return build<OwnerKickTipDialog>(kick); }

 private:
  void initView() override;
  void initContent();
  void onKick();
  void onClose(MenuItem* sender) override;

  QVOENERKICK kick_;
};
