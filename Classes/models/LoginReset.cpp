/*
 * Clears the shared state of the previous account in one pass through a fixed list of models. The
 * remembered login goes first, through a call of its own, and then each listed model's virtual
 * reset() decides what it forgets. The pointers are read from `app` at each call, so the models
 * must have been created before.
 */
#include "models/LoginReset.h"

#include "app/Application.h"
#include "models/Model.h"
#include "models/games/AttachedGameModel.h"
#include "models/games/MoreGameModel.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/InviteModel.h"
#include "models/rewards/PromotionModel.h"
#include "models/rewards/QuestionModel.h"
#include "models/rewards/SignModel.h"
#include "models/rewards/TaskModel.h"
#include "models/session/AccountModel.h"
#include "models/session/ExperienceModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/MagicBeanModel.h"
#include "models/shop/ShopModel.h"
#include "models/social/FamilyModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "models/social/MailModel.h"
#include "models/social/RankInfoModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/KickUserModel.h"
#include "models/table/ManagerModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"

// A model joins the reset by being listed here, and its header must be included above, since the
// conversion to Model* needs the complete class. The second entry of `remoteModel` resets it again
// after all the others but `familyRecruitModel`.
std::vector<Model*> modelsResetForLogin() {
  return {
      app->userModel,     app->roomModel,          app->gameModel,          app->mobileFeeModel,
      app->rankInfoModel, app->signModel,          app->remoteModel,        app->propsDataModel,
      app->taskModel,     app->shopModel,          app->memberModel,        app->userShowInfoModel,
      app->kickUserModel, app->mailModel,          app->inviteModel,        app->familyModel,
      app->managerModel,  app->gameVideoModel,     app->activityModel,      app->magicBeanModel,
      app->viewerModel,   app->accountModel,       app->moreGameModel,      app->attachedGameModel,
      app->questionModel, app->experienceModel,    app->exclusiveGiftModel, app->promotionModel,
      app->remoteModel,   app->familyRecruitModel,
  };
}

void resetModelsForLogin() {
  // This model is not in the list, so its reset() is not run from here.
  app->localStorageModel->clearRecordLogin();
  // The base reset() does nothing, so a listed model that does not override it stays as it is.
  for (Model* model : modelsResetForLogin()) model->reset();
}
