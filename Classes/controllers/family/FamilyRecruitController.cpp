/*
 * Asks the server about a family's advertisement and keeps the answers in the family-recruiting
 * model. Each handler sends one web request, stores the reply in its hook and only then dispatches
 * a notice, so a view that reads the model on the notice finds the new values. The send and save
 * times reach the model twice, inside the configuration and through setters of their own, and the
 * two must stay equal.
 */
#include "controllers/family/FamilyRecruitController.h"

#include "models/social/FamilyRecruitModel.h"
#include "web/WebManager.h"
#include "web/results/FamilyHorn.h"

namespace {

FamilyRecruitModel* recruit() { return app->familyRecruitModel; }

}  // namespace

FamilyRecruitController::FamilyRecruitController() : BaseController("FamilyRecruitController") {
  handle({
      {"EVT_FAMILYHORN_CFG", &FamilyRecruitController::doFamilyHornCfg},
      {"EVT_FAMILYHORN_SAVE", &FamilyRecruitController::doFamilyHornSave},
      {"EVT_FAMILYHORN_SEND", &FamilyRecruitController::doFamilyHornSend},
      {"EVT_FAMILYHORN_INFO", &FamilyRecruitController::doFamilyHornInfo},
  });
}

// A saved contact means that the family has an advertisement to show; without one the owner writes it.
void FamilyRecruitController::doFamilyHornCfg() {
  app->webManager->doFamilyHornCfg(request().then([](const FamilyHornCfgResult& result) {
    recruit()->setFamilyHornCfg(result);
    recruit()->setFamilyRecruitSendTime(result.sendtimeleft);
    recruit()->setFamilyRecruitSaveTime(result.savetimeleft);
    recruit()->setNeedHornNum(result.needhornnum);
    dispatchEvent(result.contact.empty() ? "NTF_SHOW_FAMILYRECRUIT" : "NTF_SHOW_FAMILYRECRUITINFO");
  }));
}

void FamilyRecruitController::doFamilyHornSave(const engine::Value& text) {
  // Both texts are copied out of the event's value, because the hook needs them when the reply
  // arrives.
  const std::string content = text["content"].asString();
  const std::string contact = text["contact"].asString();
  app->webManager->doFamilyHornSave(content, contact,
                                    request().then([content, contact](const FamilyHornSaveResult& result) {
                                      // The hook takes only the save time from the reply. The
                                      // texts are the captured ones, put into a copy of the stored
                                      // configuration so that its other fields, such as the send
                                      // time, stay as they were.
                                      FAMILYHORN_CFG config = recruit()->getFamilyHornCfg();
                                      config.content = content;
                                      config.contact = contact;
                                      config.savetimeleft = result.savetimeleft;
                                      recruit()->setFamilyHornCfg(config);
                                      recruit()->setFamilyRecruitSaveTime(result.savetimeleft);
                                      dispatchEvent("NTF_SHOW_FAMILYRECRUITINFO");
                                    }));
}

void FamilyRecruitController::doFamilyHornSend() {
  app->webManager->doFamilyHornSend(request().then([](const FamilyHornSendResult& result) {
    // Sending changes neither content nor contact, so only the send time is replaced in the stored
    // configuration.
    FAMILYHORN_CFG config = recruit()->getFamilyHornCfg();
    config.sendtimeleft = result.sendtimeleft;
    recruit()->setFamilyHornCfg(config);
    recruit()->setFamilyRecruitSendTime(result.sendtimeleft);
    recruit()->setNeedHornNum(result.needhornnum);
    dispatchEvent("NTF_UPDATE_FAMILYRECRUITINFO");
  }));
}

void FamilyRecruitController::doFamilyHornInfo(int familyId) {
  app->webManager->doFamilyHornInfo(familyId, request().then([](const FamilyHornInfoResult& result) {
    recruit()->setFamilyHornInfo(result);
    dispatchEvent("NTF_SHOW_FAMILYINFO");
  }));
}
