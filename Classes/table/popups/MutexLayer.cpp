/*
 * Turns table events into pop-ups on this layer. The dialog, player card, report and kick handlers
 * first remove all children, so that one replaces another; the duel rules and the prompt text skip
 * that step. "CLEAR_GAME_DIASIGN", which a MutexBase pop-up dispatches when another id is
 * announced, ends in the same removal. The listeners last from onEnter() to onExit(), so an event
 * sent outside that span opens nothing here.
 */
#include "table/popups/MutexLayer.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "table/chat/ChatAllLayer.h"
#include "table/online/player/UserInfoLayer.h"
#include "ui/dialogs/questions/ComContentDialog.h"
#include "util/PromptText.h"

void MutexLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_GAME_DIALOG", &MutexLayer::onShowDialog);
  addEventListener("SHOW_GAME_USERINFO", &MutexLayer::onShowUserInfo);
  addEventListener("SHOW_ONLOOKER_USERINFO", &MutexLayer::onShowOnlookerInfo);
  addEventListener("SHOW_REPORT_DIALOG", &MutexLayer::onShowReport);
  addEventListener("NTF_MUTEX_PROMPT_DIALOG", &MutexLayer::onPrompt);
  // Over the private table's rules, which stay open.
  addEventListener("NTF_SHOW_DUELDETAILS", [this] { screens::showDuelRules(this); });
  addEventListener("SHOW_START", [this] { inGame_ = hasStarted_ = true; });
  // hasStarted_ stays true here, so a chat opened between hands is still created with true once a
  // first hand has started.
  addEventListener("CLEAR_MUTEX_TAB", [this] { inGame_ = false; });
  for (const char* name : {"CLEAR_GAME_DIASIGN", "NTF_ROZAZE_OPEN"}) addEventListener(name, &MutexLayer::closePopUp);
  addEventListener("NTF_SHOW_KICK_DIALOG", [this](Event* event) {
    closePopUp();
    const Value& reason = event->value();
    screens::showKickDialog(this, reason["desc"].asString(), reason["dialogid"].asInt());
  });
  addEventListener("NTF_SHOW_BEKICK_DIALOG", [this] {
    closePopUp();
    screens::showBeKickDialog(this);
  });
}

void MutexLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void MutexLayer::onShowDialog(Event* event) {
  // Without a payload the open pop-up is left alone, whereas a dialogid that no case lists still
  // closes it and opens nothing.
  if (!event->hasPayload()) return;
  closePopUp();
  const Value& request = event->value();
  switch (request["dialogid"].asInt()) {
    case GameDialog::Rules: screens::showPlayRules(request["playtype"].asInt(), this); break;
    case GameDialog::Settings: screens::showTableSettings(this); break;
    case GameDialog::PrivyRules: screens::showPrivyRules(this); break;
    case GameDialog::Chat: add(this, ChatAllLayer::create(hasStarted_, request["chat"].asBool())); break;
    default: break;
  }
}

void MutexLayer::onShowUserInfo(const QVDETAILINFO& player) {
  const bool isMe = player.displayed.id == app->userModel->getMyUserId();
  // Tested before closePopUp(), so a refused card leaves the open pop-up standing. My own card is
  // never refused.
  if (!isMe && app->gameModel->isCheatDisableAll()) return;
  closePopUp();
  add(this, UserInfoLayer::create(player, player.seat, false, UserInfoLayer::Seat));
}

void MutexLayer::onShowOnlookerInfo(const QVDETAILINFO& onlooker) {
  closePopUp();
  add(this, UserInfoLayer::create(onlooker, -1, false, UserInfoLayer::Onlooker));
}

void MutexLayer::onShowReport(Event* event) {
  closePopUp();
  ComContentDialog* report = add(this, ComContentDialog::create());
  if (report) report->getCurrentUserId(static_cast<uint64_t>(event->asInt64()));
}

void MutexLayer::onPrompt(Event* event) { PromptText(this, 300 * win::scaleY, event->asString(), 3); }
