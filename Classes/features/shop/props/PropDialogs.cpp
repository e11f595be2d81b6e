/*
 * Gives three prop dialogs one frame and lets them differ in their texts and in what the right
 * button does. Each initView() calls initFrame(), hangs its texts below the height it returns, and
 * then adds the buttons with onMenuCall() as the confirm action. That method turns the prop's id
 * or the kind into an event, where one applies, and removes the dialog. The dialog for a freshly
 * bought prop first checks the player's record.
 */
#include "features/shop/props/PropDialogs.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/games/DozezModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"
#include "records/Task.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{750, 510};
constexpr float TextLeft = 72;
constexpr float TextWidth = 600;
constexpr int PrivyPlayType = 99;

}  // namespace

float PropDialog::initFrame(const std::string& title) {
  initBox(DialogSize, wideScale());
  // `top` is measured down from the upper edge, while the returned height is measured up from the
  // bottom: a line height of 40 gives 70 and 510 - 70 = 440.
  const float top = 50 + Label::lineHeightOf(framing::TitleSize) / 2;
  initTitle(title, top);
  const float y = DialogSize.height - top;
  initMenu();
  initKey();
  return y;
}

// The confirm action is copied into the button's callback, since the parameter ends with this
// call. The click sound is played here, so the actions passed in do not play it; they do have to
// close the dialog themselves.
void PropDialog::addButtons(const std::string& cancel, const std::string& confirm, std::function<void()> onConfirm) {
  add(container, LabelButton::create(Blue, cancel, 240, [this](MenuItem* sender) { onClose(sender); }))
      .at(DialogSize.width / 2 - 150, 90);
  add(container, LabelButton::create(Green, confirm, 240,
                                     [onConfirm] {
                                       playClick();
                                       onConfirm();
                                     }))
      .at(DialogSize.width / 2 + 150, 90);
}

void UsePropDialog::initView() {
  const float titleY = initFrame("道具提示");
  Label* status = add(container, label(status_, 28))
                      .wrap(TextWidth, Align::Left)
                      .anchor(anchors::TopLeft)
                      .at(TextLeft, titleY - 100);
  // The bounds are read after wrapping, so a status of several lines pushes the description down.
  // An empty status takes no room: the description is then measured from its top edge.
  const Rect line = status->bounds();
  add(container, label(description_, 28))
      .wrap(TextWidth)
      .anchor(anchors::TopLeft)
      .at(TextLeft, (status_.empty() ? line.top() : line.bottom()) - 30);
  const bool toDozez = propId_ == prop::DoubleScoreCard || propId_ == prop::Amulet;
  addButtons("取消", toDozez ? "前往彩果乐" : "确认", [this] { onMenuCall(); });
}

// Sends the request that belongs to the prop; an id without a case only closes the dialog.
void UsePropDialog::onMenuCall() {
  switch (propId_) {
    case prop::SignInCard: dispatchEvent("EVT_RESIGN"); break;
    case prop::NegativeScoreEraser: dispatchEvent("EVT_USE_SCORECLEAR_PROP"); break;
    case prop::EscapeEraser: dispatchEvent("EVT_USE_ESCAPECLEAR_PROP"); break;
    case prop::DoubleScoreCard:
    case prop::Amulet:
    case prop::Knife:
      // The model's hidden flag decides between opening the layer directly and asking for the
      // configuration.
      if (app->dozezModel->getHidden()) {
        dispatchEvent("NTF_OPEN_DOZEZ_LAYER");
      } else {
        dispatchEvent("EVT_DOZEZ_CONFIG", 1);
      }
      break;
    // Nothing is cleared yet: this case opens a second confirmation, as the loss covers the whole
    // record. The event carries the address of a local, which is valid only until this block ends.
    case prop::RecordEraser: {
      COMMONCONTENT again;
      again.title = "提示";
      again.line1 = "请再次确认，使用战绩清零擦后您的游戏胜";
      again.line2 = "率，所有局数和积分等都会清零。";
      // The dialog's first button is the one that clears; the second only closes.
      again.cancelText = "确认清除";
      again.confirmText = "取消";
      again.type = COMMONCONTENT::kRecordClear;
      again.twoButtons = true;
      dispatchEvent("NTF_TIP_TO_SHOW_GOOD_COMMON", &again);
      break;
    }
    case prop::RoomCard: dispatchEvent("NTF_SHOW_LEVEL", PrivyPlayType); break;
    // Leads to the game tasks and asks the user centre to close. The task data is a local too, so
    // its address must not be kept.
    case prop::ExchangeTicket: {
      QVTASKDATA tasks;
      tasks.kind = QVTASKDATA::kGameTasks;
      tasks.value = true;
      dispatchEvent("EVT_TASK", &tasks);
      dispatchEvent("NTF_USERCENYER_REMOVE");
      break;
    }
    default: break;
  }
  removeFromParent();
}

void StopPropTimeDialog::initView() {
  const float titleY = initFrame("道具提示");
  // The texts stand at fixed distances below the title: the status at 120, the description at 170
  // and the tip at 240.
  const float statusY = titleY - 120;
  add(container, label(status_, 28)).anchor(anchors::Left).at(TextLeft, statusY);
  add(container, label(description_, 28)).wrap(TextWidth).anchor(anchors::TopLeft).at(TextLeft, statusY - 50);
  add(container, label(tip_, 26)).anchor(anchors::Top).at(DialogSize.width / 2, statusY - 120);
  addButtons("取消", "确认暂停", [this] { onMenuCall(); });
}

// Any kind other than 1 closes the dialog without a request.
void StopPropTimeDialog::onMenuCall() {
  if (kind_ == 1) dispatchEvent("EVT_PAUSE_PROP_TIME", propId_);
  removeFromParent();
}

void TipToUseDialog::initView() {
  const float firstY = initFrame(content_.title) - 120;
  add(container, label(content_.line1, 28)).anchor(anchors::Left).at(TextLeft, firstY);
  add(container, label(content_.line2, 28)).wrap(TextWidth).anchor(anchors::TopLeft).at(TextLeft, firstY - 50);
  addButtons("暂不使用", "立即使用", [this] { onMenuCall(); });
}

// Asks for the prop's configuration, which opens the use dialog, only when the prop has something to clear.
void TipToUseDialog::onMenuCall() {
  const QVGAMEINFO game = app->userModel->getMyGameInfo();
  const int id = content_.propid;
  const char* refusal = nullptr;
  // The three ids differ, so at most one refusal can be set. A score of exactly 0 is refused as
  // well, while -5 passes.
  if (id == prop::EscapeEraser && game.escape <= 0) refusal = "你的逃跑次数为0 ，无法使用该道具。";
  if (id == prop::RecordEraser && game.game <= 0) refusal = "你当前没有游戏记录，无法使用该道具。";
  if (id == prop::NegativeScoreEraser && game.score >= 0) refusal = "你的积分为正分，无法使用该道具。";
  const bool clearing = id == prop::EscapeEraser || id == prop::RecordEraser || id == prop::NegativeScoreEraser;
  // A refusal takes precedence over the request, and a prop that clears nothing gets neither; the
  // dialog closes in all three cases.
  if (refusal) {
    toast(refusal);
  } else if (clearing) {
    dispatchEvent("EVT_GET_PROP_CONFIG", id);
  }
  removeFromParent();
}
