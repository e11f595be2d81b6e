#pragma once

#include "ui/dialogs/BaseDialog.h"

// At the online table: the last hand won less because beans were short, the player's own or the others'; offers the
// smallest bean pack, with a bonus when the server grants one.
class LessWinDialog : public BaseDialog, public EventWrapper {
 public:
  enum Shortage { OwnBeans = 2, OthersBeans = 3 };
  static constexpr int WithFirstCharge = 1;

  struct Offer {
    int bonus = 0;  // Beans on top of the purchase; 0 or less for no offer.
    int lessWon = 0;
    int type = 0;
    std::string until;  // Empty when the offer has no deadline.
    int extra = 0;
  };
  explicit LessWinDialog(Offer offer) : offer_(std::move(offer)) {}
  static LessWinDialog* create(int bonus, int lessWon, int type, const std::string& until, int extra) {
    return build<LessWinDialog>(Offer{bonus, lessWon, type, until, extra});
  }

 private:
  void initView() override;
  // Only its buttons and the back key close it.
  void onTouchBlank() override {}

  Offer offer_;
};
