#pragma once

#include "records/Unset.h"
#include "ui/dialogs/FramedDialog.h"

// Asks before quitting the application, and makes one offer to stay that suits the player's situation.
class ExitConfirmDialog : public FramedDialog {
 public:
  static ExitConfirmDialog* create() { return build<ExitConfirmDialog>(); }

 private:
  struct Offer {
    std::string title;  // Empty for no offer.
    std::string icon;
    std::string text;
    std::string button = "为爱停留";
    void (*accept)() = nullptr;
    int rewardPropId = Unset;
    int countdown = Unset;  // Seconds until Dozez can be lit.
  };

  static Offer chooseOffer();
  void initView() override;
  void initOffer();
  void showCountdown();
  void enterSceneAnimation() override { BaseDialog::enterSceneAnimation(); }

  Offer offer_ = chooseOffer();
  RefPtr<Label> offerLabel_;
};
