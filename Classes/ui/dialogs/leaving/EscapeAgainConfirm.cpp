/*
 * Asks once more before an escape and warns of its cost, which depends on the kind of room.
 * Confirming only sends EVT_ESCAPE and leaves the dialog standing, while cancelling goes the way
 * of the cross.
 */
#include "ui/dialogs/leaving/EscapeAgainConfirm.h"

#include "app/Application.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "records/RoomType.h"

using enum LabelButtonStyle;

namespace {

constexpr int RestartingPrivyType = 2;

constexpr const char* OrdinaryWarning[] = {"逃跑会扣除大量游戏豆以及当日所有救济", "金领取机会，请再次确认是否逃跑？"};
constexpr const char* RestartWarning[] = {"现在逃跑本局结束后牌局中断，重新开始", "需重新创建，请再次确认是否逃跑？"};

}  // namespace

void EscapeAgainConfirm::initView() {
  // Both must hold: a private room of another play type gets the ordinary warning.
  const bool restarts = app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType &&
                        app->privyModel->getPlayConfig().privytype == RestartingPrivyType;
  // Either array needs at least two lines, since both are read by index below.
  const auto& lines = restarts ? RestartWarning : OrdinaryWarning;

  setFill(colors::Clear);
  initFrame({660, 420});
  initHeading();
  add(box, label(lines[0], 28)).at(0, 20);
  add(box, label(lines[1], 28)).at(0, -30);
  addButton("确定逃跑", Blue, {-150, -150}, [] {
    playClick();
    dispatchEvent("EVT_ESCAPE");
  });
  addButton("取消", Green, {150, -150}, close());
  initMenu();
}
