/*
 * Forwards to the shared waiting and connecting overlays, the update dialog and the toast. The
 * overlays are touched only when a scene is running, so their instances are not asked for before.
 */
#include "app/Screens.h"
#include "ui/dialogs/notices/CheckUpdateDialog.h"
#include "ui/overlays/ConnectingLayer.h"
#include "ui/overlays/WaitingLayer.h"

// A program without a scene (a tool, the local server) shows nothing.
namespace screens {

void showWaiting(const std::string& text) {
  if (engine::stage().scene()) WaitingLayer::sharedInstance()->show(text);
}

void showWaiting(const std::string& text, float seconds, engine::Ref* target, std::function<void()> then) {
  // Runs `then` before this returns, so a caller must be ready for it at once. An empty function
  // would throw here.
  if (!engine::stage().scene()) return then();
  WaitingLayer::sharedInstance()->show(seconds, target, std::move(then), true, text);
}

void hideWaiting() {
  // With no scene nothing can have been shown through this file, so there is nothing to hide.
  if (engine::stage().scene()) WaitingLayer::sharedInstance()->hide();
}

void showConnecting(const std::string& text) {
  if (engine::stage().scene()) ConnectingLayer::getInstance()->show(text);
}

void hideConnecting() {
  if (engine::stage().scene()) ConnectingLayer::getInstance()->hide();
}

void showNewVersion(const std::string& notes, const std::string& version, const std::string& url) {
  showOnScene(CheckUpdateDialog::create(notes, version, url));
}

void showToast(const std::string& text, float y, int seconds) { toast(text, y, seconds); }

}  // namespace screens
