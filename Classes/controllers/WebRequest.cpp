/*
 * Carries out the steps that surround one web operation. The setters only record options; then()
 * or always() calls begin() and copies the request into the reply's callback, so options must be
 * set before it. On the reply end() runs first, undoing what begin() started; after it comes the
 * success handler or fail(), while always() passes every result to its handler.
 */
#include "controllers/WebRequest.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Stage.h"
#include "app/Screens.h"
#include "controllers/BaseController.h"

WebRequest::WebRequest(BaseController* controller) : controller_(controller) {}

WebRequest& WebRequest::overlay(bool shown) {
  overlay_ = shown;
  return *this;
}

WebRequest& WebRequest::silent(bool silent) {
  silent_ = silent;
  return *this;
}

WebRequest& WebRequest::afterFrame(bool later) {
  afterFrame_ = later;
  return *this;
}

void WebRequest::callAfterFrame(std::function<void()> call) { engine::stage().afterFrame(std::move(call)); }

WebRequest& WebRequest::holding(bool& inProgress) {
  // Keeps the address, so the flag must outlive the request.
  inProgress_ = &inProgress;
  return *this;
}

WebRequest& WebRequest::refreshing(std::string key) {
  refreshKey_ = std::move(key);
  return *this;
}

WebRequest& WebRequest::logs(const char* text) {
  logText_ = text;
  return *this;
}

WebRequest& WebRequest::refusalEvent(std::string name) {
  refusalEvent_ = std::move(name);
  return *this;
}

WebRequest& WebRequest::onRefusal(Hook hook) {
  onRefusal_ = std::move(hook);
  return *this;
}

WebRequest& WebRequest::onFailure(Hook hook) {
  onFailure_ = std::move(hook);
  return *this;
}

void WebRequest::begin() const {
  if (overlay_ && !silent_) screens::showWaiting();
  if (inProgress_) *inProgress_ = true;
  if (!refreshKey_.empty()) controller_->updateRefreshTime(refreshKey_);
}

void WebRequest::end(const WebResult& result) const {
  if (overlay_ && !silent_) screens::hideWaiting();
  if (logText_) engine::log::info("%s[code=%d]", logText_, result.code);
  if (inProgress_) *inProgress_ = false;
  if (!refreshKey_.empty()) controller_->updateRefreshResult(refreshKey_, result.succeeded());
}

void WebRequest::fail(const WebResult& result) const {
  // A silent request and a common error skip the toast and the refusal event, but onFailure_ still
  // runs. With code 5 and no hook for refusals, the reason is toasted, then the event goes out,
  // then onFailure_ is called.
  if (!silent_ && !BaseController::isCommonError(result)) {
    if (onRefusal_) {
      onRefusal_(result);
    } else {
      BaseController::toastRefusal(result.reason);
    }
    if (!refusalEvent_.empty()) EventWrapper::dispatchEvent(refusalEvent_);
  }
  if (onFailure_) onFailure_(result);
}
