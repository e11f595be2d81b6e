/*
 * Runs the draw's configuration, the draw itself and its records, each only for a player who is
 * online. A draw's reply takes the cost, stores the award in RozazeModel and starts a timer; the
 * award is then credited by onRozazeAdd, called by the view's event or by the timer, whichever
 * comes first. credited_ lets only the first of the two through, and the sequence number Unset in
 * the model means that no award is waiting.
 */
#include "controllers/games/RozazeController.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/games/RozazeModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Unset.h"
#include "web/WebManager.h"
#include "web/results/Rozaze.h"

using engine::ValueMap;

namespace {

constexpr float CreditSeconds = 6.0f;
constexpr int NotLoggedInPrompt = 0;  // Of the login feedback dialog.
constexpr int NotEnoughTip = 17;      // The tip dialog that offers the currencies.
constexpr int InGameRefusal = 1612;   // The only refusal that a player at a table hears of.
// Refusals answered with the currency tip instead of a toast, away from the table.
constexpr int ShortOfCurrency[] = {1600, 1601, 1602, 1603, 1604, 1606};

// False, and the player asked to log in, when he is not online.
bool isOnline(bool closesView) {
  if (app->remoteModel->isOnline()) return true;
  // Closed before the prompt is raised. The configuration passes false, as its view opens only
  // with the reply.
  if (closesView) EventWrapper::dispatchEvent("NTF_ROZAZE_CLOSE");
  EventWrapper::dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", NotLoggedInPrompt);
  return false;
}

}  // namespace

RozazeController::RozazeController() : BaseController("RozazeController") {
  keepExecuteQuiet();
  // Single and automatic draws take the same path. The view's event is wrapped in a lambda to pass
  // false, which tells onRozazeAdd that the timer did not call.
  handle({{"EVT_ROZAZE_CONFIG", &RozazeController::doGetRozazeConfig},
          {"EVT_ROZAZE_ROZAZE", &RozazeController::doGetRozaze},
          {"EVT_ROZAZE_AUTO", &RozazeController::doGetRozaze},
          {"EVT_ROZAZE_RECORD", &RozazeController::doGetRozazeRecord},
          {"NTF_ROZAZE_ADD", [this] { onRozazeAdd(false); }}});
}

void RozazeController::doGetRozazeConfig() {
  if (!isOnline(false)) return;
  app->rozazeModel->resetData();
  engine::log::info("RozazeController::doGetRozazeConfig");
  const auto stored = [](const RozazeConfigResult& result) {
    RozazeModel* model = app->rozazeModel;
    // The same version needs only a refresh of what is stored; a new one replaces grades, items
    // and multiples, and then the version itself.
    if (result.ver == model->getConfigVersion()) {
      model->refreshData();
    } else {
      model->updateData(result.grades, result.items, result.multiples);
      model->setUrl(result.url);
      model->setConfigVersion(result.ver);
    }
    dispatchEvent("NTF_ROZAZE_OPEN");
  };
  app->webManager->doGetRozazeConfig(app->rozazeModel->getConfigVersion(), request().then(stored));
}

void RozazeController::doGetRozaze(const engine::Value& draw) {
  if (!isOnline(true)) return;
  const int grade = draw["type"].asInt();
  const int multiple = draw["mult"].asInt();
  RozazeModel* model = app->rozazeModel;
  // Set before the request. It is cleared by onDrawRefused on failure and by onRozazeAdd after a
  // success, so each outcome has to reach one of them.
  model->setRozazeting(true);
  model->setRozazeGrade(grade);
  engine::log::info("RozazeController::doGetRozaze:grade=%d, multiple=%d", grade, multiple);
  const auto drawn = [this](const RozazeResult& result) {
    // Opens the way for this draw's credit; left true from the draw before, it would make
    // onRozazeAdd skip the award.
    credited_ = false;
    engine::scheduler().scheduleOnce(this, &RozazeController::onRozazeTimer, CreditSeconds);
    app->rozazeModel->updateLeftTime();
    takeCost(result.costid, result.costnum);
    // The floor matters later too, as onRozazeAdd credits nothing for a multiple below 1.
    const int multiple = std::max(result.multiple, 1);  // The server leaves out a multiple of 1.
    // Stored before the event, because the view may answer with NTF_ROZAZE_ADD, which reads it.
    app->rozazeModel->setRozazedItem(result.awards, multiple, result.props);
    dispatchEvent("NTF_ROZAZE_ROZAZE", ValueMap{{"code", 0}, {"seq", result.awards}, {"mul", multiple}});
  };
  // The view hears of every failure; what the player hears depends on where he is.
  app->webManager->doGetRozazePa(grade, multiple, model->getConfigVersion(),
                                 request().overlay(false).silent().onFailure(onDrawRefused).then(drawn));
}

// Clears the flag and tells the view first, then chooses the message. Code 1600 is silent at a
// table but opens the tip elsewhere; code 1612 is toasted at a table.
void RozazeController::onDrawRefused(const WebResult& result) {
  app->rozazeModel->setRozazeting(false);
  dispatchEvent("NTF_ROZAZE_ROZAZE", ValueMap{{"code", result.code}});
  if (app->gameModel->isInGame()) {
    if (result.code == InGameRefusal) toastRefusal(result.reason);
    return;
  }
  if (isCommonError(result)) return;
  if (std::ranges::find(ShortOfCurrency, result.code) != std::end(ShortOfCurrency)) {
    return dispatchEvent("NTF_SHOW_TIP_DIALOG", NotEnoughTip);
  }
  toastRefusal(result.reason);
}

void RozazeController::takeCost(int currency, int amount) {
  // A negative amount counts as 0, since the cast to unsigned would make it enormous.
  const auto cost = static_cast<uint64_t>(std::max(amount, 0));
  switch (currency) {
    case prop::Beans: return app->userModel->updateMyQdouByDelete(app->userModel->getMyGameInfo().money, cost);
    case prop::Coins: return app->userModel->updateMyCoinByDelete(app->userModel->getMyUserInfo().coin, cost);
    case prop::SilverTicket:
    case prop::GoldTicket: return app->propsDataModel->decreasePropsByItemID(currency, amount);
    // A cost in any other currency changes nothing on this side.
    default: return;
  }
}

void RozazeController::onRozazeTimer() { onRozazeAdd(true); }

void RozazeController::onRozazeAdd(bool fromTimer) {
  // Whoever comes first cancels the timer, so a report from the view leaves no late call behind.
  engine::scheduler().unschedule(this, &RozazeController::onRozazeTimer);
  RozazeModel* model = app->rozazeModel;
  model->setRozazeting(false);
  // A second call for the same draw ends here, after clearing the flag once more.
  if (credited_) return;
  credited_ = true;

  const int seq = model->getRozazedItemSeq();
  const int multiple = model->getRozazedMultiple();
  if (seq == Unset || multiple < 1) return;
  const auto stamp = static_cast<uint64_t>(model->getRozazedRefreshTime());
  // These numbers are passed on as new totals with the stamp of the draw, unlike the award below,
  // which tells what was won.
  for (const QVPROPNUM& prop : model->getRozazedProps()) {
    if (prop.propid == prop::Beans) {
      app->userModel->updateMyQdou(static_cast<uint64_t>(prop.num), stamp);
    } else if (prop.propid == prop::Coins) {
      app->userModel->updateMyCoin(static_cast<uint64_t>(prop.num), stamp);
    } else {
      app->propsDataModel->updatePropInfo(prop.propid, prop.num, static_cast<int>(prop.num), stamp);
    }
  }
  const QVROZAZEITEM award = model->getRozazeItem(seq);
  // Empties the slot after the award has been copied out, so the Unset test above stops any call
  // without a new draw.
  model->setRozazedItem(Unset, 1, {});
  // A view that is visible has shown the win itself. The timer always announces it, and so does a
  // report from a hidden view.
  if (!fromTimer && !model->isHidden()) return;
  // Three times an item of 200 reads as 600. The product is formed in 64 bits, as 100 times
  // 30,000,000 would not fit in 32.
  dispatchEvent("NTF_HIDDEN_ROZAZE", rewards::wonText(award.id, static_cast<int64_t>(multiple) * award.num));
}

void RozazeController::doGetRozazeRecord() {
  if (!isOnline(true)) return;
  engine::log::info("RozazeController::doGetRozazeRecord");
  const auto listed = [](const RozazeRecordResult& result) {
    app->rozazeModel->updateRecords(result.items);
    dispatchEvent("NTF_ROZAZE_RECORD");
  };
  app->webManager->doGetRozazeRecord(request().then(listed));
}
