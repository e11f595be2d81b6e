/*
 * Builds a notice from one row of a fixed table, found by id, and turns its buttons into events
 * through switches on the same id. Two texts do not come from the row as it stands: the escape
 * warning is filled in with the current costs, and the relief text is swapped for one without
 * figures. An id without a case in a switch sends nothing, so that button just closes the notice.
 * A new notice needs an id, a row, and a case for each button that should do more than close.
 */
#include "ui/dialogs/notices/TipDialog.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"

using enum LabelButtonStyle;

namespace {

using enum TipDialog::Id;

// The relief tip is opened by its id alone, and no record of the gift outlives the gift's own dialog: it says what
// happened without the figures.
constexpr char ReliefWithoutFigures[] = "哎呦！豆不够啦，免费送您一些豆！\n感谢我吧！";

// The slots take the score part, then the money part. Each part brings its own joining words, so
// either may be empty.
constexpr char EscapeFormat[] = "打牌逃跑会被联邦鄙视，还会扣%s%s当天救济金领取机会，您确认逃跑么？";

// The columns are id, icon, left button, right button and text. Rows are found by id, so their
// order is free, but ids must not repeat, since only the first match is used. The texts with
// format slots come out of getDialogInfoByID unfilled.
const TipDialog::DIALOGINFO Tips[] = {
    {StillInAnotherGame, 13, "取消", "确定", "您还在其他场次中游戏哦，赶紧去看看吧！"},
    {TooRichForRoom, 6, "取消", "高场次>", "土豪，您的豆太多啦，更高场次才符合您的身份！"},
    {EscapeWarning, 11, "逃跑", "点错了", EscapeFormat},
    {LeaveBeforeStart, 9, "确定", "取消", "再等一会儿游戏就开始了，确定退出吗？"},
    {TooFewBeans, 2, "", "购买", "豆不够啦，去商城买点豆再来虐他们吧！"},
    {AlmostStarting, 13, "取消", "确定", "再等一小会儿游戏就开始了，确定退出吗？"},
    {EscapedHandRunning, 1, "", "确定", "要等刚逃跑的牌局打完才能开始新的游戏。"},
    {Relief, 3, "", "确定", "哎呦！豆不够啦，免费送您%llu豆！\n现在是第%d次赠送，一共送%d次哦，感谢我吧！"},
    {PoorNetwork, 4, "", "确定", "当前网络较差，请检查网络稍后再试！"},
    {LoggedInElsewhere, 7, "切换账号", "我要登录", "报告：你的账号刚刚在别的设备游戏！"},
    {PurchaseFailed, TipDialog::NoIcon, "", "确定", "购买失败，请稍后再试！"},
    {TooFewBeansToSpin, 2, "", "购买", "豆不够啦，去商城买点豆再来转大奖吧！"},
    {SpinFailed, 8, "不转了", "刷新", "老板，这转失败啦，刷新一下再试吧。"},
    {ServerRestarted, 13, "", "确定", "服务器刚重启啦，请重新开始游戏吧"},
    {EscapeEndsGame, 11, "逃跑", "点错了", "逃跑后牌局结束，确认逃跑么？"},
    {RealNameNeededToBuy, 11, "", "实名认证", "根据文化部网络游戏管理办法要求，只有\n实名认证的用户才能在游戏内购买。"},
};

std::string escapeText() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  // Starting with 1LL makes the whole product 64 bits wide, so two large int factors do not
  // overflow.
  const long long score = 1LL * app->gameModel->getEscapeCostScoreMul() * room.scoremul;
  const long long money = 1LL * app->gameModel->getEscapeCostMoneyMul() * room.base_point;
  const std::string moneyPart = money > 0 ? config::getCalculateMoney(money) + "豆，以及" : "";
  // The ending depends on what follows. A score of 20 gives "20积分、" when a money part comes next,
  // and "20积分，以及" when it does not.
  const std::string scorePart = score > 0 ? str_format("%lld积分", score) + (money > 0 ? "、" : "，以及") : "";
  return str_format(EscapeFormat, scorePart.c_str(), moneyPart.c_str());
}

}  // namespace

TipDialog::DIALOGINFO TipDialog::getDialogInfoByID(int id) {
  const auto* row = std::ranges::find(Tips, id, &DIALOGINFO::id);
  return row == std::end(Tips) ? DIALOGINFO{id} : *row;
}

void TipDialog::initView() {
  const DIALOGINFO info = getDialogInfoByID(id_);
  initBox({672, 400}, wideScale());
  if (info.icon != NoIcon) {
    // The number is padded to two digits: icon 6 loads icon/dialog/06.png.
    add(container, sprite(str_format("icon/dialog/%02d.png", info.icon)))
        .anchor(anchors::Top)
        .atFraction(anchors::Top, 0, -25);
  }
  const std::string text = id_ == EscapeWarning ? escapeText() : id_ == Relief ? ReliefWithoutFigures : info.text;
  add(container, label(text, 26)).wrap(600, Align::Center).centered();
  addButtons(
      {{info.leftButton, Blue, [this] { onLeftButton(); }}, {info.rightButton, Green, [this] { onRightButton(); }}},
      67.5f, 240, 52);
  initMenu();
  initKey();
}

// The side that goes through with an act differs by id. For the two escape notices and
// LeaveBeforeStart it is the left one, and the right one only closes.
void TipDialog::onLeftButton() {
  playClick();
  switch (id_) {
    case EscapeWarning:
    case EscapeEndsGame: dispatchEvent("NTF_ESCAPE_AGAIN_CONFIRM"); break;
    case LeaveBeforeStart: dispatchEvent("EVT_READY_EXIT"); break;
    case LoggedInElsewhere: dispatchEvent("NTF_SELECTLOGIN_PANEL"); break;
    case SpinFailed: dispatchEvent("NTF_ROZAZE_CLOSE"); break;
  }
  // Comes last, since removal may destroy this object and the switch still needs id_.
  removeFromParent();
}

void TipDialog::onRightButton() {
  playClick();
  switch (id_) {
    case TooRichForRoom:
      // Uses the play type of the selected room, not of the current room that escapeText reads.
      dispatchEvent("EVT_QUICK_ENTER", app->roomModel->getPlayType(app->roomModel->getSelectedRoomId()));
      break;
    case TooFewBeans: dispatchEvent("NTF_SHOW_SHOP", 0); break;
    case LoggedInElsewhere: dispatchEvent("EVT_AUTO_LOGIN"); break;
    case TooFewBeansToSpin:
      dispatchEvent("NTF_SHOW_SHOP", 0);
      dispatchEvent("NTF_ROZAZE_CLOSE");
      break;
    case SpinFailed:
      dispatchEvent("NTF_ROZAZE_CLOSE");
      dispatchEvent("EVT_ROZAZE_CONFIG");
      break;
    case RealNameNeededToBuy: dispatchEvent("EVT_REALNAME", 2); break;
  }
  removeFromParent();
}
