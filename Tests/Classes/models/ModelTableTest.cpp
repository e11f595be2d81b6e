// Each model may use only those created before it, and a login must forget the previous account in the same order on
// every device, so both sequences are pinned here.
#include <gmock/gmock.h>

#include "Tests/Classes/models/ModelFixture.h"
#include "app/Application.h"
#include "models/LoginReset.h"
#include "models/Model.h"

namespace {

using ModelTable = ModelFixture;

// Takes any range of Model pointers, so the same helper reads both the start-up list and the login
// list. The names come out in the order of the range, with repeats kept, and the checks rely on
// both.
template <class Models>
std::vector<std::string> namesOf(const Models& models) {
  std::vector<std::string> names;
  for (const Model* model : models) names.push_back(model->getName());
  return names;
}

// A new model has to be added here at the place where it is created, not merely at the end,
// because ElementsAre compares both position and length.
TEST_F(ModelTable, StartUpCreatesTheFortySevenInOrderBeforeTheConnection) {
  EXPECT_THAT(namesOf(parts().models()),
              testing::ElementsAre("LocalStorageModel", "BrokenModel", "RemoteModel", "UserModel", "RoomModel",
                                   "MobileFeeModel", "RankInfoModel", "GameModel", "SignModel", "OnlineModel",
                                   "GameTableModel", "PrivyModel", "ChatModel", "PropsDataModel", "TaskModel",
                                   "ShopModel", "FreeMoneyModel", "ExchangeModel", "HornModel", "RozazeModel",
                                   "MemberModel", "UserShowInfoModel", "KickUserModel", "ManagerModel", "RedBagModel",
                                   "MoreGameModel", "GuessCardsModel", "ViewerModel", "MailModel", "InviteModel",
                                   "FamilyModel", "RewardMoneyModel", "GameVideoModel", "ActivityModel",
                                   "MagicBeanModel", "MammonModel", "AttachedGameModel", "CompeteModel", "AccountModel",
                                   "ExclusiveGiftModel", "GameSurpriseGiftModel", "QuestionModel", "ExperienceModel",
                                   "PromotionModel", "NameplateModel", "FamilyRecruitModel", "DozezModel"));
  // Both must still be null once the models exist, so no model can use them while it is being
  // created.
  EXPECT_EQ(app->connectProxy, nullptr);
  EXPECT_EQ(app->webManager, nullptr);
}

// The list has thirty entries for twenty-nine models, as RemoteModel stands in seventh place and
// again next to last. LocalStorageModel and HornModel are absent, which is why the remembered
// account and the last horn text outlive a login.
TEST_F(ModelTable, TheLoginResetsTwentyNineInOrderAndTheRemoteModelTwice) {
  // The order differs from that of creation: GameModel comes before MobileFeeModel here and after
  // RankInfoModel there. UserModel, MagicBeanModel and ViewerModel must keep their relative order,
  // since a listener to the magic bean's event reads the other two.
  EXPECT_THAT(
      namesOf(modelsResetForLogin()),
      testing::ElementsAre("UserModel", "RoomModel", "GameModel", "MobileFeeModel", "RankInfoModel", "SignModel",
                           "RemoteModel", "PropsDataModel", "TaskModel", "ShopModel", "MemberModel",
                           "UserShowInfoModel", "KickUserModel", "MailModel", "InviteModel", "FamilyModel",
                           "ManagerModel", "GameVideoModel", "ActivityModel", "MagicBeanModel", "ViewerModel",
                           "AccountModel", "MoreGameModel", "AttachedGameModel", "QuestionModel", "ExperienceModel",
                           "ExclusiveGiftModel", "PromotionModel", "RemoteModel", "FamilyRecruitModel"));
}

}  // namespace
