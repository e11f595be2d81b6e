#pragma once

#include "records/Shop.h"
#include "ui/dialogs/BaseDialog.h"

// Asks before an offline prop that the player holds is spent in the middle of a hand: today the card counter.
class OfflinePropUseDialog : public BaseDialog, public EventWrapper {
 public:
  explicit OfflinePropUseDialog(TIPDIALOGCONTENT content) : content_(std::move(content)), propId_(content_.propid) {}
  static OfflinePropUseDialog* create(const TIPDIALOGCONTENT& content) { return build<OfflinePropUseDialog>(content); }

 private:
  void initView() override;
  void initContent();
  void onUse();

  TIPDIALOGCONTENT content_;
  int propId_;
};
