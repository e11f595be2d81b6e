/*
 * Carries family requests out as events and hands the codes that come back to callbacks, so a
 * dialog needs no direct call to whoever handles the request.
 */
#include "features/family/FamilyRequests.h"

#include "ui/View.h"

namespace familyrequests {

void send(FamilyOperation code, engine::Value argument) {
  const FamilyEvent request{.code = code, .value = std::move(argument)};
  // The payload is a local and is gone once this function returns.
  EventWrapper::dispatchEvent("EVT_FAMILY", &request);
}

void listenToFinish(EventWrapper& owner, std::function<void(FamilyOperation)> finished) {
  owner.addEventListener("NTF_FAMILY_FINISH", [finished = std::move(finished)](engine::Event* event) {
    if (event->hasPayload()) finished(static_cast<FamilyOperation>(event->asInt()));
  });
}

void closeOnFinish(EventWrapper& owner, engine::Node* dialog, FamilyOperation code, std::string text) {
  listenToFinish(owner, [dialog, code, text = std::move(text)](FamilyOperation done) {
    // Reports for other operations arrive here too and must leave this dialog open.
    if (done != code) return;
    toast(text);
    dialog->removeFromParent();
  });
}

}  // namespace familyrequests
