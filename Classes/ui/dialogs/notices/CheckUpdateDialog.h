#pragma once

#include "ui/dialogs/FramedDialog.h"

// Announces a new version with its release notes. The whole application stands still while it shows.
class CheckUpdateDialog : public FramedDialog {
 public:
  CheckUpdateDialog(std::string notes, std::string version, std::string url)
      : notes_(std::move(notes)), version_(std::move(version)), url_(std::move(url)) {}
  static CheckUpdateDialog* create(const std::string& content, const std::string& version, const std::string& url) {
    return build<CheckUpdateDialog>(content, version, url);
  }

 private:
  void initView() override;
  void initLeft();
  void initRight();
  void onEnter() override;
  void onExit() override;
  void onMenuCall();

  std::string notes_;
  std::string version_;
  std::string url_;
};
