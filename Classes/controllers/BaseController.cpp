/*
 * Turns failed replies into events for whoever shows them, and keeps a throttle per key for
 * repeated requests. isRefreshable() sets the throttles up when the remote model does not have
 * this controller registered, then asks the key's throttle; updateRefreshTime() and
 * updateRefreshResult() feed that throttle with requests and their outcomes.
 */
#include "controllers/BaseController.h"

#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "records/CommonError.h"

namespace {

constexpr float RefusalHeight = 300;
constexpr float NoticeHeight = 345;

// Low credit sends only the reason text. A frozen account with options sends the detailed record;
// without them it falls through to the common error like other codes.
void reportCommonError(const WebResult& result) {
  if (result.code == QVCOMMONERROR::kCreditLow) return EventWrapper::dispatchEvent("NTF_CREDIT_LOW", result.reason);

  const bool frozen = result.code == QVCOMMONERROR::kAccountFrozen;
  if (frozen && !result.erroptions.empty()) {
    const auto option = std::bind_front(BaseController::getValue, result);
    const QVFREZENERROR details{option("content"),     option("userid"),     option("violation"),
                                option("description"), option("contacturl"), option("contacttitle")};
    // The event carries a pointer to a local record, so a listener must copy what it wants to keep
    // beyond the dispatch.
    return EventWrapper::dispatchEvent("EVT_FROZEN_ERROR", &details);
  }
  const QVCOMMONERROR error{result.code, result.reason, frozen ? result.contacturl : ""};
  EventWrapper::dispatchEvent("EVT_COMMON_ERROR", &error);
}

}  // namespace

// The result is the same without `report`; only the event is left out.
bool BaseController::isCommonError(const WebResult& result, bool report) {
  if (result.code >= 0) return false;
  if (report) reportCommonError(result);
  return true;
}

std::string BaseController::getValue(const WebResult& result, const std::string& option) {
  const auto found = result.erroptions.find(option);
  return found == result.erroptions.end() ? "" : found->second;
}

void BaseController::toastRefusal(const std::string& text) { screens::showToast(text, RefusalHeight); }

void BaseController::toastNotice(const std::string& text) { screens::showToast(text, NoticeHeight); }

// Clears first, so an override has to call this before adding its keys, or they would be lost.
void BaseController::configRefreshInfos() {
  refreshInfos_.clear();
  app->remoteModel->registerRefreshController(name());
}

void BaseController::configRefreshInfo(const std::string& key, int intervalSeconds, int retryMax) {
  // A key configured twice keeps its first throttle, limits and state included.
  refreshInfos_.try_emplace(key, intervalSeconds, retryMax);
}

bool BaseController::isRefreshable(const std::string& key) {
  if (!app->remoteModel->isRefreshControllerRegistered(name())) configRefreshInfos();
  const auto found = refreshInfos_.find(key);
  return found == refreshInfos_.end() || found->second.allowsRequest();
}

void BaseController::updateRefreshTime(const std::string& key) {
  if (const auto found = refreshInfos_.find(key); found != refreshInfos_.end()) found->second.onRequest();
}

void BaseController::updateRefreshResult(const std::string& key, bool success) {
  if (const auto found = refreshInfos_.find(key); found != refreshInfos_.end()) found->second.onReply(success);
}
