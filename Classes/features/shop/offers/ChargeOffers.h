#pragma once

#include "ui/dialogs/BaseDialog.h"

// The two offers of the 5万豆 pack with a bonus of beans: the first purchase's 20000 (granted by the server), and
// the bonus that a player who has just gone broke may get for a purchase soon after. Both lead to the invitations too.
class ChargeOffer : public BaseDialog, public EventWrapper {
 public:
  explicit ChargeOffer(std::string title) : title_(std::move(title)) {}

 protected:
  static constexpr Size PanelSize{750, 510};
  static constexpr float Line = PanelSize.height / 2 + 20;

  void initView() override;
  void onTouchBlank() override {
    playClick();
    removeFromParent();
  }
  virtual void initBody() = 0;
  // Reported before each action; empty for none.
  virtual std::string reportOfBuy() const { return ""; }
  virtual std::string reportOfShare() const { return ""; }

  // "5.00元 = 5万豆", then a present and the bonus; the price line alone, centred, without a bonus.
  void addPriceLine(int bonus);
  void addActions(const std::string& buy, LabelButtonStyle style);
  void onMenuCall(int tag);

  std::string title_;
};

class FirstChargeDialog : public ChargeOffer {
 public:
  static constexpr const char* DefaultTitle = "首充即赠";
  static constexpr const char* ShortageTitle = "豆不够哦";
  static constexpr int Bonus = 20000;

  using ChargeOffer::ChargeOffer;
  static FirstChargeDialog* create(const std::string& title = DefaultTitle) { return build<FirstChargeDialog>(title); }

 private:
  void initBody() override;
  void onClose(MenuItem* sender) override;
  void onPressKeyBack() override;
  std::string reportOfBuy() const override;
  std::string reportOfShare() const override { return "大厅-首充-分享红包-点击"; }
};

class BrokenChargeDialog : public ChargeOffer {
 public:
  using ChargeOffer::ChargeOffer;
  static BrokenChargeDialog* create(const std::string& title = "破产福利") { return build<BrokenChargeDialog>(title); }

 private:
  void initBody() override;
};
