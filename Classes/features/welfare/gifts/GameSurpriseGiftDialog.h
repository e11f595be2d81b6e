#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"
#include "ui/dialogs/BaseDialog.h"

// The surprise box of an online table: what it holds, and the button that shares the game to claim it.
class GameSurpriseGiftDialog : public BaseDialog, public EventWrapper {
 public:
  static GameSurpriseGiftDialog* create() { return build<GameSurpriseGiftDialog>(); }

  void onEnter() override;
  void onExit() override;

  // "豆×5000, 银票×2": the rewards with a prop, in order.
  static std::string rewardsText(const std::vector<QVPROPNUM>& rewards);

 protected:
  void initView() override;
  void initMenu() override;
  void onClose(MenuItem* sender) override;

 private:
  void onUpdate();
  void onClaim();

  RefPtr<Label> rewards_;
  RefPtr<MenuItem> claim_;
};
