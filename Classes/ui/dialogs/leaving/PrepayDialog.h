#pragma once

#include "ui/dialogs/FramedDialog.h"

// Offers to leave a hand early against a deposit of silver tickets, or says that there are too few.
class PrepayDialog : public FramedDialog {
 public:
  enum Type { PrepayAndLeave = 0, NotEnoughTickets = 1 };

  PrepayDialog(Type type, int amount) : type_(type), amount_(amount) {}
  static PrepayDialog* create(Type type, int amount) { return build<PrepayDialog>(type, amount); }

 private:
  void initView() override;
  void initOffer(const std::string& owned);
  void initShortage(const std::string& owned);
  void enterSceneAnimation() override { fadeInBox(); }

  Type type_;
  int amount_;
};
