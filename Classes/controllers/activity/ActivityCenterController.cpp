#include "controllers/activity/ActivityCenterController.h"

#include "models/games/MoreGameModel.h"
#include "models/rewards/ActivityModel.h"
#include "records/Unset.h"
#include "web/WebManager.h"
#include "web/results/Activity.h"
#include "web/results/MoreGames.h"

ActivityCenterController::ActivityCenterController() : BaseController("ActivityCenterController") {
  handle({{"NTF_GET_ACTIVITY_INFO", &ActivityCenterController::doGetActivityInfo},
          {"EVT_ACTIVITY_LINKALIAS", &ActivityCenterController::doLinkAlias}});
}

void ActivityCenterController::doGetActivityInfo(std::optional<int> isPopUp) {
  const auto stored = [](const GetActivityResult& result) {
    ActivityModel* model = app->activityModel;
    // An activity that an inner link chose comes before the server's choice.
    const int chosen = model->getInnerLinkId();
    model->setPopUpId(chosen != Unset ? chosen : result.popupid);
    model->setInnerLinkId(Unset);
    model->setActivityInfo(result.activities);
    model->setHallActivityInfo(result.hallshows);
    if (result.popup != 0) dispatchEvent("NTF_SHOW_ACTIVITY");
  };
  app->webManager->doGetActivityCenter(isPopUp.value_or(0), request().then(stored));
}

void ActivityCenterController::doLinkAlias(const std::string& alias) {
  if (alias.empty()) return;
  const auto follow = [alias](const GetActivityResult& result) {
    for (const QVACTIVITYINFO& activity : result.activities) {
      if (activity.alias == alias && ActivityModel::isActivityDisplay(activity.showlevel)) {
        dispatchEvent("EVT_LINK_INFO", &activity.link);
      }
    }
  };
  app->webManager->doGetActivityCenter(0, request().then(follow));
}

MoreGameController::MoreGameController() : BaseController("MoreGameController") {
  handle({{"EVT_GET_MOREGAME_INFO", &MoreGameController::doGetMoreGameInfo},
          {"EVT_GET_SECRET_TASKS", &MoreGameController::doGetSecretTasks}});
}

void MoreGameController::doGetMoreGameInfo(int visible) {
  const bool quiet = visible == 0;
  const auto listed = [quiet](const MoreGameResult& result) {
    app->moreGameModel->setGameInfo(result.items);
    if (!quiet) dispatchEvent("SHOW_MOREGAME_LAYER");
    dispatchEvent("UPDATA_PANLE_BTN");
  };
  WebRequest list = request();
  list.overlay(!quiet);
  // A quiet request hands a common error on, and keeps a refusal to itself.
  if (quiet) list.onRefusal([](const WebResult&) {});
  app->webManager->doGetMoreGameInfo(list.then(listed), quiet);
}

void MoreGameController::doGetSecretTasks(int deferred) {
  const auto listed = [](const SecretTaskResult& result) {
    app->moreGameModel->setSecretTasks(result.items);
    dispatchEvent("NTF_GET_SECRET_TASKS");
  };
  app->webManager->doGetSecretTasks(request().silent().then(listed), deferred == 0);
}
