#pragma once

#include "ui/dialogs/BaseDialog.h"

// Offers to fetch an attached game's new content, or to play what is installed.
class AttachedGameUpdateDialog : public BaseDialog, public EventWrapper {
 public:
  enum MenuType { Later = 0, Update = 1 };

  explicit AttachedGameUpdateDialog(int gameId) : gameId_(gameId) {}
  static AttachedGameUpdateDialog* create(int gameId) { return build<AttachedGameUpdateDialog>(gameId); }

 private:
  void initView() override;
  void onTouchBlank() override {}
  void onMenu(MenuType type);

  int gameId_ = -1;
};
