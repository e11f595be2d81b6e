#pragma once

#include "ui/dialogs/BaseDialog.h"

// Tells a kicked player who kicked him, and offers him the membership that lets him kick too.
class BeKickDialog : public BaseDialog, public EventWrapper {
 public:
  static BeKickDialog* create() { return build<BeKickDialog>(); }

 private:
  void initView() override;
  virtual void initContent();
  void initMenu() override;
  void onMenuBuy();
};

// Tells a player that a higher member took his seat in a full room, and offers the year membership.
class CrowdOutDialog : public BaseDialog, public EventWrapper {
 public:
  static CrowdOutDialog* create() { return build<CrowdOutDialog>(); }

 private:
  void initView() override;
  virtual void initContent();
  void initMenu() override;
  void onMenuBlue();
};
