/*
 * Handles the horn events, both the server's answers and the player's taps. The answer to a sent
 * horn updates the horn and props models and ends in a toast or a notice of low credit. The
 * buttons of a horn carry serialized records, which are parsed here and passed on as events, so
 * the controllers that listen for those events do the opening.
 */
#include "controllers/horn/HornController.h"

#include "app/Screens.h"
#include "controllers/PlayerCard.h"
#include "models/social/HornModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Activity.h"
#include "records/GameDialog.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "util/Format.h"
#include "util/TimeUtil.h"
#include "web/CommonParser.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int HornProp = 1010;
constexpr int CreditTooLow = -114;

// The values run from 0 to 5 without a gap, and onUseResult relies on that for its range check. A
// new code must extend the range and get its own case.
enum Result { Sent = 0, NotEnough = 1, Frozen = 2, TooFewGames = 3, Banned = 4, AllBanned = 5 };

// What the button of a horn holds.
enum HornButton { ActivityButton = 1, LinkButton = 2 };

void tip(const std::string& text) { screens::showHornToast(text, 345); }

}  // namespace

HornController::HornController() : BaseController("HornController") {
  handle({
      {"NTF_USE_HORN_RESULT", &HornController::onUseResult},
      {"EVT_OPEN_HORN", &HornController::onOpenHorn},
      {"NTF_NEW_HORN", &HornController::onNewHorn},
      {"EVT_HORN_PLAYER_INFO", &HornController::doGetPlayerInfo},
      {"NTF_HORN_ACTIVITY", &HornController::onHornActivity},
  });
}

void HornController::onUseResult(const ACKUseHorn& answer) {
  const int result = answer.result_id();
  // Tested before the range check, which would drop -114 without a word.
  if (result == CreditTooLow)
    return dispatchEvent("NTF_CREDIT_LOW", std::string("您的够级信用较低，暂时无法使用该功能。"));
  // Unknown codes and low credit leave the horn time as it was, while the refusals from 1 to 5
  // update it just as a success does.
  if (result < Sent || result > AllBanned) return;
  app->hornModel->updateHornTime();
  switch (result) {
    case Sent:
      // Both counts are stored before the two events go out, so a listener that reads the model
      // finds the new numbers.
      app->propsDataModel->updatePropUsedNum(HornProp, answer.custom_horn_cnt(), false);
      tip("消息发送成功");
      app->propsDataModel->updatePropInfo(HornProp, answer.curr_horn_cnt(), 0, 0);
      dispatchEvent("NTF_UPDATE_HORN_COUNT");
      return dispatchEvent("NTF_UPDATE_HORN_USE_TIMES", answer.custom_horn_cnt());
    case NotEnough: return tip("喇叭数量不够了");
    case Frozen: return tip("您账号已被冻结，喇叭发送失败。");
    case TooFewGames: return tip("您游戏局数不够，喇叭发送失败。");
    case Banned:
      return tip(util::str_format("您因违规被禁言中，%s后解禁，本条消息发送失败。",
                                  util::TimeUtil::GetSecondsIntoUnitTime(answer.lefttime()).c_str()));
    case AllBanned: return tip("全员禁言中");
    default: return;
  }
}

void HornController::onNewHorn(const QVHORNINFO& horn) { screens::appendHorn(horn); }

void HornController::onOpenHorn() {
  dispatchEvent("NTF_CLOSE_CHATALL");
  dispatchEvent("SHOW_GAME_DIALOG", engine::ValueMap{{"dialogid", GameDialog::Chat}, {"chat", false}});
}

void HornController::doGetPlayerInfo(int64_t userId) { showPlayerCard(request(), static_cast<uint64_t>(userId)); }

void HornController::onHornActivity(const QVRICHTEXTADDINFO& button) {
  // The button's id decides which record its text holds: an AnnounceLink for 2, an ActivityAlias
  // for 1. Other ids are ignored.
  if (button.id == LinkButton) {
    AnnounceLink announced;
    announced.ParseFromString(button.text);
    const QVLINKINFO link{announced.contenttype(), announced.outterlinktype(),
                          announced.content(),     announced.fstlevel(),
                          announced.sndlevel(),    CommonParser::parseExtraText(announced.extra())};
    // InnerLinkController receives this event. The payload points to a local, so it must not be
    // kept.
    return dispatchEvent("EVT_LINK_INFO", &link);
  }
  if (button.id != ActivityButton) return;
  ActivityAlias activity;
  activity.ParseFromString(button.text);
  // An empty alias names no activity, so no event is sent.
  if (!activity.alias().empty()) dispatchEvent("EVT_ACTIVITY_LINKALIAS", activity.alias());
}
