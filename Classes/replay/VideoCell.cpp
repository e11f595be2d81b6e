/*
 * Draws one row of the replay list. setData copies the record and redraws everything, which lets
 * the table hand the same cell to another record as it scrolls. Children are added from back to
 * front: band, pressed band, texts and icons, then the upload cover. VideoList reads the record
 * back through getData and shows the pressed band by its tag.
 */
#include "replay/VideoCell.h"

#include <cstdlib>

#include "config/DisplayText.h"
#include "config/PlayTypes.h"
#include "config/Props.h"

namespace {

constexpr Size RowSize{800, 100};
constexpr int Uploading = 1;
constexpr int PrivyRoomType = 99;
constexpr int PracticePrivyType = 2;
constexpr int DuelPrivyType = 3;
constexpr int DoubleProp = 1009;
constexpr int AmuletProp = 1013;
constexpr int PlainFigureLimit = 10000;

// By the record's "resulttype".
std::string resultIcon(int type) {
  switch (type) {
    case 1: return "icon/icon_video_win.png";
    case 2: return "icon/icon_video_lose.png";
    case 4: return "icon/icon_video_top3.png";
    case 5: return "icon/icon_video_last3.png";
    default: return "icon/icon_video_draw.png";
  }
}

Label* text(const std::string& words, float size = 26) { return place(label(words, size)).anchor(anchors::Left); }

}  // namespace

std::string VideoCell::changeText(int change) {
  // Widened to 64 bits before abs, since the smallest int has no positive counterpart in 32. An
  // amount of exactly 10000 is still written out, 10001 becomes money text, and 0 reads "+0".
  const auto amount = static_cast<uint64_t>(std::abs(static_cast<int64_t>(change)));
  const std::string shown = amount <= PlainFigureLimit ? std::to_string(amount) : config::getCalculateMoney(amount);
  return (change < 0 ? "-" : "+") + shown;
}

void VideoCell::setData(const QVPLAYBACKCONFIG& record) {
  record_ = record;
  drawVideoItem();
}

void VideoCell::drawVideoItem() {
  // A recycled cell still holds the children of its former record.
  removeAllChildren();
  // The cell is 6 higher than its band, which leaves 3 above and below the centred band as the gap
  // between rows.
  setSize(CellSize);
  const QVVIDEOROOMINFO& room = record_.roominfo;
  const std::string band = record_.group ? "bg/bg_privy_select.png" : "bg/bg_00a071.png";
  add(this, nineSlice(band, RowSize)).centered();
  // Lies over the plain band but under all that follows, so a press darkens the background and not
  // the text.
  add(this, nineSlice(band, RowSize)).centered().color({166, 166, 166}).tag(PressedTag).hidden();
  add(this, sprite(resultIcon(record_.resulttype))).at(66, 53);

  const bool duel = room.roomtype == PrivyRoomType && room.privytype == DuelPrivyType;
  add(this, text(config::getPlayName(room.playtype))).at(125, 73);
  add(this, text(duel ? "生死局" : room.roomname)).at(125, 33);
  // Tribute is tested first, so a duel with tribute is labelled as tribute.
  const std::string series = room.tribute ? str_format("进贡-第%d局", record_.currcnt)
                             : duel       ? str_format("不进贡-第%d局", record_.currcnt)
                                          : std::string("不进贡");
  add(this, label(series, 26)).at(355, 53);
  add(this, text(record_.playtime)).at(494, 73);

  if (room.privytype == PracticePrivyType) {
    add(this, text("练习模式不计分和豆")).at(494, 33);
  } else {
    const auto figure = [this](const std::string& icon, float x, int change) {
      Sprite* mark = add(this, sprite(icon)).anchor(anchors::Left).at(x, 30).scale(0.6F);
      // As the width is taken before scaling, the 20 below is subtracted to bring the figure close
      // to the shrunken icon.
      const float width = mark ? mark->width() : 0;
      add(this, text(changeText(change))).at(x + width - 20, 30);
    };
    figure("icon/icon_score.png", 494, record_.scorechg);
    figure("icon/icon_bean_small.png", 610, record_.moneychg);
  }
  // Props grow leftwards from 468 in steps of 40: the third stands at 388. Two of them have
  // pictures of their own at full size; the rest use the general prop icon at half size.
  for (int i = 0; i < std::ssize(record_.props); ++i) {
    const int prop = record_.props[i];
    const Vec2 at{468 - 40.F * static_cast<float>(i), 28};
    if (prop == DoubleProp || prop == AmuletProp) {
      add(this, sprite(prop == DoubleProp ? "icon/icon_double.png" : "icon/icon_amulet.png")).at(at);
    } else {
      add(this, sprite(config::getPropIconFile(prop))).at(at).scale(0.5F);
    }
  }
  // Added after the texts so that it covers them. VideoList ignores presses and taps on a row in
  // this state.
  if (record_.status == Uploading) {
    NineSlice* cover = add(this, nineSlice("bg/bg_9_opacity_75.png", RowSize)).centered().opacity(204);
    add(cover, label("录像上传中……", 30)).centered().textColor({0, 255, 216});
  }
  if (record_.escape) add(this, sprite("icon/icon_escape.png")).at(735, 53);
  if (record_.guessedgames != 0) add(this, sprite("icon/icon_guess_card_process.png")).at(468, 73).scale(0.65F);
}
