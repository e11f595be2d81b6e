/*
 * Shows a private room's settings with a single button whose meaning depends on the room's state.
 * Everything is read from the privy model, which must already hold the room's details when the
 * dialog is created. stateOf turns the model's flags into words and an action, initView binds that
 * action to the button, and onMenuCall sends the matching event and closes the dialog.
 */
#include "privy/PrivyJoinDialog.h"

#include "app/Application.h"
#include "hall/guide/PrivyInstruction.h"
#include "models/table/PrivyModel.h"
#include "privy/PrivyRoomCard.h"
#include "records/Privy.h"
#include "util/platform/PlatformFunction.h"

namespace {

// The status line and the button's words, colour and action are picked together, so they cannot
// disagree.
struct State {
  std::string text;
  std::string button;
  LabelButtonStyle style;
  PrivyJoinDialog::Action action;
};

// A room that is neither playing nor full offers joining. Otherwise watching is offered if the
// room allows it: a full room without watching gets "我知道了" and CloseOnly.
State stateOf(const PrivyModel& privy) {
  using enum LabelButtonStyle;
  const std::string text =
      PrivyInstruction::watchText(privy.isGamingStatus(), privy.isEnterFull(), privy.getWatchNum());
  if (privy.isGamingStatus() || privy.isEnterFull()) {
    if (privy.isEnbleWatch()) return {text, "观战", Gold, PrivyJoinDialog::Watch};
    return {text, "我知道了", Blue, PrivyJoinDialog::CloseOnly};
  }
  return {text, "加入", Green, PrivyJoinDialog::Join};
}

}  // namespace

void PrivyJoinDialog::initView() {
  const PrivyModel& privy = *app->privyModel;
  const PKROOMINFO room = privy.getCurrentRoomInfo();
  const int kind = privy.getPlayConfig().privytype;
  initBox(privy_card::PanelSize, wideScale());
  // addCard returns the left edge of its content, and the status line below starts at the same
  // edge.
  const float left = privy_card::addCard(container, {.owner = room.name,
                                                     .kind = kind,
                                                     .playType = room.playtype,
                                                     .tribute = room.tribute,
                                                     .games = room.totalgames,
                                                     .base = room.base_point,
                                                     .scoring = PrivyModel::getScoreModel(privy.getScoreMode()),
                                                     .options = privy.getOptionsDesc()});
  const State state = stateOf(privy);
  const bool duel = kind == kDuelPrivyType;
  // A duel's status stands higher, at 180, to leave room for the fee line at 120.
  add(container, label(state.text, 26))
      .anchor(anchors::Left)
      .at(duel ? 115 : left, duel ? 180 : 150)
      .textColor(palette::Figure);
  if (duel) add(container, label(str_format("房费：%d", room.cost), 24)).at(privy_card::PanelSize.width / 2, 120);
  // Copied out because the button's callback runs after the local state is gone.
  const Action action = state.action;
  addButtons({{state.button, state.style, [this, action] { onMenuCall(action); }}});
  initMenu();
  initKey();
}

// A money room entered by way 1, with number 123456, room 7 and inviter 42, gives
// "私人场加入-游戏豆-喇叭-123456-7-42". A kind or way out of range drops its word, so the count of parts is
// not fixed.
std::string PrivyJoinDialog::joinReport() {
  const PrivyModel& privy = *app->privyModel;
  static const char* const Kinds[] = {"游戏豆-", "练习场-", "生死局-"};
  static const char* const Ways[] = {"正常-", "喇叭-", "分享-", "内链-"};
  const int kind = privy.getPlayConfig().privytype;
  const int way = privy.getJoinType();
  std::string report = "私人场加入-";
  if (kind >= kMoneyPrivyType && kind <= kDuelPrivyType) report += Kinds[kind - kMoneyPrivyType];
  if (way >= 0 && way < 4) report += Ways[way];
  return report + str_format("%d-%d-%llu", privy.getPrivyId(), privy.getCurrentRoomInfo().roomid,
                             static_cast<unsigned long long>(privy.getFromUserId()));
}

void PrivyJoinDialog::onMenuCall(int action) {
  playClick();
  const ValueMap table{{"privyid", app->privyModel->getPrivyId()}, {"password", ""}};
  if (action == Join) {
    // The report reads the privy model, so it is built before the event hands control to listeners
    // that could change it.
    PlatformFunction::reportClickEvent(joinReport());
    dispatchEvent("EVT_PRIVY_JOINTABLE", table);
  } else if (action == Watch) {
    dispatchEvent("EVT_PRIVY_WATCHGAME", table);
  }
  // Comes last, since nothing may use the dialog once its parent has let go of it; CloseOnly does
  // no more than this.
  removeFromParent();
}

// A touch outside the box arrives here with a null item, so the argument must not be used.
void PrivyJoinDialog::onClose(MenuItem*) {
  playClick();
  removeFromParent();
}
