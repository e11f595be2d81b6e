#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/BaseDialog.h"

// The short word on a duel table's final result: won, lost or drawn, the money, a comment, and the ways on: show it
// off, open the settlement sheet, or play again. It shows two seconds after it is made.
class ResultDigestLayer : public BaseDialog, public EventWrapper {
 public:
  enum Result : int { Win = 0, Lose = 1, Draw = 2 };

  static ResultDigestLayer* create() { return build<ResultDigestLayer>(); }
  bool init();

  void onExit() override;

 protected:
  using BaseDialog::initBg;
  using BaseDialog::initMenu;
  void initView() override;
  virtual void initBg();
  virtual void initMenu(int result);
  virtual void initContent(int result, const std::string& money);
  void onClose(MenuItem* sender) override;

 private:
  int64_t money_ = 0;
};
