#pragma once

#include "features/account/realname/RealNameBaseDialog.h"
#include "records/EventInfo.h"
#include "records/User.h"

// The identity verification of an account that exists, or its verified state. Opened by a request that needs a
// verified identity, it holds that request and sends it again when the player closes it, so that the request goes on.
class RealNameDialog : public RealNameBaseDialog {
 public:
  explicit RealNameDialog(QVEVENTINFO pending) : pending_(std::move(pending)) {}
  static RealNameDialog* create(const QVEVENTINFO& pending) { return build<RealNameDialog>(pending); }
  static RealNameDialog* create() { return create({}); }

  void onEnter() override;
  void onExit() override;

 private:
  void initView() override;
  void initContent();
  void initSuccess();
  void onMenuSubmit();
  void onRealNameAuthFinish(int kind);
  void onClose(MenuItem* sender) override;

  QVEVENTINFO pending_;
  QVREALNAME record_;
  bool keyed_ = false;
};
