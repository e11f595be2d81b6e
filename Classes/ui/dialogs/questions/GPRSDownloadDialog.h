#pragma once

#include "ui/dialogs/BaseDialog.h"

// Asks before downloading over mobile data, and sends the given event to go on.
class GPRSDownloadDialog : public BaseDialog, public EventWrapper {
 public:
  explicit GPRSDownloadDialog(const std::string& eventName) : eventName_(eventName) {}
  static GPRSDownloadDialog* create(const std::string& eventName) { return build<GPRSDownloadDialog>(eventName); }

 private:
  void initView() override;
  void onMenuCall();

  std::string eventName_;
};
