/*
 * Turns the four modify events into web requests or, for an uploaded picture, takes in a result
 * that has already arrived. Nick and face changes share a pattern: a flag drops repeated requests,
 * a pending member keeps what was asked for, and the callback writes the reply into the user model
 * before it sends the finish event. Nick and avatar changes are then copied to the remembered
 * account, while gender goes to the user model alone.
 */
#include "controllers/profile/ModifyController.h"

#include "Engine/core/Log.h"
#include "config/Faces.h"
#include "controllers/account/RememberedAccount.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/CommonError.h"
#include "records/Stored.h"
#include "records/User.h"
#include "util/CharsetUtil.h"
#include "util/InputChecks.h"
#include "web/WebManager.h"
#include "web/results/User.h"

using engine::ValueMap;

namespace {

// Sent with a nick that fails the check on the device, in the same code and message form as a
// refused face change.
constexpr int NickRefused = 1110;
constexpr int WidestNick = 10;  // Five Chinese characters, or ten others.

// The first rule that the nick breaks, or an empty text.
std::string nickFault(const std::string& nick) {
  // The order decides which message is shown when several rules are broken. Six Chinese characters
  // measure 12 and are refused as too long before their characters are looked at.
  if (nick.empty()) return "昵称不能为空";
  if (GetStringLength(nick) > WidestNick) return "昵称不能超过5个汉字或10个字符";
  if (HasSpecialChars(nick)) return "昵称不能包含空格或特殊字符";
  return "";
}

// A guest's accounts are not remembered under his id.
void updateAccount(const std::function<void(QVACCOUNTINFO&)>& change) {
  if (!app->remoteModel->isGuestLogin()) updateRememberedAccount(change);
}

// The change holds both texts by reference, so it has to run before this function returns.
void rememberAvatar(const std::string& avatarurl, const std::string& avatar) {
  updateAccount([&](QVACCOUNTINFO& account) {
    account.avatarurl = avatarurl;
    account.avatar = avatar;
  });
}

// Shared by nick and gender. The event carries no data, since the toast has already shown the
// reason.
void onModifyRefused(const WebResult& result) {
  BaseController::toastRefusal(result.reason);
  EventWrapper::dispatchEvent("NTF_MODIFY_USERINFO_FAILED");
}

}  // namespace

ModifyController::ModifyController() : BaseController("ModifyController") {
  handle({
      {"EVT_MODIFY_NICK", &ModifyController::doModifyNick},
      {"EVT_MODIFY_GENDER", &ModifyController::doModifyGender},
      {"EVT_MODIFY_FACE", &ModifyController::doModifyFace},
      {"EVT_AVATAR_RESULT", &ModifyController::onAvatarResult},
  });
}

void ModifyController::doModifyNick(const std::string& nick) {
  engine::log::info("ModifyController >>> 修改昵称[昵称=%s]", nick.c_str());
  // This must come before pendingNick_ is written, or a second nick would replace the one whose
  // reply is still awaited.
  if (nickInProgress_) return;
  engine::log::info("ModifyController >>> 客户端修改昵称校验");
  if (const std::string fault = nickFault(nick); !fault.empty()) {
    dispatchEvent("NTF_MODIFY_USERINFO_VALIDATE_FALIED", ValueMap{{"code", NickRefused}, {"message", fault}});
    engine::log::info("ModifyController >>> 客户端修改昵称校验失败");
    return;
  }
  // Kept for the reply, which may leave the nick empty.
  pendingNick_ = nick;
  dispatchEvent("NTF_MODIFY_USERINFO_BEGIN");
  app->webManager->doModifyNick(nick, app->userModel->getUserInfoCost(),
                                request()
                                    .holding(nickInProgress_)
                                    .logs("ModifyController >>> 修改昵称完成")
                                    .onRefusal(onModifyRefused)
                                    .then(&ModifyController::onNickModified));
}

void ModifyController::onNickModified(const ModifyNickResult& result) {
  // If "abc" was sent and the reply's nick is empty, "abc" is stored; a nick in the reply takes
  // precedence.
  const std::string nick = result.nick.empty() ? pendingNick_ : result.nick;
  UserModel* user = app->userModel;
  // The next nick request sends this cost along, so it is renewed from each successful reply.
  user->setUserInfoCost(result.cost);
  user->updateMyNickName(nick);
  user->setUserInfoTime(result.time);
  user->updateMyCoin(result.balance, 0);
  dispatchEvent("NTF_MODIFY_USERINFO_FINISH");
  updateAccount([&](QVACCOUNTINFO& account) { account.nick = nick; });
}

// Not held back while an earlier change is on its way.
void ModifyController::doModifyGender(int gender) {
  engine::log::info("ModifyController >>> 修改性别[性别=%d]", gender);
  dispatchEvent("NTF_MODIFY_USERINFO_BEGIN");
  app->webManager->doModifyGender(gender, request()
                                              .logs("ModifyController >>> 修改性别完成")
                                              .onRefusal(onModifyRefused)
                                              .then([](const ModifyGenderResult& result) {
                                                // The gender stored is the one in the reply, not the
                                                // one asked for.
                                                app->userModel->updateMyGender(result.gender);
                                                dispatchEvent("NTF_MODIFY_USERINFO_FINISH");
                                              }));
}

void ModifyController::doModifyFace(int face) {
  engine::log::info("ModifyController >>> 修改头像[头像ID=%d]", face);
  if (faceInProgress_) return;
  // Set after the guard, so that a refusal names the face of the request under way and not of one
  // that was dropped.
  pendingFace_ = face;
  app->webManager->doModifyFace(
      config::getFaceAvatarName(face),
      request()
          .holding(faceInProgress_)
          .logs("ModifyController >>> 修改头像完成")
          .onRefusal([this](const WebResult& result) {
            dispatchEvent("NTF_MODIFY_FACE_FAILED",
                          ValueMap{{"code", result.code}, {"message", result.reason}, {"face", pendingFace_}});
          })
          .then(&ModifyController::onFaceModified));
  dispatchEvent("NTF_MODIFY_FACE_BEGIN");
}

void ModifyController::onFaceModified(const ModifyFaceResult& result) {
  app->userModel->updateMyAvatarUrl(result.avatarurl, result.avatar);
  dispatchEvent("NTF_MODIFY_FACE_FINISH");
  rememberAvatar(result.avatarurl, result.avatar);
}

void ModifyController::onAvatarResult(const QVIMGUPLOAD& upload) {
  // The upload's outcome is put into the form of a web reply so that the shared error check can
  // judge it. An error recognised there ends the handling without either avatar event.
  WebResult result;
  result.code = upload.code;
  result.reason = upload.reason;
  result.contacturl = upload.contacturl;
  result.erroptions = upload.options;
  if (isCommonError(result)) return;
  if (upload.code != 0) return dispatchEvent("NTF_AVATAR_FAILED", upload.reason);
  app->userModel->updateMyAvatarUrl(upload.avatarurl, upload.avatar);
  // The event passes the address of the caller's record, so a listener that needs it later has to
  // copy it.
  dispatchEvent("NTF_AVATAR_FINISH", &upload);
  rememberAvatar(upload.avatarurl, upload.avatar);
}
