#pragma once

#include <string>

#include "records/User.h"
#include "ui/dialogs/BaseDialog.h"
#include "util/ModalLayer.h"

// The choice between a built-in head picture and an own photo, which only members may upload.
class AvatarTypeDialog : public BaseDialog, public EventWrapper {
 public:
  enum Kind { Custom = 1, BuiltIn = 2 };

 private:
  void initView() override;
  void initMenu() override;
  void onMenuClick(Kind kind);
};

// Shows the chosen photo while it is sent, for at least three seconds and until the server has answered; then passes
// the answer on under the given event. The upload cannot be cancelled.
class UploadImageDialog : public util::ModalLayer, public EventWrapper {
 public:
  static UploadImageDialog* create(const std::string& path, const std::string& url, const std::string& event) {
    auto* dialog = make<UploadImageDialog>();
    return dialog->init(path, url, event) ? dialog : nullptr;
  }
  virtual bool init(const std::string& path, const std::string& url, const std::string& event);

  void onEnter() override;
  void onExit() override;

  static constexpr float LeastSeconds = 3;

 private:
  void onUploaded(const QVIMGUPLOAD& result);
  void onDelay(float);
  void onUploadDone();

  std::string event_;
  QVIMGUPLOAD result_;
  bool answered_ = false;
  bool timePassed_ = false;
};
