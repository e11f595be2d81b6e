#pragma once

#include <string>

#include "ui/dialogs/BaseEditDialog.h"

// "查看牌局": asks for another player's replay by the number that he typed.
class VideoOtherDialog : public BaseEditDialog {
 public:
  static VideoOtherDialog* create() { return build<VideoOtherDialog>(); }

 protected:
  void initView() override;
  void initMenu() override;
  virtual void initContent();
  void updateEditBoxInput(int tag, const std::string& text) override;
  void onEnter() override;
  void onExit() override;
  // Unlike other dialogs for typing, this one closes like any dialog: a typed number is quickly typed again.
  void onTouchBlank() override { onClose(nullptr); }
  void onPressKeyBack() override { onClose(nullptr); }

 private:
  static constexpr int NumberTag = 11;

  std::string input_;
  Label* answer_ = nullptr;
};
