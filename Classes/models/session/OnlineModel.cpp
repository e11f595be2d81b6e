#include "models/session/OnlineModel.h"

#include "app/Application.h"
#include "models/table/GameModel.h"

void OnlineModel::reset() { destroyGameChannel(); }

void OnlineModel::destroyGameChannel() {
  matching_ = false;
  autoMatch_ = false;
  app->gameModel->reset();
}
