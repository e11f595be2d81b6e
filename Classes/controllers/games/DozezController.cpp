/*
 * Turns each of its events into a request to the web manager, stores the reply in DozezModel and
 * then tells the views by an NTF event, so a view reads the model only after it has changed. A
 * light runs in two steps: the reply applies the cost and the board at once, while the awards
 * travel with NTF_DOZEZ_LIGHT_FINISH and are credited when NTF_DOZEZ_REWARD_ADD brings them back.
 * Between the two, the model holds the lighting flag, which keeps a second light out, and the
 * refresh time, which stamps the credits.
 */
#include "controllers/games/DozezController.h"

#include "config/Props.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/games/DozezModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Dozez.h"

namespace {

constexpr int Quiet = 0;
// Refusal code of a light that makes the controller read the configuration again.
constexpr int StaleConfig = 5500;
constexpr int Claimed = 2;

}  // namespace

DozezController::DozezController() : BaseController("DozezController") {
  handle({{"EVT_DOZEZ_CONFIG", &DozezController::doGetDozezConfig},
          {"EVT_DOZEZ_LIGHT", &DozezController::doGetDozezLight},
          {"EVT_DOZEZ_RECORD", &DozezController::doGetDozezRecord},
          {"NTF_DOZEZ_REWARD_ADD", &DozezController::doAddLightReward},
          {"EVT_DOZEZ_BOX_CONFIG", &DozezController::doGetDozezBoxConfig},
          {"EVT_DOZEZ_BOX_REWARD", &DozezController::doGetDozezBoxReward}});
}

// Shared by the cost of a light and the rewards of a box, so both reach the player's holdings by
// the same path.
void DozezController::updateProps(const std::vector<QVPROPITEMNUM>& props) { rewards::applyTotals(props); }

void DozezController::doGetDozezConfig(int visible) {
  const bool quiet = visible == Quiet;
  const auto stored = [quiet](const DozezCfgResult& result) {
    DozezModel* model = app->dozezModel;
    model->setVersion(result.ver);
    model->setProbabilityUrl(result.explainurl);
    model->setHelpUrl(result.url);
    model->setDozezTime(result.title);
    model->setDozezCfg(result.items);
    dispatchEvent(quiet ? "NTF_UPDATE_DOZEZ_LAYER" : "NTF_SHOW_DOZEZ_LAYER");
  };
  // Sends the version held now. The reply stores its own version, which later lights send in turn.
  app->webManager->doGetDozezConfig(app->dozezModel->getVersion(), request().overlay(!quiet).then(stored));
}

void DozezController::doGetDozezLight(const engine::Value& play) {
  DozezModel* model = app->dozezModel;
  // A play that comes while another light is running is dropped without an event.
  if (model->getBenkoing()) return;
  // Set before the request goes out, so a quick second tap already finds it. A failure clears it
  // below; a success leaves it set for the view to clear.
  model->setBenkoing(true);
  const auto lit = [](const DozezRewardResult& result) {
    updateProps(result.costinfolist);
    DozezModel* model = app->dozezModel;
    model->updateBoxInfo(result.type, result.boxinfolist);
    model->updateLight(result.type, result.lightlist);
    model->updateEnergy(result.type, result.energy);
    model->updateLeftTime(result.type, result.timeleft);
    // Marks the moment of this reply; doAddLightReward reads it back as the stamp of the credits,
    // however late the view asks for them.
    model->setRefreshTime();
    // The view clears the lighting flag before its next light.
    const QVBENKOREWARD light = result;
    // The pointer is to a local that ends with this callback, so a handler that needs the awards
    // later has to copy them.
    dispatchEvent("NTF_DOZEZ_LIGHT_FINISH", &light);
  };
  const auto failed = [](const WebResult&) {
    app->dozezModel->setBenkoing(false);
    dispatchEvent("NTF_DOZEZ_LIGHT_FAILED");
  };
  // A stale configuration is read again in place of a toast.
  const auto refused = [this](const WebResult& result) {
    // The quiet mode ends in NTF_UPDATE_DOZEZ_LAYER and opens nothing. The refused play is not
    // sent again.
    if (result.code == StaleConfig) return doGetDozezConfig(Quiet);
    toastRefusal(result.reason);
  };
  app->webManager->doGetDozezLight(play["type"].asInt(), play["mult"].asInt(), model->getVersion(),
                                   request().overlay(false).onFailure(failed).onRefusal(refused).then(lit));
}

void DozezController::doAddLightReward(const QVBENKOREWARD& light) {
  const auto stamp = static_cast<uint64_t>(app->dozezModel->getRefreshTime());
  for (const QVPROPITEMNUM& award : light.awardinfolist) {
    // propnum is handed on as the new balance and propchg is what was won: with propnum 1200 and
    // propchg 200 the balance becomes 1200, and the popup below formats 200.
    if (award.propid == prop::Beans) {
      app->userModel->updateMyQdou(static_cast<uint64_t>(award.propnum), stamp);
    } else if (award.propid == prop::Coins) {
      app->userModel->updateMyCoin(static_cast<uint64_t>(award.propnum), stamp);
    } else {
      app->propsDataModel->updatePropInfo(award.propid, award.propnum, static_cast<int>(award.propnum), stamp);
    }
  }
  // The emptiness test also guards front() below. The popup is only for a hidden view, and it
  // names the first award alone.
  if (light.awardinfolist.empty() || !app->dozezModel->getHidden()) return;
  const QVPROPITEMNUM& first = light.awardinfolist.front();
  dispatchEvent("NTF_DOZEZ_HIDDEN_POP", config::getPropName(first.propid) + "×" + util::formatNumber(first.propchg));
}

void DozezController::doGetDozezBoxConfig(const engine::Value& box) {
  const int boxId = box["boxid"].asInt();
  const auto stored = [boxId](const DozezBoxCfgResult& result) {
    QVBENKOBOXCONFIG config = result;
    config.boxid = boxId;  // The reply does not name the box.
    app->dozezModel->setDozezBoxCfg(config);
    dispatchEvent("NTF_SHOW_DOZEZ_BOX_LAYER");
  };
  app->webManager->doGetDozezBoxConfig(box["type"].asInt(), boxId, request().then(stored));
}

void DozezController::doGetDozezBoxReward(const engine::Value& claim) {
  const int type = claim["type"].asInt();
  const int boxId = claim["boxid"].asInt();
  const int multiple = claim["mult"].asInt();
  // The claim's own values are captured because the updates below need them once the reply is in.
  const auto claimed = [type, boxId, multiple](const DozezBoxRewardResult& result) {
    DozezModel* model = app->dozezModel;
    model->updateEnergy(type, result.energy);
    model->updateBoxInfo(type, result.boxinfolist);
    // Marked after the reply's box list is applied, so the claim's status and multiple are written
    // last.
    model->updateBoxStatus(type, boxId, Claimed);
    model->updateBoxMultiple(type, boxId, multiple);
    updateProps(result.rewardlist);
    if (!result.rewardlist.empty()) dispatchEvent("NTF_SHOW_DOZEZ_REWARD_LAYER", &result.rewardlist);
    dispatchEvent("NTF_DOZEZ_BOX_REWARD");
  };
  app->webManager->doGetDozezBoxReward(type, boxId, multiple, request().then(claimed));
}

void DozezController::doGetDozezRecord() {
  const auto listed = [](const DozezRecordResult& result) {
    app->dozezModel->setDozezRecords(result.records);
    dispatchEvent("NTF_SHOW_DOZEZ_RECORD_LAYER");
  };
  app->webManager->doGetDozezRecord(request().then(listed));
}
