// The hall's answers to the family, the moderators, notices and help, replays and updates.
#include "Engine/core/Log.h"
#include "config/Settings.h"
#include "features/family/FamilyCommonView.h"
#include "features/family/FamilyCreateDialog.h"
#include "features/family/FamilyHelpDialog.h"
#include "features/family/FamilyInviteDialog.h"
#include "features/family/FamilyJoinDialog.h"
#include "features/family/FamilyLayer.h"
#include "features/family/FamilyNoticeDialog.h"
#include "features/family/FamilyQuitDialog.h"
#include "hall/Home.h"
#include "records/FamilyEvent.h"
#include "replay/VideoAbstract.h"
#include "replay/VideoLayer.h"
#include "replay/VideoOtherDialog.h"
#include "replay/VideoPasteDialog.h"
#include "table/online/player/UserInfoLayer.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/dialogs/notices/CheckUpdateDialog.h"
#include "ui/dialogs/notices/ForceLookDialog.h"
#include "ui/dialogs/notices/TipDialog.h"
#include "ui/dialogs/notices/UpdatePromptDialog.h"
#include "ui/dialogs/questions/FrozenDialog.h"
#include "ui/dialogs/questions/GPRSDownloadDialog.h"
#include "ui/dialogs/questions/ManagerPunishConfirmDialog.h"
#include "ui/overlays/ProgressBar.h"

namespace {

// The page goes out as another event for the listener of NTF_SHOW_WEBVIEW, with the address read
// from the settings at each call.
void onShowFAQDialog() {
  EventWrapper::dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", settings::FAQ_LINK()}, {"title", ""}});
}

void showSaveImageResult(bool saved) { toast(saved ? "已保存到相册" : "保存失败，请检查是否开启访问相册的权限"); }

}  // namespace

// The family views ask for a dialog with NTF_FAMILY, which goes to onFamily(); a request that has
// ended comes back as NTF_FAMILY_FINISH and goes to onFamilyFinish(). Both read FamilyOperation
// codes but answer them differently: Create opens the form in the first and the success dialog in
// the second.
void Home::listenToFamily() {
  listen({
      {"NTF_FAMILY_BEGIN", onWaiting},
      {"NTF_FAMILY_FAILED",
       [](Event* event) {
         // A failure may come without a FamilyEvent; the pointer is then null and the text passed
         // on is empty.
         const auto* failure = event->payload<FamilyEvent>();
         finishWithText(failure ? failure->value.asString() : "");
       }},
      {"NTF_FAMILY_FINISH", [this](Event* event) { onFamilyFinish(event); }},
      {"NTF_FAMILY", [this](const FamilyEvent& event) { onFamily(event); }},
      {"NTF_FAMILY_PLAYERINFO",
       [this](const QVDETAILINFO& player) {
         open(UserInfoLayer::create(player, -1, false, UserInfoLayer::FamilyList));
       }},
      {"NTF_SHOW_FAMILY_INSTRCTION_DIALOG", [this] { open(FamilyInstructionDialog::create()); }},
      {"NTF_SHOW_FAMILYINFO", [this] { open(FamilyInfoDialog::create()); }},
  });
}

// What a finished family request opens.
void Home::onFamilyFinish(Event* event) {
  // The waiting ends before the payload is looked at, so a finish that opens nothing takes it down
  // too.
  hideWaiting();
  if (!event->hasPayload()) return;
  switch (static_cast<FamilyOperation>(event->asInt())) {
    case FamilyOperation::Open:
      // Emptying the layer first makes a repeated Open replace the family view; otherwise the new
      // one would be stacked on the old.
      layers_.familyLayer->removeAllChildren();
      layers_.familyLayer->addChild(FamilyLayer::create());
      return;
    case FamilyOperation::Create: return open(FamilyCreateSuccDialog::create());
    default: return;
  }
}

// The family's dialogs, by the code that the family views send.
void Home::onFamily(const FamilyEvent& event) {
  constexpr int Help = 18;
  // The switch runs on plain ints so that Help, a bare number here, can stand beside the enum's
  // values. A code without a case opens nothing.
  switch (static_cast<int>(event.code)) {
    case static_cast<int>(FamilyOperation::Create): return open(FamilyCreateDialog::create());
    case static_cast<int>(FamilyOperation::Invite): return open(FamilyInviteDialog::create());
    case static_cast<int>(FamilyOperation::Join): return open(FamilyJoinDialog::create());
    case static_cast<int>(FamilyOperation::BuyInvitations): return open(FamilyBuyInviteDialog::create());
    case static_cast<int>(FamilyOperation::Quit): return open(FamilyQuitDialog::create());
    case static_cast<int>(FamilyOperation::Notice): return open(FamilyNoticeDialog::create());
    // The one case that reads event.value, which must carry "url" and "title".
    case Help: return open(FamilyHelpDialog::create(event.value["url"].asString(), event.value["title"].asString()));
    default: return;
  }
}

// A handler that takes a record or a plain value gets the payload itself; the one that takes
// Event* has to find out whether there is a payload. CommonDialog is put straight on the tip
// layer, while the other dialogs go through open().
void Home::listenToSocial() {
  listen({
      {"SHOW_MANAGER_PUNISH_CONFIRM_DIALOG",
       [this](const QVMANAGERPUNISHINFO& punishment) { open(ManagerPunishConfirmDialog::create(punishment)); }},
      {"SHOW_FROZEN_DIALOG", [this](uint64_t userId) { open(FrozenDialog::create(userId)); }},
      // The card of a player named in a horn or a rank list, in the middle of the window.
      {"SHOW_PLAYER_INFO",
       [this](const QVDETAILINFO& player) { open(UserInfoLayer::create(player, -1, false, UserInfoLayer::List)); }},
      {"SHOW_FAQ_DIALOG", onShowFAQDialog},
      {"NTF_SAVEIMAGE_RESULT_TIP", showSaveImageResult},
      {"NTF_SHOW_PROMPT", [](const std::string& text) { toast(text); }},
      {"NTF_SHOW_TIP_DIALOG", [this](int id) { createTipDialog(id); }},
      {"NTF_SHOW_COMMON_DIALOG",
       [this](const QVCOMMONDIALOG& dialog) { layers_.tipLayer->addChild(CommonDialog::create(dialog)); }},
      {"SHOW_CHANGEAVATAR_DIALOG", [this](const FORCELOOKTIP& notice) { open(ForceLookDialog::create(notice)); }},
      {"NTF_GET_VIDEO_LIST_END",
       [this] {
         // Both ends of the list request, this one and NTF_GET_VIDEO_LIST_FAILED, take down the
         // waiting; only this one opens the list.
         hideWaiting();
         open(VideoLayer::create());
       }},
      {"NTF_GET_VIDEO_LIST_FAILED", hideWaiting},
      {"SHOW_VIDEO_ABSTRACT", [this](const QVPLAYBACKCONFIG& record) { open(VideoAbstract::create(record)); }},
      // With the number found on the clipboard, or without, for one to be typed.
      {"SHOW_VIDEO_OTHER_DIALOG",
       [this](Event* event) {
         if (!event->hasPayload()) return open(VideoOtherDialog::create());
         open(VideoPasteDialog::create(event->value()["otherid"].asString(), event->value()["check"].asBool()));
       }},
  });
}

void Home::listenToUpdates() {
  listen({
      {"NTF_GPRS_ALERT", [this](const std::string& event) { open(GPRSDownloadDialog::create(event)); }},
      {"SHOW_CHECKUPDATE_DIALOG",
       [this](const Value& update) {
         open(CheckUpdateDialog::create(update["content"].asString(), update["version"].asString(),
                                        update["url"].asString()));
       }},
      {"SHOW_UPDATE_PROMPT", [this] { open(UpdatePromptDialog::create()); }},
      {"SHOW_DOWNLOAD_VALUE", [this](const Value& progress) { onDownloadValue(progress); }},
      {"SHOW_DOWNLOAD_MOVE", [this] { onDownloadMove(); }},
  });
}

void Home::createTipDialog(int id) {
  // Ids count from 1: 0 or a negative one is logged and opens nothing.
  if (id < 1) return engine::log::warning("Home::createTipDialog +++ create failed!");
  open(TipDialog::create(id));
}

// The first progress event builds the bar and later ones only move it, so a download that reports
// three times opens one bar. SHOW_DOWNLOAD_MOVE takes it down again through onDownloadMove().
void Home::onDownloadValue(const Value& progress) {
  if (!downloadBar_) {
    downloadBar_ = ProgressBar::create("bg/bg_download.png", "bg/fg_download.png", 3);
    // A failed create leaves the member null, so the next progress event tries again.
    if (!downloadBar_) return;
    open(downloadBar_);
  }
  downloadBar_->setProgressValue(progress["value"].asFloat());
}

void Home::onDownloadMove() {
  if (downloadBar_) downloadBar_->removeFromParent();
  // Clearing the member is what lets the next download build a new bar; left set,
  // onDownloadValue() would move a bar that is no longer in the window.
  downloadBar_ = nullptr;
}
