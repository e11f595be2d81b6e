#pragma once

#include "ui/dialogs/BaseDialog.h"

// The rules of the private table that the player is at: whose room it is, its play type, tribute, hands and base score,
// the chosen rules or the duel's, and whether spectators may come in. Opened by the table's "玩法" and "详情>>".
class PrivyInstruction : public BaseDialog, public EventWrapper {
 public:
  static PrivyInstruction* create() { return build<PrivyInstruction>(); }

  // The line about spectators, by the room's state.
  static std::string watchText(bool handRunning, bool full, int spectators);

 protected:
  void initView() override;

 private:
  // The chosen rules in rows, from a left margin that it returns.
  float addOptions();
};
