/*
 * Fills a box with what the table's models hold when the dialog is built: title, badge, summary,
 * the options or the duel's two lines, and the line about spectators. The kind from
 * getPlayConfig() decides which of these parts appear. addOptions() returns the left margin it
 * chose, and initView() sets the spectators' line to it.
 */
#include "hall/guide/PrivyInstruction.h"

#include "app/Application.h"
#include "config/PlayTypes.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "records/Privy.h"

namespace {

constexpr Size PanelSize{750, 560};
constexpr int ContentZ = 4;
constexpr float SummaryX = 115;
constexpr float SummaryY = 390;
constexpr float OptionsTop = 310;
constexpr float RowStep = 60;
// Fewer options than this stand in two wide columns; more in three narrow ones.
constexpr int ThreeColumnsFrom = 7;

// Indexed by kind - kMoneyPrivyType, so the order here must follow the kinds' values.
const char* const KindBadges[] = {"icon/icon_room_money.png", "icon/icon_room_card.png", "icon/icon_room_duel.png"};

}  // namespace

// A running hand is asked about before a full room: with both true and 5 spectators, the text says
// that the game has begun and that 5 may watch. Zero or fewer spectators means that watching is
// not allowed.
std::string PrivyInstruction::watchText(bool handRunning, bool full, int spectators) {
  const bool watchable = spectators > 0;
  if (handRunning) {
    return watchable ? str_format("游戏已经开始，允许%d人进入观战。", spectators)
                     : "来晚了一步，游戏已经开始且不允许观战！";
  }
  if (full) return watchable ? "游戏人数已满，现在进入只能观战。" : "亲，房间人数已满，不能进入了！";
  return watchable ? str_format("本房间可供%d人进入观战", spectators) : "本房间不允许观战游戏";
}

void PrivyInstruction::initView() {
  const PrivyModel& privy = *app->privyModel;
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  const int kind = privy.getPlayConfig().privytype;

  initBox(PanelSize, wideScale());
  add(container, nineSlice("bg/bg_000000.png", {730, 340})).anchor(anchors::Top).at(375, 470).opacity(76).z(ContentZ);
  Label* title = add(container, label(privy.getCreaterNick() + "的房间", 36))
                     .textColor(palette::Mint)
                     .outline(palette::Mint)
                     .z(ContentZ);
  // Placed only now because the label's height is needed: with a height of 44 the centre is at 560
  // - 22 - 35 = 503, and the top edge stays 35 below the box's top.
  if (title) place(title).at(PanelSize.width / 2, PanelSize.height - title->height() / 2 - 35);
  // The range check guards the array index; another kind gets no badge.
  if (kind >= kMoneyPrivyType && kind <= kDuelPrivyType) {
    add(container, sprite(KindBadges[kind - kMoneyPrivyType])).anchor(anchors::TopLeft).at(30, 565).z(ContentZ);
  }

  std::string summary =
      config::getPlayName(room.playtype) + (room.tribute ? "-进贡" : "-不进贡") + str_format("-%d局", room.totalgames);
  if (kind == kMoneyPrivyType) summary += str_format("　底分%d", room.base_point);
  Label* line = add(container, label(summary, 36))
                    .anchor(anchors::Left)
                    .at(SummaryX, SummaryY)
                    .textColor(palette::Figure)
                    .outline(palette::Figure)
                    .z(ContentZ);

  float left = SummaryX;
  if (kind == kDuelPrivyType) {
    for (const auto& [text, y] : {std::pair{str_format("%d局合计积分多的一方胜利", room.totalgames), 300.f},
                                  std::pair<std::string, float>{"胜方玩家分别赢取对家所有游戏豆", 240.f}}) {
      add(container, label(text, 30)).anchor(anchors::Left).at(SummaryX, y).z(ContentZ);
    }
  } else {
    if (kind == kCardPrivyType && line) {
      // Starts where the summary ends and follows its lower edge, so it needs the summary label to
      // exist.
      add(container, label("（" + PrivyModel::getScoreModel(privy.getScoreMode()) + "）", 30))
          .anchor(0, 0)
          .at(SummaryX + line->width(), SummaryY - line->height() / 2 + 1)
          .textColor(palette::Figure)
          .outline(palette::Figure)
          .z(ContentZ);
    }
    left = addOptions();
  }

  add(container, label(watchText(privy.isGamingStatus(), privy.isEnterFull(), privy.getWatchNum()), 26))
      .anchor(anchors::Left)
      .at(left, 90)
      .textColor(palette::Figure)
      .z(ContentZ);

  initMenu();
  MenuItem* scoring = LabelButton::createLabelButton(
      "计分说明>>",
      [] {
        playClick();
        EventWrapper::dispatchEvent("NTF_SHOW_DUELDETAILS");
      },
      palette::Mint, 26, false, false, 0, false);
  add(container, menuAtOrigin({scoring})).z(ContentZ);
  // The button is made for each kind of table but shown for a duel alone.
  place(scoring).anchor(anchors::Right).at(PanelSize.width - 62, 47).visible(kind == kDuelPrivyType);
  initKey();
}

float PrivyInstruction::addOptions() {
  const std::vector<std::string> options = app->privyModel->getOptionsDesc();
  // With 7 options, index 4 falls in column 1, row 1, at x 75 + 200 = 275 and y 310 - 60 = 250;
  // with 6 it falls in column 0, row 2, at 115 and 190.
  const bool narrow = std::ssize(options) >= ThreeColumnsFrom;
  const int columns = narrow ? 3 : 2;
  const float left = narrow ? 75 : SummaryX;
  const float step = narrow ? 200 : 260;
  for (int i = 0; i < std::ssize(options); ++i) {
    // i / columns has to stay an integer division, cast afterwards, or the items of one row would
    // not stand level.
    const Vec2 cell{left + step * static_cast<float>(i % columns),
                    OptionsTop - RowStep * static_cast<float>(i / columns)};
    Sprite* tick = add(container, sprite("icon/icon_select.png")).anchor(anchors::Left).at(cell).z(ContentZ);
    const float tickWidth = tick ? tick->width() : 0;
    add(container, label(options[i], 28)).anchor(anchors::Left).at(cell.x + tickWidth + 5, cell.y).z(ContentZ);
  }
  return left;
}
