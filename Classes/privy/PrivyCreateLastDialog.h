#pragma once

#include "records/Privy.h"
#include "ui/dialogs/BaseDialog.h"

// The settings of the last private table that the player created on this device, and one tap to create it again.
class PrivyCreateLastDialog : public BaseDialog, public EventWrapper {
 public:
  static PrivyCreateLastDialog* create() { return build<PrivyCreateLastDialog>(); }

  enum Kind { Cards = 0, Beans = 1 };
  void onMenuCall(int kind);

 private:
  void initView() override;
  void onTouchBlank() override { onClose(nullptr); }
  void onClose(MenuItem*) override;

  QVPRIVYGAME last_;
};

// The fixed terms of a duel table, which the server sets, and the button that creates one.
class DuelCreateDialog : public BaseDialog, public EventWrapper {
 public:
  static DuelCreateDialog* create() { return build<DuelCreateDialog>(); }
  static constexpr int CreateDuel = 1;

 private:
  void initView() override;
};
