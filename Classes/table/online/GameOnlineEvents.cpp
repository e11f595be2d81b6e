// What the online table shows for the events of its flow, its results and the overlays that it hosts.
#include "Engine/core/Log.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "game/rules/values/ResultVO.h"
#include "models/rewards/TaskModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/ViewerModel.h"
#include "records/TableEvents.h"
#include "table/online/GameOnline.h"
#include "table/prompts/AnimGameStart.h"
#include "table/settlement/ResultLayer.h"
#include "ui/dialogs/leaving/EscapeAgainConfirm.h"
#include "ui/dialogs/leaving/ExitGameOnlineDialog.h"
#include "ui/dialogs/leaving/NonMatchDialog.h"
#include "ui/dialogs/leaving/PrivyOnlyOneDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "ui/dialogs/notices/TipDialog.h"
#include "ui/dialogs/offers/BrokeDialog.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int PrivateRoomType = 99;
// At a private table with this play setting, `showEscape` asks about ending the game without
// fetching the cost of escaping.
constexpr int DuelPlayConfig = 2;
constexpr int TopThreeScore = 12;
constexpr float TributeTipDelay = 2.5f;

bool isWatching() { return app->viewerModel->getMyViewStatus() == ViewerModel::Watching; }
bool isPrivateTable() { return app->roomModel->getCurrentRoomInfo().roomtype == PrivateRoomType; }

// Shared by the errors after which the player cannot stay: the dialog is given "EVT_EXIT_WITH_ERR"
// as its closing event. The result is null if the dialog could not be created.
ErrorDialog* leavingError(const std::string& text) {
  ErrorDialog* dialog = ErrorDialog::create(text);
  if (dialog) dialog->setClose(true, "EVT_EXIT_WITH_ERR");
  return dialog;
}

}  // namespace

void GameOnline::tip(const std::string& text) { screens::showToast(text); }

// The flow: readiness, leaving and errors

void GameOnline::listenToFlow() {
  addEventListener("NTF_INIT_CHAT", [this] { chatButton_->setVisible(true); });
  // Only private tables and watchers announce the chat; at a table of the rooms it is there once the table is joined.
  addEventListener("RLT_JOIN_GAME", [this] {
    screens::hideWaiting();
    chatButton_->setVisible(true);
  });
  addEventListener("SHOW_CHANGE_AND_READY", [this] {
    showChangeAndReady(true);
    matchingLabel_->setText("");
  });
  addEventListener("SHOW_CHANGE", [this] { showChangeAndReady(false); });
  addEventListener("HIDE_CHANGE_AND_READY", [this] { changeAndReady_->setVisible(false); });
  addEventListener("SHOW_ESCAPE", &GameOnline::showEscape);
  addEventListener("SHOW_READY_EXIT", [this] {
    // The private table's own dialog is told to go first, so that it does not stand together with
    // the question about leaving.
    dispatchEvent("NTF_REMOVE_PRIVY_DIALOG");
    showExitDialog(TipDialog::create(TipDialog::LeaveBeforeStart));
  });
  addEventListener("SHOW_GAME_ERROR", [this](Event* event) {
    // An empty text is only logged; the dialog still opens, because it is the player's way out.
    if (event->asString().empty()) engine::log::info("Empty Game Error Info.");
    add(layerDialog, leavingError(event->asString()));
  });
  addEventListener("SHOW_START", [this] {
    changeAndReady_->setVisible(false);
    prepayButton_->setVisible(false);
    resultButton_->setVisible(false);
    updateGuessMenu();
    // A new hand starts without the last settlement. The members are cleared along with the layer,
    // since their references would keep the detached nodes alive and later checks would still find
    // them.
    layerResult->removeAllChildren();
    resultLayer_ = resultAnimation_ = nullptr;
    hideRoomCfgTip();
    antiCheatLabel_->setText("");
    dispatchEvent("HIDE_PRIVY");
    layerPrivyShare_->setVisible(false);
    showRoomMoneyText();
  });
  addEventListener("START_OVER", [this] {
    layerResult->removeAllChildren();
    resultLayer_ = resultAnimation_ = nullptr;
    resultButton_->setVisible(false);
    // Readiness is announced last, so that its listeners find the old settlement already gone.
    dispatchEvent("EVT_GAME_READY");
  });
  addEventListener("SHOW_PRIVY_ONLYONE_DIALOG", [this] { showExitDialog(PrivyOnlyOneDialog::create()); });
  addEventListener("NTF_UPDATE_JOIN_GAME_STATE", &GameOnline::updateJoinGameState);
  addEventListener("NTF_START_FAILED", [this](Event* event) {
    screens::hideWaiting();
    hideRoomCfgTip();
    const Value failure = event->value();
    add(layerDialog, leavingError(failure["message"].asString()));
  });
  addEventListener("SHOW_ROOM_TIP", [this](Event* event) {
    if (event->asBool()) return showRoomCfgTip();
    hideRoomCfgTip();
  });
  addEventListener("SHOW_NON_MATCH_DIALOG", [this] { add(layerDialog, NonMatchDialog::create()); });
  addEventListener("NTF_ESCAPE_COST_CONFIG", [this] {
    // Closes the waiting view that `showEscape` opened before it asked for the cost.
    screens::hideWaiting();
    showExitDialog(TipDialog::create(TipDialog::EscapeWarning));
  });
  addEventListener("NTF_ESCAPE_AGAIN_CONFIRM", [this] {
    // The second confirmation joins the first question in the same holder. Through
    // `showExitDialog` it would close that question and not appear itself; that way is right only
    // when no holder is on the scene.
    if (exitHolder_ && exitHolder_->parent()) {
      add(exitHolder_, EscapeAgainConfirm::create());
    } else {
      showExitDialog(EscapeAgainConfirm::create());
    }
  });
  addEventListener("NTF_EXIT_GAME_TIP", [this](Event* event) {
    dispatchEvent("NTF_REMOVE_PRIVY_DIALOG");
    const Value exitTip = event->value();
    showExitDialog(ExitGameOnlineDialog::create(exitTip["icon"].asString(), exitTip["desc"].asString(),
                                                exitTip["offset"].asInt()));
  });
}

// A holder that is missing or was taken off the scene gets a new one, so that the dialog is always seen.
void GameOnline::showExitDialog(Node* dialog) {
  if (exitHolder_ && exitHolder_->parent()) {
    // A holder with a dialog in it makes this call a close: the holder goes and the new dialog is
    // not shown. The first request opens, the second closes, the third opens again. An empty
    // holder, whose dialog has already gone, is simply replaced below.
    if (!exitHolder_->children().empty()) {
      exitHolder_->removeFromParent();
      exitHolder_ = nullptr;
      return;
    }
    exitHolder_->removeFromParent();
  }
  exitHolder_ = add(layerDialog, make<Layer>());
  // Null is allowed, as `showEscape` passes it just to close what is open.
  if (dialog) add(exitHolder_, dialog);
}

void GameOnline::showEscape() {
  // The order of the tests matters: a private table that forbids escaping answers with a toast
  // before its play setting is looked at.
  if (isPrivateTable() && !app->privyModel->isEscape()) return tip("当前桌子不可逃跑，请耐心玩完游戏！");
  if (isPrivateTable() && app->privyModel->getPlayConfig().privytype == DuelPlayConfig) {
    return showExitDialog(TipDialog::create(TipDialog::EscapeEndsGame));
  }
  // Asking again while a dialog about leaving is open closes it, and no second request for the
  // cost goes out.
  if (exitHolder_ && exitHolder_->parent() && !exitHolder_->children().empty()) return showExitDialog(nullptr);
  screens::showWaiting();
  // The answer comes back as "NTF_ESCAPE_COST_CONFIG", which takes the waiting view down and shows
  // the warning.
  dispatchEvent("EVT_ESCAPE_COST_CONFIG");
}

// Results

void GameOnline::listenToResults() {
  addEventListener("SHOW_GAME_RESULT", &GameOnline::onShowGameResult);
  addEventListener("SHOW_RESULT_MENU", &GameOnline::onShowResultMenu);
  addEventListener("NTF_TTIBUTETIP_SHOW ", [this](Event* event) { onTributeTip(event->asString()); });
  addEventListener("NTF_TTIBUTETIP_HIDE", &GameOnline::hideRoomText);
}

void GameOnline::onShowGameResult(Event* event) {
  ResultVO* result = event->payload<ResultVO>();
  // Without a result the table stays as it is: the test stands before the first removal.
  if (!result) return;
  layerDialog->removeAllChildren();
  // The holder was a child of `layerDialog` and has just left the scene with it.
  exitHolder_ = nullptr;
  guessButton_->setVisible(false);
  prepayButton_->setVisible(false);
  layerPrepayDialog_->removeAllChildren();
  app->localStorageModel->addRecordOnlineGameCount();
  layerResult->removeAllChildren();
  // Kept for `onShowResultMenu`, which runs on a later event without the result at hand.
  lastResultType_ = static_cast<int>(result->getResultType());
  // A watcher did not play the hand, so it does not advance his tasks.
  if (!isWatching()) app->taskModel->doUpdateTaskAfterGame(result);

  resultLayer_ = add(layerResult, ResultLayer::create(result));
  // A result without ranks is a hand that nobody finished: it has no sound.
  const ResultVO::Ranks& ranks = result->getResultRanks();
  if (resultLayer_ && !ranks.empty()) {
    // The first rank alone chooses the sound: a group of -1 plays the losing one, 12 the top-three
    // one, and the rest, zero included, the plain winning one.
    const int group = ranks.front()->getScoreGroup();
    util::MusicUtil::PlayEffectMusic(group < 0                ? "music/sfx_lose.mp3"
                                     : group == TopThreeScore ? "music/sfx_win_top3.mp3"
                                                              : "music/sfx_win.mp3");
  }
  resultAnimation_ = add(layerResult, AnimGameStart::create());
  dispatchEvent("CLEAR_GAME_DIASIGN");
  // Clearing `layerDialog` took the draw's node off the scene, but the member still holds it and
  // the model's marks are still set. This call resets both.
  removeMammonDialog();
}

void GameOnline::onShowResultMenu() {
  // Only a player whose last result was of type 0 gets the buttons for the next hand; the button
  // of the results shows for watchers and for other types too.
  if (lastResultType_ == 0 && !isWatching()) showChangeAndReady(true);
  resultButton_->setVisible(true);
  if (resultAnimation_) resultAnimation_->setVisible(true);
}

// The hand's number stands in the room's text for a while, then the text comes back.
void GameOnline::onTributeTip(const std::string& text) {
  const bool tribute = app->roomModel->getCurrentRoomInfo().tribute;
  // The parts are the tribute mark, the given text and the base points. With tribute on, text "A"
  // and base points "B" this gives "进贡-A  B"; without base points the two spaces go as well.
  roomText_->setText(basePointText_.empty()
                         ? str_format("%s%s", tribute ? "进贡-" : "", text.c_str())
                         : str_format("%s%s  %s", tribute ? "进贡-" : "", text.c_str(), basePointText_.c_str()));
  // Measured after the new text is set, since the ornaments follow its width. At scale 1, a text
  // 200 wide at x 640 has a half width of 100, which puts the ornaments at 490 and 790.
  const float halfWidth = roomText_->width() * win::scaleFit / 2;
  roomTextLeft_->setX(roomText_->x() - halfWidth - 50 * win::scaleFit);
  roomTextRight_->setX(roomText_->x() + halfWidth + 50 * win::scaleFit);
  hideRoomText();
  scheduleOnce(&GameOnline::showRoomText, TributeTipDelay);
}

void GameOnline::hideRoomText() {
  // The element type is written out because the pointers are to a label and to sprites, from which
  // a plain braced list could not deduce a common type.
  for (Node* node : std::initializer_list<Node*>{roomText_.get(), roomTextLeft_.get(), roomTextRight_.get()})
    node->setVisible(false);
}

void GameOnline::showRoomText() {
  for (Node* node : std::initializer_list<Node*>{roomText_.get(), roomTextLeft_.get(), roomTextRight_.get()})
    node->setVisible(true);
}

// Overlays and offers

void GameOnline::listenToOverlays() {
  // Each event here needs an ending that hides the view again, on success and on failure alike.
  // The failures of starting and of buying membership are handled in `listenToFlow` and
  // `listenToDialogs`; a new entry without its ending would leave the view up.
  for (const char* begin : {"NTF_START_BEGIN", "NTF_BUY_SHOPVIP_BEGIN", "EVT_GET_BROKEN_CHARGE_BEGIN"}) {
    addEventListener(begin, [] { screens::showWaiting(); });
  }
  // "EVT_GET_BROKEN_CHARGE_FINISH" hides it too, with the bankrupt offer (listenToDialogs).
  for (const char* end :
       {"NTF_START_FINISH", "RLT_PRIVY_JOIN_GAME", "NTF_BUY_SHOPVIP_FINISH", "EVT_GET_BROKEN_CHARGE_FAILED"}) {
    addEventListener(end, [] { screens::hideWaiting(); });
  }
  addEventListener("SHOW_GAME_PROMPT", [this](Event* event) { tip(event->asString()); });
  addEventListener("NTF_SHOP_BUY_INFO_FINISH", [this] { tip("购买成功"); });
  addEventListener<FREECHARGEINFO>("NTF_FREE_CHARGE", [this](const FREECHARGEINFO& relief) {
    PlatformFunction::reportClickEvent("对局-救济金-弹出");
    // The dialog stands in `layerDialog`, so a hand's result that arrives while it is open removes
    // it.
    add(layerDialog, BrokeDialog::create(relief));
  });
}
