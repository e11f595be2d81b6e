/*
 * Shows a dialog with the details of the replay hand that is currently selected and copies them as
 * text for a report to customer service. Opening it reads the models once into string members. The
 * panel's rows and the copied text are both built from those strings, so they must be filled
 * before the panel is laid out.
 */
#include "replay/CopyReportInfoLayer.h"

#include <cinttypes>

#include "app/Application.h"
#include "config/BuildConstants.h"
#include "controllers/replay/ReplayNumber.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

// The positions in initPanel are fixed numbers inside this size, such as x 350 for the middle, so
// they have to change with it.
constexpr Size PanelSize{700, 474};

}  // namespace

bool CopyReportInfoLayer::init() {
  if (!util::ModalLayer::init()) return false;
  const QVPLAYBACKCONFIG record = app->gameVideoModel->getCurPlayBack();
  userLine_ = str_format("%" PRIu64 "（%d号）", app->userModel->getMyUserId(), app->gameVideoModel->getMySeatId());
  replayNumber_ = record.playbackid;
  replayTime_ = record.playtime;
  // Stays empty for a room without tribute, which the row and the copied text both allow for.
  if (record.roominfo.tribute) tributeLine_ = str_format("进贡第%d局", record.currcnt);
  initPanel();
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

void CopyReportInfoLayer::initPanel() {
  Node* panel = add(this, group(PanelSize))
                    .anchor(anchors::Center)
                    .at(win::width() / 2, win::height() / 2)
                    .scale(win::scaleFit * win::scaleExtra)
                    .cascading();
  add(panel, nineSlice("bg/dg_bg.png", PanelSize)).anchor(0, 0).at(0, 0);
  add(panel, label("牌局信息", 36)).at(350, 422).textColor(palette::Mint);
  add(panel, nineSlice("icon/set/line.png", {520, 8})).at(350, 384);
  const auto line = [&](float y, const std::string& caption, const std::string& value) {
    Label* head = add(panel, label(caption, 30)).anchor(anchors::Left).at(80, y);
    // The value starts 10 units after the measured end of its caption, so captions of different
    // lengths need no columns.
    if (!value.empty()) add(panel, label(value, 30)).anchor(anchors::Left).at(80 + head->width() + 10, y);
  };
  line(330, "沐禾够级：", userLine_);
  line(280, "录像时间：", replayTime_);
  line(230, "录像编号：", replayNumber_);
  line(180, tributeLine_, "");
  add(panel, label("如需举报牌局，请复制以上内容提供给官方客服。", 24))
      .anchor(anchors::Left)
      .at(80, 150)
      .textColor(palette::Figure);

  LabelButton* copy = LabelButton::create(Blue, "复制牌局信息", 324, [this] {
    playClick();
    PlatformFunction::copyText(reportText());
    toast("牌局信息复制成功");
  });
  MenuItem* close = LabelButton::createClickedGrayButton("button/btn_x.png", [this] {
    playClick();
    removeFromParent();
  });
  closing::stack(close);
  add(panel, menuAtOrigin({copy, close}));
  // Adding half the height keeps the bottom edge of a centred button at 46, however tall it is.
  place(copy).at(350, 46 + copy->height() / 2);
  place(close).at(690, 464);
  EffectUtil::doDialogEntrance(this, Shade.a, panel);
}

std::string CopyReportInfoLayer::reportText() const {
  // The tribute line brings its own line break, so without one no blank line appears. The last
  // line, which the panel does not show, has the form $game id#code#, with the code derived from
  // the replay number.
  return "沐禾够级：" + userLine_ + "\n" + tributeLine_ + (tributeLine_.empty() ? "" : "\n") + "录像时间：" +
         replayTime_ + "\n" + "录像编号：" + replayNumber_ + "\n" + "识别编码：$" + std::to_string(LUMEO_GAME_ID) +
         "#" + replay_number::identificationCode(replayNumber_) + "#";
}
