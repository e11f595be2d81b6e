/*
 * Draws a room's summary onto a given panel: owner, badge, play line, and then either the duel's
 * terms or the list of options. It returns the left edge of that content, so a caller can line up
 * its own text with it.
 */
#include "privy/PrivyRoomCard.h"

#include "config/DisplayText.h"
#include "config/PlayTypes.h"
#include "records/Privy.h"

namespace privy_card {
namespace {

constexpr float LineX = 115;
constexpr float NarrowX = 75;
constexpr int ThreeColumnsFrom = 7;
// Indexed by the kind less kMoneyPrivyType, so the order must follow the privy types; addCard
// draws no badge for a kind outside them.
constexpr const char* Badges[] = {"icon/icon_room_money.png", "icon/icon_room_card.png", "icon/icon_room_duel.png"};

}  // namespace

std::string playName(int playType, bool tribute) {
  return config::getPlayName(playType) + (tribute ? "-进贡" : "-不进贡");
}

float addCard(Node* panel, const PrivyRoomSummary& room) {
  const float w = PanelSize.width;
  const float h = PanelSize.height;
  Label* title =
      add(panel, label(config::getTruncatedName(room.owner) + "的房间", 36)).at(w / 2, h - 60).textColor(palette::Mint);
  add(panel, nineSlice("icon/set/line.png", {600, 8})).at(title->x(), title->y() - title->height() + 5);
  if (room.kind >= kMoneyPrivyType && room.kind <= kDuelPrivyType) {
    add(panel, sprite(Badges[room.kind - kMoneyPrivyType])).anchor(anchors::TopLeft).at(30, h + 5);
  }
  std::string play = playName(room.playType, room.tribute) + str_format("-%d局", room.games);
  if (room.kind == kMoneyPrivyType) play += str_format("　底分%d", room.base);
  Label* line = add(panel, label(play, 36))
                    .anchor(anchors::Left)
                    .at(LineX, h - 150)
                    .textColor(palette::Figure)
                    .outline(palette::Figure, 1);
  if (room.kind == kCardPrivyType) {
    // The smaller scoring note starts where the play line ends and is set by its lower edge, so
    // both seem to share a baseline.
    add(panel, label("（" + room.scoring + "）", 30))
        .anchor({0, 0})
        .at(line->x() + line->width(), line->y() - line->height() / 2 + 1)
        .textColor(palette::Figure)
        .outline(palette::Figure, 1);
  }
  // A duel shows fixed terms and returns here, so any options passed in are not drawn.
  if (room.kind == kDuelPrivyType) {
    add(panel, label(str_format("%d局合计积分多的一方胜利", room.games), 30)).anchor(anchors::Left).at(LineX, 320);
    add(panel, label("胜方玩家分别赢取对家所有游戏豆", 30)).anchor(anchors::Left).at(LineX, 260);
    return LineX;
  }
  if (room.options.empty()) {
    place(line).at(title->x(), h - 230);
    return LineX;
  }
  // Up to six options stand in two columns from 115, and seven or more in three columns from 75.
  // Option i = 4 is at x 115 and h - 340 in the first layout, and at x 275 and h - 280 in the
  // second.
  const bool narrow = std::ssize(room.options) >= ThreeColumnsFrom;
  const int columns = narrow ? 3 : 2;
  const float left = narrow ? NarrowX : LineX;
  const float step = narrow ? 200 : 260;
  for (int i = 0; i < std::ssize(room.options); ++i) {
    const Vec2 cell{left + step * static_cast<float>(i % columns), h - 220 - 60 * static_cast<float>(i / columns)};
    Sprite* tick = add(panel, sprite("icon/icon_select.png")).anchor(anchors::Left).at(cell);
    // Without the tick's picture the text moves left to close the gap.
    const float tickWidth = tick ? tick->width() : 0;
    add(panel, label(room.options[i], 28)).anchor(anchors::Left).at(cell.x + tickWidth + 5, cell.y);
  }
  return left;
}

}  // namespace privy_card
