#include "controllers/mail/MailController.h"

#include <vector>

#include "Engine/core/Log.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/session/RemoteModel.h"
#include "models/social/MailModel.h"
#include "web/WebManager.h"
#include "web/results/Mail.h"

namespace {

constexpr float CheckSeconds = 300;

// Writes the attachments' totals into the models, and gives their changes for the reward pop-up.
std::vector<QVPROPNUM> applyAttachments(const std::vector<QVPROPCOSTINFO>& props) {
  std::vector<QVPROPNUM> totals;
  std::vector<QVPROPNUM> changes;
  for (const QVPROPCOSTINFO& prop : props) {
    totals.push_back({static_cast<int>(prop.propid), prop.propnum});
    changes.push_back({static_cast<int>(prop.propid), prop.changenum});
  }
  rewards::applyTotals(totals);
  return changes;
}

}  // namespace

MailController::MailController() : BaseController("MailController") {
  handle({{"EVT_MAIL_UPDATE_COUNT", &MailController::doGetMailCount},
          {"EVT_MAIL_UPDATE_LIST", &MailController::doGetMailList},
          {"EVT_MAIL_DETAIL", &MailController::doGetMailDetail},
          {"EVT_MAIL_ATTACH", &MailController::doGetMailAttach},
          {"EVT_MAIL_CEHCK_START", &MailController::onMailCheckStart},
          {"EVT_MAIL_CEHCK_STOP", &MailController::onMailCheckStop},
          {"EVT_MAIL_READ_ALL", &MailController::doReadMailAttachAll},
          {"EVT_MAIL_CLEAR_ALL", &MailController::doDeleteMailReadAll}});
}

void MailController::onMailError(const WebResult& result) {
  if (!result.reason.empty()) toastRefusal(result.reason);
}

WebRequest MailController::mailRequest() {
  WebRequest mail = request();
  mail.onRefusal(onMailError);
  return mail;
}

void MailController::doGetMailCount() {
  engine::log::info("MailController::doGetMailCount");
  const auto counted = [](const GetMailAbstractResult& result) {
    app->mailModel->updateFreshTime();
    app->mailModel->updateMailUnread(result.total, result.unread);
  };
  app->webManager->doGetMailAbstract(request().silent().then(counted));
}

void MailController::doGetMailList() {
  engine::log::info("MailController::doGetMailList");
  const auto listed = [](const GetMailListResult& result) {
    app->mailModel->updateFreshTime();
    app->mailModel->updateMailList(result.total, result.unread, result.ver, result.curdate, result.mails, false);
    dispatchEvent("NTF_MAIL_UPDATE_LIST");
  };
  app->webManager->doGetMailList(app->mailModel->getVersion(), true, mailRequest().then(listed));
}

void MailController::doGetMailDetail(const std::string& mailId) {
  engine::log::info("MailController::doGetMailDetail");
  const auto show = [](const std::string& id) {
    const QVMAIL mail = app->mailModel->getMail(id);
    dispatchEvent("NTF_MAIL_DETAIL", &mail);
  };
  if (app->mailModel->isGotDetail(mailId)) return show(mailId);
  const auto fetched = [show, mailId](const GetMailDetailResult& result) {
    QVMAIL mail = result;
    if (mail.id.empty()) mail.id = mailId;
    app->mailModel->updateMailContent(mail);
    show(mail.id);
  };
  app->webManager->doGetMailDetail(mailId, mailRequest().then(fetched));
}

void MailController::doGetMailAttach(const std::string& mailId) {
  const auto taken = [](const GetMailAttachResult& result) {
    app->mailModel->updateMailAttach(result.mailid, result.outdate, true);
    const std::vector<QVPROPNUM> changes = applyAttachments(result.props);
    dispatchEvent("NTF_GET_REWARD", &changes);
  };
  app->webManager->doGetMailAttach(mailId, mailRequest().then(taken));
}

// Both replies hold the whole mailbox after the change.
void MailController::onMailboxChanged(const GetMailOptionAllResult& result) {
  app->mailModel->updateMailList(result.total, result.unread, result.ver, result.curdate, result.mails, true);
  const std::vector<QVPROPNUM> changes = applyAttachments(result.props);
  dispatchEvent("NTF_MAIL_UPDATE");
  dispatchEvent("NTF_GET_REWARD", &changes);
}

void MailController::doReadMailAttachAll() {
  app->webManager->doReadMailAttachAll(mailRequest().then(&MailController::onMailboxChanged));
}

void MailController::doDeleteMailReadAll() {
  app->webManager->doDeleteMailReadAll(mailRequest().then(&MailController::onMailboxChanged));
}

void MailController::onMailCheckStart() {
  engine::log::info("MailController::onMailCheckStart");
  if (checkStarted_) return;
  checkMail();
  checkStarted_ = true;
  tick(&MailController::checkMail, this, CheckSeconds);
}

void MailController::onMailCheckStop() {
  engine::log::info("MailController::onMailCheckStop");
  unTick(&MailController::checkMail, this);
  checkStarted_ = false;
}

void MailController::checkMail() {
  if (!app->remoteModel->isOnline()) return;
  engine::log::info("MailController::checkMail");
  if (app->mailModel->isFreshable()) doGetMailCount();
}
