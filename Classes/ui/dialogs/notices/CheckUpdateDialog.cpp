/*
 * Shows the release notes on the left, and the running and the new version with an update button
 * on the right. Notes too long for their area go into a scroll view. Entering pauses the stage and
 * leaving resumes it, so the two must stay paired.
 */
#include "ui/dialogs/notices/CheckUpdateDialog.h"

#include "Engine/widget/ScrollView.h"
#include "config/BuildConstants.h"
#include "util/platform/AppUpdate.h"

using enum LabelButtonStyle;

void CheckUpdateDialog::initView() {
  initFrame({750, 510});
  initHeading({.text = "版本更新", .y = 193, .line = false});
  Node* panel = add(box, nineSlice("bg/bg_185449.png", {730, 370})).anchor(anchors::Top).at(0, 150);
  add(panel, nineSlice("bg/bg_00887d.png", {726, 8})).anchor(anchors::Bottom).atFraction(anchors::Top);
  add(panel, nineSlice("bg/bg_00887d.png", {726, 8})).anchor(anchors::Top).atFraction(anchors::Bottom);
  add(box, nineSlice("bg/bg_div_line.png", {4, 340})).anchor(anchors::Top).at(45, 140);
  initLeft();
  initRight();
  initMenu();
  initKey();
}

void CheckUpdateDialog::initLeft() {
  constexpr Size NotesArea{370, 305};
  add(box, label(str_format("亲爱的玩家，%s版本上线", version_.c_str()), 28))
      .anchor(anchors::Left)
      .at(-350, 125)
      .color({0, 255, 216});

  // Anchored at the bottom left for the scroll view, whose content is made exactly as high as the
  // text; the short case below sets its own anchor.
  Label* notes = place(label(notes_, 26)).wrap(360).anchor(anchors::BottomLeft).color({20, 188, 155});
  if (notes->height() <= NotesArea.height) {
    add(box, notes).anchor(anchors::TopLeft).at(-350, 100);
    return;
  }
  auto* list = make<engine::ScrollView>(NotesArea);
  list->setContentSize({NotesArea.width, notes->height()});
  add(list, notes);
  // The area's top is at -205 + 305 = 100, the same height at which short notes begin.
  add(box, list).at(-350, -205)->scrollToStart();
}

void CheckUpdateDialog::initRight() {
  add(box, label(str_format("当前版本：%s", CLIENT_VERSION), 28))
      .anchor(anchors::Left)
      .at(70, 125)
      .color(palette::Figure);
  add(box, label(str_format("最新版本：%s", version_.c_str()), 28))
      .anchor(anchors::Left)
      .at(70, 75)
      .color(palette::Figure);
  // The scale makes the 250 wide button appear 200 wide.
  addButton(
      "更新", Green, {190, -25}, [this] { onMenuCall(); }, 250)
      ->setScale(0.8f);
}

// Starts the download but does not remove the dialog.
void CheckUpdateDialog::onMenuCall() {
  playClick();
  AppUpdate::getInstance()->doDownloadUpdate(url_, "沐禾够级", "正在下载新版本", "沐禾够级更新", false);
}

void CheckUpdateDialog::onEnter() {
  FramedDialog::onEnter();
  engine::stage().pause();
}

// Undoes the pause of onEnter(); without it the stage would stay paused after the dialog has gone.
void CheckUpdateDialog::onExit() {
  engine::stage().resume();
  FramedDialog::onExit();
}
