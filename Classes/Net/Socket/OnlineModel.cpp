/*
 * Creates and destroys the channels that receive the socket services' messages. Each kind goes
 * through replace, which keeps the service's delegate and the reference held here in step. The
 * table channel is shared: both the Gouji game and the Dou Di Zhu game create one with their own
 * channel as its handler, and destroying either game's channel takes the table channel along. A
 * game channel must therefore exist before its table channel is made.
 */
#include "Net/Socket/OnlineModel.h"

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Net/Socket/Channels/AttachedChannel.h"
#include "Net/Socket/Channels/CompeteChannel.h"
#include "Net/Socket/Channels/DDZGameChannel.h"
#include "Net/Socket/Channels/Game/GameChannel.h"
#include "Net/Socket/Channels/GameSubscribeChannel.h"
#include "Net/Socket/Channels/HornChannel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Channels/TableChannel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/CompeteService.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/GameSubScribeService.h"
#include "Net/Socket/Services/HornService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/user/UserModel.h"

namespace {

// Plugs a new channel of the kind into its service in place of the old one.
template <class Channel, class Service>
void replace(engine::RefPtr<Channel>& held, Service* service, Channel* channel) {
  // The service is switched first, because the assignment below may release the old channel, and
  // the service should not still point to it then.
  if (service) service->setDelegate(channel);
  held = channel;
}

}  // namespace

void OnlineModel::reset() {
  destroyHornChannel();
  destroyMatchChannel();
  destroyTableChannel();
  destroyGameChannel();
  destroyAttachedChannel();
  destroyDDZGameChannel();
}

void OnlineModel::createHornChannel() { replace(hornChannel_, app->hornService, HornChannel::create()); }
// A bare nullptr doesn't tell the template which channel is meant, so the destroy methods name the
// class.
void OnlineModel::destroyHornChannel() { replace<HornChannel>(hornChannel_, app->hornService, nullptr); }
void OnlineModel::createMatchChannel() { replace(matchChannel_, app->matchService, MatchChannel::create()); }
void OnlineModel::destroyMatchChannel() { replace<MatchChannel>(matchChannel_, app->matchService, nullptr); }
void OnlineModel::createAttachedChannel() {
  replace(attachedChannel_, app->attachedService, AttachedChannel::create());
}
void OnlineModel::destroyAttachedChannel() {
  replace<AttachedChannel>(attachedChannel_, app->attachedService, nullptr);
}
void OnlineModel::createSubscribeChannel() {
  replace(subscribeChannel_, app->gameSubScribeService, GameSubscribeChannel::create());
}
void OnlineModel::destroySubscribeChannel() {
  replace<GameSubscribeChannel>(subscribeChannel_, app->gameSubScribeService, nullptr);
}

void OnlineModel::createCompeteChannel() { replace(competeChannel_, app->competeService, CompeteChannel::create()); }
void OnlineModel::destroyCompeteChannel() { replace<CompeteChannel>(competeChannel_, app->competeService, nullptr); }

void OnlineModel::createDDZGameChannel() {
  destroyDDZGameChannel();
  DDZFacade::initMsgProxy("EVT_DDZGAME_SEND_MSG");
  // The game's seat model has to know which player is ours before the channel below can bring it
  // messages.
  if (gddz) gddz->seatModel->setMyUserId(app->userModel->getMyUserId());
  replace(ddzGameChannel_, app->ddzGameService, DDZGameChannel::create());
  createTableChannel(ddzGameChannel_);
}

void OnlineModel::destroyDDZGameChannel() {
  replace<DDZGameChannel>(ddzGameChannel_, app->ddzGameService, nullptr);
  destroyTableChannel();
}

void OnlineModel::createGameChannel() {
  // Clears both matching flags too, so matching_ is set only further down, and a caller who wants
  // auto-match must call setAutoMatch after this method.
  destroyGameChannel();
  app->gameService->ClearSeq();
  replace(gameChannel_, app->gameService, GameChannel::create());
  app->gameTableModel->reset();
  matching_ = true;
  createTableChannel(gameChannel_);
}

void OnlineModel::destroyGameChannel() {
  // The table channel goes first, since its handler is the game channel released below.
  destroyTableChannel();
  matching_ = false;
  autoMatch_ = false;
  replace<GameChannel>(gameChannel_, app->gameService, nullptr);
  app->gameModel->reset();
}

void OnlineModel::createTableChannel(TableEventHandler* handler) {
  destroyTableChannel();
  replace(tableChannel_, app->tableService, TableChannel::create(handler));
}

void OnlineModel::destroyTableChannel() { replace<TableChannel>(tableChannel_, app->tableService, nullptr); }
