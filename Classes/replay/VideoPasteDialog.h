#pragma once

#include <string>

#include "ui/dialogs/BaseDialog.h"

// Offers the replay whose number was found on the clipboard.
class VideoPasteDialog : public BaseDialog, public EventWrapper {
 public:
  static VideoPasteDialog* create(const std::string& number, bool check) {
    return build<VideoPasteDialog>(number, check);
  }
  VideoPasteDialog(std::string number, bool check) : number_(std::move(number)), check_(check) {}

 protected:
  void initView() override;

 private:
  std::string number_;
  bool check_ = false;
};
