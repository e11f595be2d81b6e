/*
 * Asks before the player leaves the room, with a layout picked by the sign of the bean result. A
 * loss shows a single line, the share offer or else the comfort passed to create(); otherwise
 * three figures stand above a line of encouragement. shareLine() feeds the text of both layouts
 * and also decides whether the right button shares or simply closes, so text and button agree.
 */
#include "ui/dialogs/leaving/ExitGameOnlineDialog.h"

#include "Engine/core/Random.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "config/TableTexts.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Share.h"
#include "ui/dialogs/leaving/NearestTask.h"

using enum LabelButtonStyle;

namespace {

using Line = ExitGameOnlineDialog::Line;

constexpr int DailyShareEntry = 1005;
constexpr int DailyShareId = 2;

// Nothing once today's reward has been taken.
std::optional<Line> shareLine() {
  const auto share = app->freeMoneyModel->getFreeMoneyDataById(DailyShareEntry);
  if (share.status != 0) return std::nullopt;
  return Line{config::getPropIconFile(prop::Beans), str_format("现在分享即可多领取%d游戏豆", share.money), 8};
}

bool isTicking(int propId) {
  return std::ranges::any_of(app->propsDataModel->getValidPropsData(), [propId](const tagQVPROPINFO& held) {
    // The prop must be timed, have time left and bear a status of zero. cmp_equal compares the ids
    // by value even if one is signed and the other is not.
    return std::cmp_equal(held.id, propId) && held.type == prop::Timed && held.time_left != 0 && !held.status;
  });
}

// The first that applies wins: the share reward, a running double score card, a running amulet,
// the nearest task, and last a random room tip.
Line encouragement() {
  if (const auto share = shareLine()) return *share;
  if (isTicking(prop::DoubleScoreCard))
    return {config::getPropIconFile(prop::DoubleScoreCard), "双倍积分卡计时中，继续几局吧"};
  if (isTicking(prop::Amulet)) return {config::getPropIconFile(prop::Amulet), "护身符计时中，继续几局吧"};
  // With 7 of 10 games done the text says that 3 are missing. A task returned here has at least
  // one reward, so front() exists.
  if (const auto task = nearestRewardedTask()) {
    const TASKREWARD& reward = task->rewards.front();
    return {config::getPropIconFile(reward.propid),
            "任务：" + task->desc + str_format("（还差%d局）", task->total - task->num) + "\n完成获得" +
                std::to_string(reward.num) + config::getPropName(reward.propid)};
  }
  // The empty icon makes addLine() centre the tip and allow it the wider 720.
  return {"", config::getRoomTip(engine::random::between(0, config::getRoomTipNum() - 1))};
}

}  // namespace

void ExitGameOnlineDialog::initView() {
  initFrame({850, 530}, win::scaleFit);
  add(box, sprite("bg/bg_quit_title.png")).at(0, 269.5f);
  // A result of exactly zero takes the winning layout.
  if (app->userModel->getResultQdou() < 0) {
    initDetailsLose();
  } else {
    initDetailsWin();
  }

  addButton("退出房间", Blue, {-207, -200}, sendAndClose("NTF_EXIT_GAME"), 250);
  if (shareLine()) {
    addButton(
        "分享", Green, {207, -200}, [this] { onShare(); }, 250);
  } else {
    addButton("继续奋战", Green, {207, -200}, close(), 250);
  }
  initMenu();
  initKey();
}

void ExitGameOnlineDialog::initDetailsLose() {
  add(box, nineSlice("bg/bg_gray.png", {780, 200})).at(0, 13);
  addLine(shareLine().value_or(afterLoss_), 13);
}

void ExitGameOnlineDialog::initDetailsWin() {
  const UserModel& user = *app->userModel;
  // What the stay has changed: 120 now against 100 before gives 20. Widening the first operand
  // makes the subtraction run in 64 bits.
  const int64_t charm = int64_t{user.getMyDisplayedInfo().charm} - user.getLastDisplayedInfo().charm;
  const int64_t beans = user.getResultQdou();
  const int64_t score = user.getResultScore();
  addFigure(-233, "icon/icon_charm_big.png", "魅力值 ", charm, std::to_string(std::abs(charm)));
  // The beans cannot be negative here, as that result takes the other layout, so no sign has to be
  // stripped from them.
  addFigure(0, "icon/icon_bean_small.png", "游戏豆 ", beans, config::getCalculateMoney(beans));
  addFigure(233, "icon/icon_score.png", "积分 ", score, std::to_string(std::abs(score)));

  add(box, nineSlice("bg/bg_gray.png", {780, 160})).anchor(anchors::Top).at(0, 22);
  addLine(encouragement(), -58);
}

// `value` decides only the trend picture, the sign and the colour; the digits come from
// `magnitude`, which must therefore carry no sign. Zero gets the draw picture and a white "+0".
void ExitGameOnlineDialog::addFigure(float x, const char* icon, const char* name, int64_t value,
                                     const std::string& magnitude) {
  const char* trend = value > 0 ? "icon/icon_rise.png" : value < 0 ? "icon/icon_decline.png" : "icon/icon_draw.png";
  Node* picture = add(box, sprite(icon)).at(x - 16, 125).scale(0.74f);
  // The trend stands beside the picture by the picture's width, so it is left out when there is no
  // picture to measure.
  if (picture) add(box, sprite(trend)).at(x - 6 + picture->bounds().size.width, 125);

  Label* amount =
      place(label((value < 0 ? "-" : "+") + magnitude, 32)).color(value > 0 ? palette::Figure : colors::White);
  add(box, row({label(name, 32), amount})).at(x, 65);
}

// `y` is the height of the text, and the line's offset lifts only the picture. With a picture the
// text moves right to 85 and may be 540 wide.
void ExitGameOnlineDialog::addLine(const Line& line, float y) {
  const bool hasIcon = !line.icon.empty();
  if (hasIcon) add(box, sprite(line.icon)).at(-259, y + line.offset);
  add(box, fittedLabel(line.text, 30, hasIcon ? 540 : 720)).at(hasIcon ? 85 : 0, y).color(palette::Figure);
}

// The dialog goes as soon as the request is sent, without waiting for the outcome of the share.
void ExitGameOnlineDialog::onShare() {
  playClick();
  const QVSHARECONF share{.shareid = DailyShareId, .action = "dailyshare", .finishevent = "NTF_GET_SHAREREWARD_EXIT"};
  dispatchEvent("EVT_SHARE_INFO", &share);
  removeFromParent();
}
