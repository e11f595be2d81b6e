// What the online table tells a player of a private table whose request failed, and the questions about watching.
#include "Engine/core/Log.h"
#include "app/Application.h"
#include "config/PrivyTexts.h"
#include "models/table/GameTableModel.h"
#include "models/user/ViewerModel.h"
#include "records/Dialog.h"
#include "records/Privy.h"
#include "table/online/GameOnline.h"
#include "ui/dialogs/leaving/PrivyErrorDialog.h"
#include "ui/dialogs/questions/WatchDialog.h"
#include "ui/widgets/TipSprite.h"

namespace {

// Passed on by showPrivyTip, so the table settings errors and the seat failures stay up equally
// long.
constexpr float TipStaySeconds = 0.5f;

// The answer to a seat request that failed: its text, and whether only the log hears of it.
struct SeatFailure {
  std::string text;
  // False by default, so an answer written with a text alone is shown to the player; only those
  // that add true go to the log instead.
  bool logged = false;
};

// Codes 1 and 2 carry the same words as an unknown code but are only logged. Code 2 leaves a log
// line and nothing on screen, while code 3, which has no case, falls to the default and shows the
// tip.
SeatFailure sitDownFailure(int code) {
  switch (code) {
    case 1:
    case 2: return {"坐下失败请重试！", true};
    case 4: return {"游戏已经开始，不允许坐下！"};
    case 5: return {"您当前没有加入桌子！"};
    case 6: return {"不是真实玩家！"};
    case 7: return {"哎呀！慢了一步，被人抢座了！"};
    default: return {"坐下失败请重试！"};
  }
}

SeatFailure standUpFailure(int code) {
  switch (code) {
    case 2: return {"您还没有坐下，无法站起！"};
    case 3: return {"游戏已经开始不允许站起！"};
    default: return {"站起失败请重试！"};
  }
}

SeatFailure changeSeatFailure(int code) {
  switch (code) {
    case 1:
    case 2: return {"换座失败请重试！", true};
    case 4: return {"游戏已开始不允许换座！"};
    case 5: return {"您当前还没有加入桌子！"};
    case 6: return {"不是真实玩家！"};
    case 7: engine::log::info("PrivyTip:%s", "您当前没有坐下，不可以换座！"); return {"", false};
    case 8: return {"哎呀！慢了一步，被人抢座了！"};
    default: return {"换座失败请重试！"};
  }
}

// Captions and actions are given in the same order, first button then second. The two questions
// place leaving differently: it is the first button when watching is offered and the second when
// watching ends. An order that is neither gives a dialog without words.
WatchDialogInfo watchQuestion(int order) {
  using enum WatchDialogInfo::Action;
  switch (order) {
    case GameOnline::MayWatch:
      return {"可观战", "游戏开始啦，您是否愿意留下来观战？", "离开", "观战", 0, 1, Leave, Watch};
    case GameOnline::StopWatching:
      return {"退出观战", "您确认结束观战离开房间吗？",      "留下来", "离开", 0, 1, Stay,
              Leave,      WatchDialogInfo::ClosingOnlyCloses};
    default: return {"", "", "", "", 0, 0, Watch, Watch};
  }
}

}  // namespace

void GameOnline::listenToPrivy() {
  addEventListener("SHOW_PRIVY_ERROR", &GameOnline::onShowPrivyError);
  // Of this error only the message is used; its kind and code play no part, unlike in
  // onShowPrivyError.
  addEventListener<QVPRIVYERROR>("SHOW_PRIVY_WATCH_ERROR",
                                 [this](const QVPRIVYERROR& error) { onShowPrivyErrorDialog(error.message); });
  // The payload is a code to look up. Without one the dialog still opens, with an empty text.
  addEventListener("NTF_SHOW_WATCH_ERROR", [this](Event* event) {
    onShowPrivyErrorDialog(event->hasPayload() ? config::getWatchError(event->asInt()) : "");
  });
  // Without a payload the question is the offer to watch, so a sender needs a number only to ask
  // about leaving.
  addEventListener("NTF_SHOW_WATCH_GAME_VIEW",
                   [this](Event* event) { showWatchDialogByOrder(event->hasPayload() ? event->asInt() : MayWatch); });
  // The table's share panel offers the free seats between hands, to a player who is not watching.
  addEventListener("SHOW_GAME_OVER", [this] { layerPrivyShare_->setVisible(true); });
  // The panel may not exist, hence the early return. Seats and view status are read anew at each
  // event, so the sender must have updated both models first.
  addEventListener("SHOW_SEAT_CHANGE", [this] {
    if (!privySharePanel_) return;
    const bool watching = app->viewerModel->getMyViewStatus() == ViewerModel::Watching;
    privySharePanel_->setVisible(app->gameTableModel->getFreeSeatCount() > 0 && !watching);
  });
}

// The kind decides where the text comes from and how it is told. Settings and join errors bring
// their own message, entering looks its text up by code, and the three seat requests go through
// the tables above. Joining and entering open a dialog, the others give a passing tip or a log
// line. An unknown kind is dropped silently.
void GameOnline::onShowPrivyError(const QVPRIVYERROR& error) {
  // The code is needed only for the log line, where it tells apart failures that share one text,
  // such as 1 and 2.
  const auto tell = [this](const SeatFailure& failure, int code) {
    if (!failure.logged) return showPrivyTip(TipSprite::Black, failure.text);
    engine::log::info("%s [result=%d]", failure.text.c_str(), code);
  };
  switch (error.kind) {
    case QVPRIVYERROR::kTableConfig:
    case QVPRIVYERROR::kRuleConfig: return showPrivyTip(TipSprite::Black, error.message);
    case QVPRIVYERROR::kJoin: return onShowPrivyErrorDialog(error.message);
    case QVPRIVYERROR::kEnter: return onShowPrivyErrorDialog(config::getPrivyJoinError(error.code));
    case QVPRIVYERROR::kSitDown: return tell(sitDownFailure(error.code), error.code);
    case QVPRIVYERROR::kStandUp: return tell(standUpFailure(error.code), error.code);
    case QVPRIVYERROR::kChangeSeat: return tell(changeSeatFailure(error.code), error.code);
    default: return;
  }
}

void GameOnline::showPrivyTip(int look, const std::string& text) { showFloatingTip(look, text, TipStaySeconds); }

void GameOnline::onShowPrivyErrorDialog(const std::string& text) { add(layerDialog, PrivyErrorDialog::create(text)); }

void GameOnline::showWatchDialogByOrder(int order) { add(layerDialog, WatchDialog::create(watchQuestion(order))); }
