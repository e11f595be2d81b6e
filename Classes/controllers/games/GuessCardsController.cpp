/*
 * Holds two independent controllers, one for guess cards and one for the magic-bean offer. Opening
 * the guess configuration and checking before a guess share requestConfig, and checkMode_ tells
 * its reply which of the two to finish. The magic-bean controller applies for the offer and then
 * raises NTF_UPDATE_MAGICBEAN_INFO, which it handles itself as a refresh, limited by the key
 * MagicBeanRefresh.
 */
#include "controllers/games/GuessCardsController.h"

#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/games/GuessCardsModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/RoomModel.h"
#include "ui/dialogs/offers/Purchases.h"
#include "web/WebManager.h"
#include "web/results/Gift.h"
#include "web/results/GuessCards.h"

namespace {

constexpr int NoSilverTickets = 5332;
constexpr int RetryNow = -10;
constexpr const char* MagicBeanRefresh = "REFRESH_MAGICBEAN_INFO";

}  // namespace

GuessCardsController::GuessCardsController() : BaseController("GuessCardsController") {
  handle({{"EVT_GUESS_CARDS_CHECK", &GuessCardsController::doCheck},
          {"EVT_GUESS_CARDS_CONFIG", &GuessCardsController::doGetConfig},
          {"EVT_GUESS_CARDS_INPUT", &GuessCardsController::doGuess}});
}

void GuessCardsController::doGetConfig(int visible) {
  // Both entry points set the mode before they call requestConfig, since the reply reads it from
  // the member.
  checkMode_ = false;
  requestConfig(visible == 0);
}

void GuessCardsController::doCheck(bool value) {
  checkMode_ = true;
  // Kept untouched until the check passes, then sent along with NTF_GUESS_CARDS_BEGIN.
  checkValue_ = value;
  requestConfig(true);
}

void GuessCardsController::requestConfig(bool quiet) {
  const auto stored = [this, quiet](const GuessCardsInfoResult& result) {
    app->guessCardsModel->setGuessInfos(result.items);
    // Only a player in a game has a room whose play type applies to the guesses. This comes before
    // the check, so isValid() is asked of the updated model.
    if (app->gameModel->isInGame()) {
      app->guessCardsModel->updatePlayType(app->roomModel->getCurrentRoomInfo().playtype);
    }
    // A check never opens the dialog, whether it passes or not. NTF_GUESS_CARDS_UPDATE follows in
    // every case, quiet or not.
    if (checkMode_) {
      onGuessCheck();
    } else if (!quiet) {
      dispatchEvent("NTF_GUESS_CARDS_DIALOG");
    }
    dispatchEvent("NTF_GUESS_CARDS_UPDATE");
  };
  app->webManager->doGuessCardsConfig(request().overlay(!quiet).then(stored), quiet);
}

void GuessCardsController::onGuessCheck() const {
  // A valid model starts the guess. Otherwise the leave menu is asked for, but only if it is due
  // to show and the hand is not over; failing that, nothing is sent.
  if (app->guessCardsModel->isValid()) return dispatchEvent("NTF_GUESS_CARDS_BEGIN", checkValue_);
  if (app->gameModel->isShowLeaveMenu() && app->gameTableModel->getGameState() != GameTableModel::HandOver) {
    dispatchEvent("SHOW_LEAVEMENU_BYRANK");
  }
}

void GuessCardsController::doGuess(const QVGUESSINPUT& input) {
  const auto placed = [](const GuessCardsInputResult& result) {
    rewards::applyTotals(result.props);
    // The next guess is stored before the two events, so their handlers find it in the model.
    app->guessCardsModel->setNextGuessInfo(result);
    app->guessCardsModel->setNextGuessCard(result);
    dispatchEvent("NTF_GUESS_CARDS_STATE");
    dispatchEvent("NTF_GUESS_CARDS_FINISH");
  };
  const auto refused = [](const WebResult& result) {
    // Lack of silver tickets leads to an offer to get them in place of the toast.
    if (result.code == NoSilverTickets) return offerMissingProp(prop::SilverTicket);
    toastRefusal(result.reason);
  };
  app->webManager->doGuessCardsInput(input, request().overlay(false).onRefusal(refused).then(placed));
}

MagicBeanController::MagicBeanController() : BaseController("MagicBeanController") {
  handle({{"NTF_GET_MAGICBEAN_INFO", &MagicBeanController::doApply},
          {"NTF_UPDATE_MAGICBEAN_INFO", &MagicBeanController::doRefresh}});
}

void MagicBeanController::configRefreshInfos() {
  // The base entries are kept, and the key used by doRefresh is added to them.
  BaseController::configRefreshInfos();
  configRefreshInfo(MagicBeanRefresh, 10, 1);
}

void MagicBeanController::doApply() {
  if (app->magicBeanModel->isMagicBeanTime()) return;
  const auto applied = [](const MagicBeanResult& result) {
    // A reply without status is no error: the model stays as it was and no dialog opens.
    if (!result.status) return;
    app->magicBeanModel->setMagicBeanInfo(result);
    dispatchEvent("SHOW_MAGICBEAN_DIALOG");
    // Comes back to doRefresh, which still applies its own online and rate tests.
    dispatchEvent("NTF_UPDATE_MAGICBEAN_INFO");
  };
  app->webManager->doGetApplyMagicBeanInfo(request().silent().then(applied));
}

void MagicBeanController::doRefresh() {
  // Offline, or too soon after the last refresh, the call ends without a request or a message.
  if (!app->remoteModel->isOnline() || !isRefreshable(MagicBeanRefresh)) return;
  const auto refreshed = [](const UpdateMagicBeanCommandResult& result) {
    if (result.status) {
      app->magicBeanModel->updateMagicBeanInfo(result);
    } else {
      // Here a reply without status means the stored offer no longer holds, so it is reset rather
      // than kept.
      app->magicBeanModel->reset();
    }
  };
  const auto failed = [this](const WebResult& result) {
    // The retry goes through the tests at the top of doRefresh again, so it sends nothing if the
    // player has gone offline or the key is not refreshable.
    if (result.code == RetryNow) doRefresh();
  };
  app->webManager->doGetUpdateMagicBeanInfo(
      request().silent().refreshing(MagicBeanRefresh).onFailure(failed).then(refreshed));
}
