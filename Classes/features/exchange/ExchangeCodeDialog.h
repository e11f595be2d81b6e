#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"
#include "ui/dialogs/BaseEditDialog.h"

// Redeems an exchange code in two steps: the code is typed and checked, then the props it gives are shown and the
// redemption is confirmed. Only the cross and a redemption close it.
class ExchangeCodeDialog : public BaseEditDialog {
 public:
  static constexpr int CodeBox = 1;
  static constexpr int MaxCodeLength = 30;

  static ExchangeCodeDialog* create() { return build<ExchangeCodeDialog>(); }

  void onEnter() override;
  void onExit() override;

 protected:
  void initView() override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  virtual void initContent();

 private:
  void initInput();
  void initInfo();
  void updateInfo(const std::vector<QVPROPNUM>& props);
  void onMenuNext();
  void onMenuLast();
  void onMenuConfirm();

  RefPtr<Node> input_;
  RefPtr<Node> rewards_;
  std::string code_;
};
