#pragma once

#include "records/Prop.h"
#include "records/TableEvents.h"
#include "ui/dialogs/FramedDialog.h"

// Shows the relief that a broke player has just been given, and how to get more: as a member, or by sharing.
class BrokeDialog : public FramedDialog {
 public:
  explicit BrokeDialog(const FREECHARGEINFO& relief) : relief_(relief) {}
  static BrokeDialog* create(const FREECHARGEINFO& relief) { return build<BrokeDialog>(relief); }

 private:
  void initView() override;
  void initPlate();
  void initButtons(Size background);
  void showShareLine(const std::string& extra);
  void onEnter() override;
  void onExit() override;
  void onUpdateInvite(const std::vector<QVPROPCOSTINFO>& rewards);

  FREECHARGEINFO relief_;
  RefPtr<Node> shareLine_;
};
