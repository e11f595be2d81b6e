#pragma once

#include "ui/dialogs/BaseDialog.h"

// The card of somebody's private room, once its details have come: its settings, whether it can be joined or only
// watched, and the one button that joins, watches or just closes.
class PrivyJoinDialog : public BaseDialog, public EventWrapper {
 public:
  static PrivyJoinDialog* create() { return build<PrivyJoinDialog>(); }

  enum Action { Join = 0, Watch = 1, CloseOnly = 2 };
  void onMenuCall(int action);
  // The click report of a join: "私人场加入-" with the room's kind, the way in, its number, its room and the inviter.
  static std::string joinReport();

 private:
  void initView() override;
  void onTouchBlank() override { onClose(nullptr); }
  void onClose(MenuItem*) override;
};
