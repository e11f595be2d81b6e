/*
 * Connects prop events to the table service, the web and the props model. Fetches and ordinary
 * uses replace the package with the one in the reply, while a clearing card is taken off locally
 * once the server has accepted it. Before a clearing card is used, its configuration is fetched
 * and a question is put together from the server's text and the player's present figures. The
 * dialog only receives that question; the use itself starts with a separate event. Callbacks
 * change the models first and send their finish event last, so listeners read the new state.
 */
#include "controllers/props/PropsDataController.h"

#include "DDZ/DDZRecords.h"
#include "Net/Socket/Services/TableService.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Prop.h"
#include "records/TableEvents.h"
#include "util/Format.h"
#include "web/WebManager.h"
#include "web/results/Prop.h"

using engine::ValueMap;
using util::str_format;

namespace {

// The text that all three clearing cards send with their finish event.
constexpr const char* Cleared = "清除成功，快快开始游戏吧。";

PropsDataModel* props() { return app->propsDataModel; }

// The figures that a clearing card would change, as its question shows them.
std::string clearedFigures(int propId) {
  // With an escape count of 3, prop 1008 gives "您的逃跑次数： 3". Score and escape cards read the game
  // info, the record card reads the displayed info, and any other prop leaves the text empty.
  const QVGAMEINFO game = app->userModel->getMyGameInfo();
  if (propId == PropsDataController::EscapeClear) return str_format("您的逃跑次数： %d", game.escape);
  if (propId == PropsDataController::ScoreClear) return str_format("您的积分： %d", game.score);
  if (propId != PropsDataController::RecordClear) return "";
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  return str_format("胜　率：%d%%　　　%d胜/%d负/%d平\n", me.winrate, me.win, me.lose, me.draw) +
         str_format("积　分：%d　　　逃　跑：%d次\n", me.score, me.escape) +
         str_format("等　级：%s（%d级）", me.degreename.c_str(), me.degreelevel);
}

}  // namespace

PropsDataController::PropsDataController() : BaseController("PropsDataController") {
  // The integers of NTF_GET_INT_EXP_INFO and EVT_PROP_COST_CONFIG are turned round: 0 makes the
  // fetch immediate, any other value does not. The two use events only pass an expression on; the
  // package changes through NTF_DECREASE_EXP and NTF_INCREASE_EXP.
  handle({
      {"NTF_GET_INT_EXP_INFO", [this](int active) { doGetPropsDataInfo(active == 0); }},
      {"USE_INT_EXP",
       [](const CIExpData& expression) {
         app->tableService->SendUseProp(expression.to_user_id, static_cast<int>(expression.prop_id),
                                        expression.prop_num);
       }},
      {"DDZ_USE_INT_EXP",
       [](const CIExpData& expression) {
         // The event carries the address of this local record, which is gone once the handler
         // returns, so a receiver has to copy what it keeps.
         const DDZPROPUSE use{expression.to_user_id, static_cast<int>(expression.prop_id), expression.prop_num};
         dispatchEvent("DDZ_EVT_USE_PROP", &use);
       }},
      {"NTF_DECREASE_EXP",
       [](const EXPRESSION& expression) { props()->decreasePropsByItemID(expression.propid, expression.repeat); }},
      {"NTF_INCREASE_EXP", [](const QVPROPNUM& prop) { props()->increaseIntExpByItemID(prop.propid, prop.num); }},
      {"EVT_USE_PROP", &PropsDataController::doUseProp},
      {"EVT_USE_ESCAPECLEAR_PROP", &PropsDataController::doEscapeClear},
      {"EVT_USE_SCORECLEAR_PROP", &PropsDataController::doScoreClear},
      {"EVT_USE_RECORDCLEAR_PROP", &PropsDataController::doRecordClear},
      {"EVT_PAUSE_PROP_TIME", &PropsDataController::doPausePropTime},
      {"EVT_PROP_COST_CONFIG", [this](int value) { doGetPropCostConfig(value == 0); }},
      {"EVT_GET_PROP_CONFIG", &PropsDataController::doGetPropConfig},
  });
}

// A fetch of its own accord fails unseen, and its answer waits for the frame to be drawn.
void PropsDataController::doGetPropsDataInfo(bool immediate) {
  app->webManager->doGetPropsDataInfo(request()
                                          .overlay(false)
                                          .silent(immediate)
                                          .afterFrame(immediate)
                                          .refusalEvent("NTF_GET_INT_EXP_INFO_FAILED")
                                          .then([](const GetPropsDataResult& result) {
                                            props()->setIntExpInfo(result.items);
                                            dispatchEvent("NTF_GET_INT_EXP_INFO_FINISH");
                                          }),
                                      immediate);
}

void PropsDataController::doGetPropCostConfig(bool immediate) {
  // Silent whichever way it was asked for, unlike the package fetch, which is silent only when
  // immediate.
  app->webManager->doGetPropCostConfig(
      request().silent().then([](const PropCostConfigResult& result) { props()->setPropCostConfig(result.items); }),
      immediate);
}

void PropsDataController::doGetPropConfig(int propId) {
  // The version held goes with the request, and propId travels in the callback so that the answer
  // can pick out the question for that prop.
  app->webManager->doGetPropConfig(
      props()->getConfigVersion(),
      request().then([propId](const PropConfigResult& result) { onGetPropConfigComplete(result, propId); }));
}

// The configuration is kept until its version changes.
void PropsDataController::onGetPropConfigComplete(const PropConfigResult& result, int propId) {
  // With version 5 held, a reply of version 5 leaves the list alone and a reply of 6 replaces it.
  // List and version have to change together, or a later reply would be compared with the wrong
  // list.
  if (result.ver != props()->getConfigVersion()) {
    props()->setPropConfigs(result.items);
    props()->setConfigVersion(result.ver);
  }
  // Searched in the model and not in the reply, since the list may have been kept. Should a prop
  // be listed twice, the later entry counts. An unknown prop or an empty text opens no dialog.
  std::string question;
  for (const QVPROPCONFIG& config : props()->getPropConfigs())
    if (config.propid == propId) question = config.usepropdesc;
  if (question.empty()) return;
  dispatchEvent("EVT_USE_PROP_DIALOG",
                ValueMap{{"sprop", clearedFigures(propId)}, {"sdesc", question}, {"propid", propId}});
}

void PropsDataController::doUseProp(int propId) {
  // The reply brings the package after the use, so nothing is subtracted here. No event of its own
  // reports the end.
  app->webManager->doUseProp(
      propId, request().overlay(false).then([](const UsePropResult& result) { props()->setIntExpInfo(result.items); }));
}

void PropsDataController::doEscapeClear() {
  dispatchEvent("NTF_USE_ESCAPE_PROP_BEGIN");
  app->webManager->doEscapeClear(
      props()->getConfigVersion(),
      request().overlay(false).refusalEvent("NTF_USE_ESCAPE_PROP_FAILED").then([](const EscapeResult& result) {
        // The card leaves the package only in this callback, so a refusal costs nothing locally.
        // The new escape count is the server's figure, not an assumed zero.
        props()->decreaseIntExpByItemID(EscapeClear);
        app->userModel->updateGameEscape(result.escape);
        dispatchEvent("NTF_USE_ESCAPE_PROP_FINISH", Cleared);
      }));
}

void PropsDataController::doScoreClear() {
  dispatchEvent("NTF_USE_SCORE_CLEAR_BEGIN");
  app->webManager->doScoreClear(
      props()->getConfigVersion(),
      request().overlay(false).refusalEvent("NTF_USE_SCORE_CLEAR_FAILED").then([](const ScoreClearResult& result) {
        // Same order as for the escape card: package, figure, then the event.
        props()->decreaseIntExpByItemID(ScoreClear);
        app->userModel->updateGameScore(result.score);
        dispatchEvent("NTF_USE_SCORE_CLEAR_FINISH", Cleared);
      }));
}

void PropsDataController::doRecordClear() {
  dispatchEvent("NTF_USE_RECORD_CLEAR_BEGIN");
  app->webManager->doRecordClear(props()->getConfigVersion(),
                                 request().overlay(false).refusalEvent("NTF_USE_RECORD_CLEAR_FAILED").then([] {
                                   // No figures are read from this reply; the model resets the
                                   // record by itself.
                                   props()->decreaseIntExpByItemID(RecordClear);
                                   app->userModel->resetMyGameRecord();
                                   dispatchEvent("NTF_USE_RECORD_CLEAR_FINISH", Cleared);
                                 }));
}

void PropsDataController::doPausePropTime(int propId) {
  dispatchEvent("NTF_PAUSE_PROP_TIME_BEGIN");
  app->webManager->doPausePropTimes(
      propId,
      request().overlay(false).refusalEvent("NTF_PAUSE_PROP_TIME_FAILED").then([](const PausePropTimesResult& result) {
        // The reply changes two models, the props and the member's pause times, and both are
        // written before the end is announced.
        props()->updatePropInfo(result.proplist);
        app->memberModel->updateMemberPauseTime(result.pausetimes);
        dispatchEvent("NTF_PAUSE_PROP_TIME_END");
      }));
}
