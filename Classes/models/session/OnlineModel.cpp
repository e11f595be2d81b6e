/*
 * Opens and closes the two channels of a match. The game channel is passed as handler to the table
 * channel, and each is the delegate of its own service, so teardown clears the delegate before it
 * drops the channel.
 */
#include "models/session/OnlineModel.h"

#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/TableChannel.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"

void OnlineModel::reset() {
  destroyTableChannel();
  destroyGameChannel();
}

void OnlineModel::createGameChannel() {
  destroyGameChannel();
  gameChannel_ = GameChannel::create();
  app->gameService->ClearSeq();
  app->gameService->setDelegate(gameChannel_);
  app->gameTableModel->reset();
  // Must follow destroyGameChannel(), which clears this flag.
  matching_ = true;
  createTableChannel(gameChannel_);
}

void OnlineModel::destroyGameChannel() {
  // Goes first because the table channel was created with the game channel as its handler.
  destroyTableChannel();
  matching_ = false;
  autoMatch_ = false;
  if (app->gameService) app->gameService->setDelegate(nullptr);
  gameChannel_.reset();
  app->gameModel->reset();
}

void OnlineModel::createTableChannel(TableEventHandler* handler) {
  destroyTableChannel();
  tableChannel_ = TableChannel::create(handler);
  app->tableService->setDelegate(tableChannel_);
}

void OnlineModel::destroyTableChannel() {
  if (app->tableService) app->tableService->setDelegate(nullptr);
  tableChannel_.reset();
}
