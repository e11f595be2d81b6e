/*
 * Picks the table menu's entries by the kind of room, and tracks for changing table, take-over and
 * standing up whether each can be tapped. Two flags decide that: the table sets one by event,
 * while the other marks a rest that a one-shot timer ends. An option counts as tappable only when
 * it is enabled and not resting. A tap arrives as one event carrying the option and leaves as the
 * event that has the work done.
 */
#include "controllers/table/MenuOptionController.h"

#include "models/table/GameTableModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"
#include "records/GameDialog.h"
#include "records/RoomType.h"
#include "util/platform/PlatformFunction.h"

using engine::ValueList, engine::ValueMap;

namespace {

constexpr float ChangeTableCoolSeconds = 2;
constexpr float TakeOverCoolSeconds = 10;

bool inPrivyRoom() { return app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType; }
bool inMatchRoom() { return app->roomModel->getCurrentRoomInfo().matchtype == kAutoMatchType; }

// The private room is tested first, so a room that also has the auto-match type still gets the
// private list.
ValueList optionsOfRoom() {
  if (inPrivyRoom()) return {kMenuPlayMethod, kMenuSetting, kMenuStandUp, kMenuTakeOver, kMenuExitPrivy};
  if (inMatchRoom()) return {kMenuPlayMethod, kMenuSetting, kMenuTakeOver, kMenuExitGame};
  return {kMenuPlayMethod, kMenuSetting, kMenuChangeTable, kMenuTakeOver, kMenuExitGame};
}

void onGameMenuConfig() {
  EventWrapper::dispatchEvent("NTF_MENUOPT_UPDATE", optionsOfRoom());
  EventWrapper::dispatchEvent("NTF_MENUFRIEND_ENABLE", inPrivyRoom());
}

void exitGame() {
  // Leaving is reported only from the state after a hand; in other states the exit goes out
  // unreported.
  if (app->gameTableModel->getGameState() == GameTableModel::HandOver)
    PlatformFunction::reportClickEvent("对局-结算-离开");
  EventWrapper::dispatchEvent("EVT_EXIT_GAME");
}

// A watcher holds no seat to give up here, so he is sent to the watch view and neither exit event
// is dispatched.
void exitPrivy() {
  if (app->viewerModel->getMyViewStatus() == ViewerModel::Watching)
    return EventWrapper::dispatchEvent("NTF_SHOW_WATCH_GAME_VIEW", 1);
  const bool lastOne = inPrivyRoom() && app->gameTableModel->isOnlyOneInPrivy();
  EventWrapper::dispatchEvent(lastOne ? "SHOW_PRIVY_ONLYONE_DIALOG" : "EVT_EXIT_GAME");
}

void showRules() {
  EventWrapper::dispatchEvent("SHOW_GAME_DIALOG",
                              ValueMap{{"playtype", app->roomModel->getCurrentRoomInfo().playtype},
                                       {"dialogid", inPrivyRoom() ? GameDialog::PrivyRules : GameDialog::Rules}});
}

}  // namespace

void MenuOptionController::Switch::announce() const {
  dispatchEvent(enabled && !cooling ? "NTF_MENUOPT_ENABLE" : "NTF_MENUOPT_DISABLE", option);
}

// A switch that was disabled while it rested stays silent, because its disabling was announced
// when it came.
void MenuOptionController::Switch::endCooling() {
  cooling = false;
  if (enabled) announce();
}

// Quiet: its switches change several times at every hand's start and end, and the taps that it turns into work are
// logged where that work is done.
MenuOptionController::MenuOptionController() : BaseController("MenuOptionController") {
  keepExecuteQuiet();
  handle({
      {"EVT_GAMEMENU_CONFIG", onGameMenuConfig},
      {"EVT_GAMEMENU_CREATE", &MenuOptionController::onGameMenuCreate},
      {"EVT_GAMEMENU_RESET", &MenuOptionController::onGameMenuReset},
      {"EVT_MENUOPT_CLICK", &MenuOptionController::onMenuOptionClick},
      {"EVT_MENUOPT_ENABLE", [this](MENU_OPTION option) { onMenuOptionEnable(option, true); }},
      {"EVT_MENUOPT_DISABLE", [this](MENU_OPTION option) { onMenuOptionEnable(option, false); }},
      {"EVT_MENUOPT_COOL", &MenuOptionController::onMenuOptionCool},
  });
}

void MenuOptionController::onGameMenuCreate() {
  for (const Switch* entry : {&changeTable_, &takeOver_, &standUp_}) entry->announce();
}

void MenuOptionController::onGameMenuReset() {
  // Keeps the option and puts both flags back to false. Nothing is announced, so the menu learns
  // of it at the next create or change.
  for (Switch* entry : {&changeTable_, &takeOver_, &standUp_}) *entry = {entry->option};
  // No switch rests any more, so the timers that would end a rest go as well.
  unTickAll();
}

void MenuOptionController::onMenuOptionClick(MENU_OPTION option) {
  switch (option) {
    case kMenuExitGame: return exitGame();
    case kMenuExitPrivy: return exitPrivy();
    case kMenuSetting: return dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", GameDialog::Settings}});
    case kMenuPlayMethod: return showRules();
    case kMenuChangeTable: return changeTable();
    case kMenuTakeOver: return takeOver();
    // Disabled before the event goes out, so a second tap finds it off until the table enables it
    // again.
    case kMenuStandUp: onMenuOptionEnable(kMenuStandUp, false); return dispatchEvent("EVT_PRIVY_STAND_UP");
    default: return;
  }
}

// Options without a switch, such as the settings, match no entry and are ignored.
void MenuOptionController::onMenuOptionEnable(MENU_OPTION option, bool enabled) {
  for (Switch* entry : {&changeTable_, &takeOver_, &standUp_}) {
    if (entry->option != option) continue;
    entry->enabled = enabled;
    // Enabling during a rest only stores the flag, and endCooling announces it later. If changing
    // table is tapped at 0 s and enabled at 1 s, the menu hears of it at 2 s.
    if (!(enabled && entry->cooling)) entry->announce();
  }
}

// A rest that is already running is not prolonged, whereas a tap starts it anew.
void MenuOptionController::onMenuOptionCool(MENU_OPTION option) {
  if (option == kMenuChangeTable && !changeTable_.cooling) coolChangeTable();
}

void MenuOptionController::changeTable() {
  PlatformFunction::reportClickEvent("对局-换桌-点击");
  coolChangeTable();
  // Must follow coolChangeTable: announce reads the cooling flag, and with it set reports the
  // option as disabled whatever the other flag says.
  changeTable_.announce();
  if (!inMatchRoom()) return dispatchEvent("EVT_CHANGE_TABLE");
  dispatchEvent("CLEAR_MUTEX_TAB");
  dispatchEvent("SHOW_AUTO_MATCH");
  dispatchEvent("EVT_AUTO_CHANGE_TABLE");
}

void MenuOptionController::takeOver() {
  PlatformFunction::reportClickEvent("对局-托管-点击");
  takeOver_.cooling = true;
  takeOver_.announce();
  // Drops an earlier timer first, so that one end of rest is pending, counted from the latest tap.
  unTick(&MenuOptionController::onDelayEndTakeover, this);
  tickOnce(&MenuOptionController::onDelayEndTakeover, this, TakeOverCoolSeconds);
  dispatchEvent("EVT_TAKE_OVER");
}

void MenuOptionController::coolChangeTable() {
  changeTable_.cooling = true;
  unTick(&MenuOptionController::onDelayEndChangeTable, this);
  tickOnce(&MenuOptionController::onDelayEndChangeTable, this, ChangeTableCoolSeconds);
}
