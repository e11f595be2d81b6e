// The hall's answers to the user centre: the centre itself, and the dialogs that its tabs and the user controllers ask
// for.
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/account/usercenter/avatar/AvatarDialogs.h"
#include "features/account/usercenter/avatar/SetFaceDialog.h"
#include "features/account/usercenter/credit/CreditDialogs.h"
#include "features/account/usercenter/info/NickDialogs.h"
#include "features/account/usercenter/record/RecordDialogs.h"
#include "hall/Home.h"
#include "records/Shop.h"
#include "records/User.h"
#include "ui/dialogs/offers/PropDetailDialog.h"

// The centre, SetFaceDialog and AvatarTypeDialog share userCenterLayer, so the two dialogs lie
// over the centre and go with it when the layer is emptied. The other dialogs go through open().
void Home::listenToUserCentre() {
  listen({
      {"NTF_SHOW_USERCENTER",
       [this](std::optional<int> tab) {
         // Emptied before the new centre is made, so that a repeated request does not stack
         // centres. If create() then fails, the layer stays empty.
         layers_.userCenterLayer->removeAllChildren();
         // An event without a tab opens the centre on InfoTab.
         if (UserCenterLayer* centre = UserCenterLayer::create(tab.value_or(UserCenterLayer::InfoTab))) {
           layers_.userCenterLayer->addChild(centre);
         }
       }},
      {"NTF_SET_FACE_LAYER", [this] { layers_.userCenterLayer->addChild(SetFaceDialog::create()); }},
      {"NTF_AVATAR_TYPE", [this] { layers_.userCenterLayer->addChild(build<AvatarTypeDialog>()); }},
      {"NTF_MODIFY_NICK",
       [this](const Value& change) {
         // The change must carry "nick" and "coin", the latter as a number.
         open(ConfirmModifyDialog::create(change["nick"].asString(), change["coin"].asInt()));
       }},
      {"NTF_MODIFY_WECHAT", [this] { open(WechatModifyDialog::create()); }},
      {"NTF_RECORD_DIALOG", [this] { open(RecordDialog::create()); }},
      {"NTF_RECORDHELP_DIALOG", [this] { open(RecordHelpDialog::create()); }},
      {"NTF_SHOW_PROP_DETAIL_DIALOG", [this](const QVSHOPITEMINFO& item) { open(PropDetailDialog::create(item)); }},
      {"NTF_CREDIT_RECORD", [this](const QVCREDITRECORD& record) { open(CreditRecordDialog::create(record)); }},
      {"NTF_CREDIT_RULE", [this](const std::string& url) { open(CreditRuleDialog::create(url)); }},
      {"NTF_CREDIT_LOW",
       [this](const std::string& text) {
         // Taken down first, so that the waiting does not stay up along with the dialog.
         hideWaiting();
         open(CreditLowDialog::create(text, false));
       }},
  });
}
