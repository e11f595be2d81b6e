/*
 * Builds the parts that the rest of the program reaches through the global `app`, and takes them
 * down in reverse. Each step creates a part, stores its pointer in `app`, and appends an owner to
 * one list, so the order of the lines here decides both what a part can find while it is set up
 * and what is still there while it is let go. State comes first, then the connection services, the
 * web manager and the controllers.
 */
#include "app/AppParts.h"

#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/CompeteService.h"
#include "Net/Socket/Services/DDZGameService.h"
#include "Net/Socket/Services/GameService.h"
#include "Net/Socket/Services/GameSubScribeService.h"
#include "Net/Socket/Services/HornService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/TableService.h"
#include "config/OnlineParams.h"
#include "controllers/ControllerManager.h"
#include "models/games/AttachedGameModel.h"
#include "models/games/DozezModel.h"
#include "models/games/GuessCardsModel.h"
#include "models/games/MammonModel.h"
#include "models/games/MoreGameModel.h"
#include "models/games/RozazeModel.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/rewards/GameSurpriseGiftModel.h"
#include "models/rewards/InviteModel.h"
#include "models/rewards/PromotionModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/rewards/RewardMoneyModel.h"
#include "models/rewards/SignModel.h"
#include "models/rewards/TaskModel.h"
#include "models/session/AccountModel.h"
#include "models/session/ExperienceModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/BrokenModel.h"
#include "models/shop/ExchangeModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "models/social/HornModel.h"
#include "models/social/MailModel.h"
#include "models/social/RankInfoModel.h"
#include "models/social/RedBagModel.h"
#include "models/table/ChatModel.h"
#include "models/table/CompeteModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/KickUserModel.h"
#include "models/table/ManagerModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/NameplateModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "util/CWorkQueue.h"
#include "web/WebManager.h"

// Null before an AppParts is constructed and after it is destroyed. It points into that object and
// owns nothing.
Application* app = nullptr;

// The member is constructed before this body runs, so its address is good here. Only one AppParts
// should live at a time: a second would redirect `app`, and clear it at its own end.
AppParts::AppParts() { app = &application_; }

AppParts::~AppParts() {
  // The queue is cleared while all the parts and `app` are still there. It is null if
  // initializeState() was never called. The parts then go one by one from the back, since a
  // vector's own clearing promises no such order. Each owner nulls its member in `app` before it
  // lets go of the part.
  if (application_.workQueue) application_.workQueue->Clear();
  while (!parts_.empty()) parts_.pop_back();
  // Comes last, because the owners above write into the structure and a part's destructor may
  // still read `app`.
  app = nullptr;
}

void AppParts::initializeState() {
  // First in, so last to be let go: the other parts can still find the queue while they are taken
  // down.
  create(app->workQueue);
  // Initialised before the models are created, so that a model's init() can already read the
  // parameters.
  create(app->onlineParams)->initialize();
  initializeModels();
}

// Each model may use those before it.
void AppParts::initializeModels() {
  // The member is set before init() is called, so a model can be found through `app` during its
  // own init(). The third one, remoteModel, finds localStorageModel and brokenModel ready, but
  // userModel still null. Moving a line also changes the order of models() and of the taking down.
  createModel(app->localStorageModel);
  createModel(app->brokenModel);
  createModel(app->remoteModel);
  createModel(app->userModel);
  createModel(app->roomModel);
  createModel(app->mobileFeeModel);
  createModel(app->rankInfoModel);
  createModel(app->gameModel);
  createModel(app->signModel);
  createModel(app->onlineModel);
  createModel(app->gameTableModel);
  createModel(app->privyModel);
  createModel(app->chatModel);
  createModel(app->propsDataModel);
  createModel(app->taskModel);
  createModel(app->shopModel);
  createModel(app->freeMoneyModel);
  createModel(app->exchangeModel);
  createModel(app->hornModel);
  createModel(app->rozazeModel);
  createModel(app->memberModel);
  createModel(app->userShowInfoModel);
  createModel(app->kickUserModel);
  createModel(app->managerModel);
  createModel(app->redBagModel);
  createModel(app->moreGameModel);
  createModel(app->guessCardsModel);
  createModel(app->viewerModel);
  createModel(app->mailModel);
  createModel(app->inviteModel);
  createModel(app->familyModel);
  createModel(app->rewardMoneyModel);
  createModel(app->gameVideoModel);
  createModel(app->activityModel);
  createModel(app->magicBeanModel);
  createModel(app->mammonModel);
  createModel(app->attachedGameModel);
  createModel(app->competeModel);
  createModel(app->accountModel);
  createModel(app->exclusiveGiftModel);
  createModel(app->gameSurpriseGiftModel);
  createModel(app->questionModel);
  createModel(app->experienceModel);
  createModel(app->promotionModel);
  createModel(app->nameplateModel);
  createModel(app->familyRecruitModel);
  createModel(app->dozezModel);
}

void AppParts::initializeLogic() {
  // Ahead of the web manager and the controllers, which can thus find the proxy and its services
  // when they are initialised.
  initializeConnectServices();
  create(app->webManager)->initialize();
  create(app->controllerManager)->initialize();
}

void AppParts::initializeConnectServices() {
  // The proxy is created before its eight services, so it is let go after them.
  ConnectProxy* proxy = create(app->connectProxy);
  proxy->Register(create(app->hornService));
  proxy->Register(create(app->tableService));
  proxy->Register(create(app->gameService));
  proxy->Register(create(app->matchService));
  proxy->Register(create(app->attachedService));
  proxy->Register(create(app->competeService));
  proxy->Register(create(app->ddzGameService));
  proxy->Register(create(app->gameSubScribeService));
  // Comes after the last Register, so that the proxy is configured with all eight services known
  // to it. A new service belongs above this line.
  proxy->Configure();
}
