/*
 * Fetches or submits the player's identity and acts on the status that comes back. Both requests
 * store their reply in the user model and then call finish, which reads the identity from there
 * and picks the reaction by kind. A plain fetch has no reaction beyond the finishing event, which
 * goes out for each kind.
 */
#include "controllers/identity/RealNameController.h"

#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/HallStart.h"
#include "records/User.h"
#include "util/CWorkQueue.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Register.h"

namespace {

enum Status { NotSubmitted = 0, UnderReview = 1, Verified = 2, Rejected = 3 };
constexpr int UnderAgeNotice = 2;

}  // namespace

RealNameController::RealNameController() : BaseController("RealNameController") {
  handle({
      {"EVT_REALNAME", &RealNameController::doGetRealName},
      {"EVT_REALNAME_AUTH", &RealNameController::doAuthRealName},
  });
}

// A failure toasts its reason, unless it was a common error.
void RealNameController::doGetRealName(int kind) {
  // Submit is reached only through doAuthRealName. Dropping other numbers here also makes the cast
  // to Kind below valid.
  if (kind != Fetch && kind != Refresh) return;
  app->webManager->doGetRealNameInfo(request().then([this, kind](const RealNameInfoResult& result) {
    app->userModel->setRealName(result);
    finish(static_cast<Kind>(kind));
  }));
}

void RealNameController::doAuthRealName(const QVREALNAME& identity) {
  app->webManager->doAuthRealName(identity.id, identity.name, request().then([this](const RealNameAuthResult& result) {
    // Must come before finish, which takes the identity from the model and not from the reply.
    app->userModel->setRealName(result);
    finish(Submit);
  }));
}

void RealNameController::finish(Kind kind) {
  screens::hideWaiting();
  const QVREALNAME identity = app->userModel->getRealName();
  if (kind == Submit) onSubmitted(identity);
  if (kind == Refresh) onRefreshed(identity);
  dispatchEvent("NTF_REALNAME_FINISH", kind);
}

// A minor may not play on: he is logged out, back in a new hall, and told why.
void RealNameController::onSubmitted(const QVREALNAME& identity) {
  // The status is tested before the age, so a refused identity is toasted and does not log the
  // player out.
  if (identity.status != UnderReview && identity.status != Verified) return toastRefusal("实名认证失败，请重新填写");
  if (!identity.adult) {
    dispatchEvent("EVT_CLEAR_LOGIN");
    screens::openHall(HallPage::Main, HallTip::None, true);
    // Queued after the hall has been asked to open, so that the notice is not sent in the middle
    // of the switch.
    app->workQueue->PushItem(this, [] { dispatchEvent("NTF_SHOW_COMMON_TIP_DIALOG", UnderAgeNotice); });
    return;
  }
  toastNotice(identity.status == Verified ? "实名认证成功" : "信息提交成功，系统审核中…");
  // A player who is not online yet has a login waiting for this submission; one who is online
  // needs nothing more.
  if (!app->remoteModel->isOnline()) dispatchEvent("EVT_LOGIN_CONTINUE");
}

// The identity dialog opens again unless the submission is under review.
void RealNameController::onRefreshed(const QVREALNAME& identity) {
  if (identity.status == UnderReview)
    return toastNotice(util::str_format("您的实名信息已填写，预计%s审核完成 ", identity.date.c_str()));
  if (identity.status == Rejected) toastRefusal("您实名认证失败，请重新填写");
  // A rejected identity gets both the toast and the dialog. A status outside the four known ones
  // does nothing here.
  if (identity.status == NotSubmitted || identity.status == Verified || identity.status == Rejected)
    dispatchEvent("NTF_REALNAME");
}
