#include "app/AppParts.h"

#include "Net/Socket/ConnectProxy.h"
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
#include "models/session/OnlineModel.h"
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

Application* app = nullptr;

AppParts::AppParts() { app = &application_; }

AppParts::~AppParts() {
  if (application_.workQueue) application_.workQueue->Clear();
  while (!parts_.empty()) parts_.pop_back();
  app = nullptr;
}

void AppParts::initializeState() {
  create(app->workQueue);
  create(app->onlineParams)->initialize();
  initializeModels();
}

// Each model may use those before it.
void AppParts::initializeModels() {
  create(app->localStorageModel)->init();
  create(app->brokenModel)->init();
  create(app->remoteModel)->init();
  create(app->userModel)->init();
  create(app->roomModel)->init();
  create(app->mobileFeeModel)->init();
  create(app->rankInfoModel)->init();
  create(app->gameModel)->init();
  create(app->signModel)->init();
  create(app->onlineModel)->init();
  create(app->gameTableModel)->init();
  create(app->privyModel)->init();
  create(app->chatModel)->init();
  create(app->propsDataModel)->init();
  create(app->taskModel)->init();
  create(app->shopModel)->init();
  create(app->freeMoneyModel)->init();
  create(app->exchangeModel)->init();
  create(app->hornModel)->init();
  create(app->rozazeModel)->init();
  create(app->memberModel)->init();
  create(app->userShowInfoModel)->init();
  create(app->kickUserModel)->init();
  create(app->managerModel)->init();
  create(app->redBagModel)->init();
  create(app->moreGameModel)->init();
  create(app->guessCardsModel)->init();
  create(app->viewerModel)->init();
  create(app->mailModel)->init();
  create(app->inviteModel)->init();
  create(app->familyModel)->init();
  create(app->rewardMoneyModel)->init();
  create(app->gameVideoModel)->init();
  create(app->activityModel)->init();
  create(app->magicBeanModel)->init();
  create(app->mammonModel)->init();
  create(app->attachedGameModel)->init();
  create(app->competeModel)->init();
  create(app->accountModel)->init();
  create(app->exclusiveGiftModel)->init();
  create(app->gameSurpriseGiftModel)->init();
  create(app->questionModel)->init();
  create(app->experienceModel)->init();
  create(app->promotionModel)->init();
  create(app->nameplateModel)->init();
  create(app->familyRecruitModel)->init();
  create(app->dozezModel)->init();
}

void AppParts::initializeLogic() {
  initializeConnectServices();
  create(app->webManager)->initialize();
  create(app->controllerManager)->initialize();
}

void AppParts::initializeConnectServices() {
  ConnectProxy* proxy = create(app->connectProxy);
  proxy->Register(create(app->hornService));
  proxy->Register(create(app->tableService));
  proxy->Register(create(app->gameService));
  proxy->Register(create(app->matchService));
  proxy->Register(create(app->attachedService));
  proxy->Register(create(app->competeService));
  proxy->Register(create(app->ddzGameService));
  proxy->Register(create(app->gameSubScribeService));
  proxy->Configure();
}
