/*
 * Turns private-table and watching errors into a short badge. Joining errors are looked up by
 * code, watching errors come as a text or a number, and the other kinds show the message they
 * carry.
 */
#include "hall/HomeTipLayer.h"

#include <algorithm>

#include "config/PrivyTexts.h"
#include "hall/HallKit.h"
#include "ui/widgets/TipSprite.h"

namespace {

// The kinds of private-table error whose own text is shown.
constexpr int ToldKinds[] = {3, 4, 5, 7, 8, 13, 14};

constexpr int JoinNeedsConfirming = 12;

}  // namespace

void HomeTipLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_PRIVY_ERROR", &HomeTipLayer::onShowPrivyError);
  addEventListener("SHOW_PRIVY_WATCH_ERROR", &HomeTipLayer::onShowPrivyWatchError);
  addEventListener("NTF_SHOW_WATCH_ERROR", &HomeTipLayer::onShowWatchError);
}

void HomeTipLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void HomeTipLayer::onShowPrivyError(const QVPRIVYERROR& error) {
  if (error.kind == QVPRIVYERROR::kEnter) return showJoinError(error.code);
  // A kind that is not in ToldKinds, such as 6, shows nothing here.
  if (std::ranges::count(ToldKinds, error.kind) > 0) showErrorTip(error.message);
}

void HomeTipLayer::onShowWatchError(Event* event) {
  showErrorTip(event->hasPayload() ? config::getWatchError(event->asInt()) : "");
}

void HomeTipLayer::showJoinError(int code) {
  // Code 12 asks for the room's information by an event and returns before the lookup, so no badge
  // appears; any other code gets its text from the config.
  if (code == JoinNeedsConfirming) return dispatchEvent("EVT_SHOW_PRIVY_ROOMINFO");
  showErrorTip(config::getPrivyJoinError(code));
}

void HomeTipLayer::showErrorTip(const std::string& text) { showTipBadge(this, TipSprite::Black, text); }
