#pragma once

#include <string>

#include "ui/dialogs/BaseDialog.h"

// Asks a trial member to buy a full membership, which lets him collect what the gold pig keeps.
class BecomeMember : public BaseDialog, public EventWrapper {
 public:
  static BecomeMember* create() { return build<BecomeMember>(); }
  // Where a purchase from here starts: in the hall by default, at a table 1.
  void setBuyTag(int position) { buyPosition_ = position; }

 private:
  void initView() override;
  void onClose(MenuItem* sender) override;
  virtual void initContent();
  void onBuy();

  int buyPosition_ = 4;
};

// A gold tip over the screen with a link to the gold pig; a tap anywhere else takes it away.
class TryOutRewardPrompt : public Layer, public EventWrapper {
 public:
  static TryOutRewardPrompt* create(const std::string& text, const std::string& linkText) {
    return build<TryOutRewardPrompt>(text, linkText);
  }
  TryOutRewardPrompt(std::string text, std::string linkText) : text_(std::move(text)), linkText_(std::move(linkText)) {}

  bool init();

 private:
  void onTapped();

  std::string text_;
  std::string linkText_;
  RefPtr<Node> tip_;
};
