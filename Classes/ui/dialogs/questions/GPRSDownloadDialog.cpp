/*
 * Starts no download itself: going on sends the event named by the caller and then removes the
 * dialog, while cancelling goes through onClose and sends nothing from here.
 */
#include "ui/dialogs/questions/GPRSDownloadDialog.h"

using enum LabelButtonStyle;

void GPRSDownloadDialog::initView() {
  initBox({660, 400}, wideScale());
  initTitle("流量提醒", 50);
  add(container, label("当前使用移动数据流量下载，是否继续？", 30)).wrap(540).centered(10, 20);
  addButtons(
      {{"取消", Blue, [this](MenuItem* sender) { onClose(sender); }}, {"继续下载", Green, [this] { onMenuCall(); }}},
      70, 240, 60);
  initMenu();
  initKey();
}

void GPRSDownloadDialog::onMenuCall() {
  playClick();
  dispatchEvent(eventName_);
  removeFromParent();
}
