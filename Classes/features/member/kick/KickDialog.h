#pragma once

#include <string>

#include "ui/View.h"
#include "util/ModalLayer.h"

// Tells the player why his kick failed and, by the reason, offers a kick card, a month or a year membership. The
// table's pop-up layer opens it on "NTF_SHOW_KICK_DIALOG"; only its buttons close it.
class KickDialog : public util::ModalLayer, public EventWrapper {
 public:
  // What follows the reason: the dialog ids of the kick results.
  enum Offer { Nothing = 0, YearToRise = 1, MonthToKick = 2, Plain = 3, Month = 4, Year = 5, KickCard = 6 };

  explicit KickDialog(int dialogId) : dialogId_(dialogId) {}
  static KickDialog* create(const std::string& reason, int dialogId);

  bool init(const std::string& reason);

 private:
  void onMenuCall();
  void onMenuBlue();

  int dialogId_;
};
