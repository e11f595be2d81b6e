/*
 * The button starts a manual update check and does not itself remove the dialog, so it can be
 * pressed again.
 */
#include "ui/dialogs/notices/UpdatePromptDialog.h"

#include "util/platform/AppUpdate.h"

using enum LabelButtonStyle;

void UpdatePromptDialog::initView() {
  const auto update = [] {
    playClick();
    AppUpdate::getInstance()->doManualCheckUpdate();
  };
  initFrame({680, 450});
  initHeading({.y = 153});
  add(box, label("你的版本过低，无法进入游戏，请更新！", 30)).at(0, 23);
  addButton("更新", Green, {0, -135}, update, 250);
  initMenu();
  initKey();
}
