#pragma once

#include <string>
#include <vector>

#include "records/Stored.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The pass accounts that logged in on this device, for logging in again with one tap, for deleting one with a swipe,
// or for turning to another account.
class SwitchAccountDialog : public util::ModalLayer, public EventWrapper {
 public:
  static SwitchAccountDialog* create() { return build<SwitchAccountDialog>(); }
  bool init();

  // A toast over the dialog; an empty text shows nothing.
  void showTip(const std::string& text);

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void initScrollView();
  void initTipInfo();
  MenuItem* createOtherMenuItem();
  float hintY() const;

  void onMenuCall();
  void onMenuClose();
  void onRemoveCell();
  void onRemoveSelf() { removeFromParent(); }

  RefPtr<Node> content_;
  std::vector<QVACCOUNTINFO> accounts_;
  RefPtr<Label> hint_;
};
