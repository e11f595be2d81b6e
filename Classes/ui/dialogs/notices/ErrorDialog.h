#pragma once

#include "ui/dialogs/FramedDialog.h"

// A message with one button, which may send an event. Nothing else closes it.
class ErrorDialog : public FramedDialog {
 public:
  explicit ErrorDialog(const std::string& text) : text_(text) {}
  static ErrorDialog* create(const std::string& text) { return build<ErrorDialog>(text); }
  static ErrorDialog* create(int code) { return create(unknownError(code)); }

  void setClose(bool dispatchOnConfirm, const std::string& eventName) {
    eventName_ = dispatchOnConfirm ? eventName : "";
  }

 protected:
  static std::string unknownError(int code) { return str_format("  发生未知错误：%d", code); }

  void initView() override;
  void onMenuCall();

  std::string text_;

 private:
  std::string eventName_;
};
