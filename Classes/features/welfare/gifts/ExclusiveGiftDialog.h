#pragma once

#include <string>

#include "records/Gift.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The daily gift pack of the official version: what it holds, and the one button that claims it.
class ExclusiveGiftDialog : public util::ModalLayer, public EventWrapper {
 public:
  static ExclusiveGiftDialog* create(const std::string& text, const std::string& event);
  virtual bool init(const std::string& text, const std::string& event);

  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;
  void onEnter() override;
  void onExit() override;

  // Where entry i of n stands on the panel.
  static float entryX(int i, int n) { return 30 + 730.0F * static_cast<float>(i + 1) / static_cast<float>(n + 1); }

 private:
  void updateMenu(const std::string& text, const std::string& event);
  void onMenuClick();
  void onMenuClose();

  QVPEXCLUSIVEGIFTCONFIG config_;
  RefPtr<Node> panel_;
  RefPtr<Node> buttons_;
  std::string event_;
};
