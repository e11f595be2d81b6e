/*
 * Builds and tears down the one global table state. Starting again first drops the instance that
 * is left, so the models of one competition do not reach into the next. The message proxy comes
 * later than the rest, since it needs the name of the send event.
 */
#include "DDZ/DDZFacade.h"

#include "DDZ/DDZMsgProxy.h"
#include "DDZ/controllers/DDZControllerManager.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZChatModel.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"

DDZFacade* gddz = nullptr;

void DDZFacade::initialize() {
  finalize();
  gddz = new DDZFacade;
  // The global is set before this call, so the parts can already reach the facade through it while
  // they are built.
  gddz->init();
}

void DDZFacade::finalize() {
  if (!gddz) return;
  // Runs while the global still points here. The destructor calls it a second time and finds the
  // pointers empty.
  gddz->destroy();
  delete gddz;
  gddz = nullptr;
}

void DDZFacade::initMsgProxy(const std::string& sendEventName) {
  if (gddz) gddz->msgProxy = DDZMsgProxy::create(sendEventName);
}

DDZFacade::~DDZFacade() { destroy(); }

void DDZFacade::init() {
  controllerManager = std::make_unique<DDZControllerManager>();
  controllerManager->initialize();
  deckModel = std::make_unique<DDZDeckModel>();
  deckModel->init();
  gameModel = std::make_unique<DDZGameModel>();
  gameModel->init();
  seatModel = std::make_unique<DDZSeatModel>();
  seatModel->init();
  chatModel = std::make_unique<DDZChatModel>();
  chatModel->init();
  DDZGameConfig::initialize();
}

// The controllers and the proxy go first: they hear events that reach into the models.
void DDZFacade::destroy() {
  msgProxy.reset();
  controllerManager.reset();
  deckModel.reset();
  gameModel.reset();
  seatModel.reset();
  chatModel.reset();
}
