#include "controllers/games/AttachedGameController.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "models/table/CompeteModel.h"
#include "records/AttachedGame.h"
#include "web/WebManager.h"
#include "web/results/MoreGames.h"

AttachedGameController::AttachedGameController() : BaseController("AttachedGameController") {
  handle({{"EVT_ATTACHED_GAME_OPEN", &AttachedGameController::doAttachedGameOpen}});
}

void AttachedGameController::doAttachedGameOpen(int type) {
  engine::log::info("AttachedGameController::doAttachedGameOpen >>> type=%d", type);
  app->webManager->doAttachedGameOpen(static_cast<ATTACHEDGAMETYPE>(type),
                                      request().then(&AttachedGameController::onAttachedGameOpenComplete));
}

void AttachedGameController::onAttachedGameOpenComplete(const AttachedGameOpenResult& result) {
  app->competeModel->setNewCompete(result.isopen);
  if (result.isopen) return dispatchEvent("EVT_ATTACHED_GAME_CONFIG", static_cast<int>(ATTACHEDGAMETYPE::Compete));
  dispatchEvent("EVT_LOCAL_COMPETE_GAME");
}
