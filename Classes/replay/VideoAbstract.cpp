/*
 * Lays out the summary of one hand from the dialog's own copy of the record, once, when the view
 * is built. The content runs from the top down, with heights measured from H: play and times,
 * result and place, winnings, marks, and last the card-guessing text, which is left out together
 * with its dividing line when getGuessInfo returns nothing. The button hands the same record to
 * VideoList::playOwn, the path the list itself uses for a hand without a place.
 */
#include "replay/VideoAbstract.h"

#include <array>
#include <ctime>

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/TableTexts.h"
#include "models/games/GuessCardsModel.h"
#include "records/Unset.h"
#include "replay/VideoCell.h"
#include "replay/VideoList.h"
#include "table/seats/RoleStatus.h"
#include "util/TimeUtil.h"

using enum LabelButtonStyle;

namespace {

constexpr Size DialogSize{740, 510};
constexpr float H = DialogSize.height;
constexpr int PracticePrivyType = 2;

std::string playName(int playType) {
  // Play types count from 1, the array from 0: type 1 gives the first name, 6 the last, while 0 or
  // 7 gives an empty string instead of reading outside the array.
  constexpr std::array Names{"开点发4", "大王2杀1", "经典普够", "我是头科", "青岛普够", "6副牌够级"};
  return playType >= 1 && playType <= std::ssize(Names) ? Names[playType - 1] : "";
}

// Type 3 and any unknown value fall through to the draw icon.
std::string resultIcon(int type) {
  switch (type) {
    case 1: return "icon/icon_abstract_win.png";
    case 2: return "icon/icon_abstract_lose.png";
    case 4: return "icon/icon_abstract_top3.png";
    case 5: return "icon/icon_abstract_last3.png";
    default: return "icon/icon_abstract_draw.png";
  }
}

std::string clockOf(const std::tm& time) {
  return str_format("%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
}

Label* text(const std::string& words) { return place(label(words, 26)).anchor(anchors::Left); }

}  // namespace

void VideoAbstract::initView() {
  initBox(DialogSize);
  initTitle("本局摘要", 50);
  initMenu();
  initKey();
  initContent();
}

void VideoAbstract::initMenu() {
  // The base menu is kept and the play button joins it in a menu of its own. Its callback starts
  // the replay without closing this dialog.
  BaseDialog::initMenu();
  LabelButton* play = LabelButton::create(Green, "播放录像", 250, [this] {
    playClick();
    VideoList::playOwn(record_);
  });
  add(container, menuAtOrigin({play}));
  place(play).at(DialogSize.width / 2, 60);
}

void VideoAbstract::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

void VideoAbstract::initContent() {
  const QVVIDEOROOMINFO& room = record_.roominfo;
  std::string roomLine = playName(room.playtype);
  roomLine += room.tribute ? str_format("-进贡　第%d/%d局", record_.currcnt, room.totalgames) : "-不进贡";
  Label* roomLabel = add(container, text(roomLine)).at(50, H - 105);
  // Without an end time the whole span is left out, the start included. The start is parsed from
  // the record's text, the end converted from a time value. The span follows the measured room
  // label: one 300 wide puts it at 50 + 300 + 20 = 370.
  if (record_.endtime > 0) {
    const std::string span =
        str_format("%s至%s", clockOf(util::TimeUtil::GetDatetimeFromFormatString(record_.playtime)).c_str(),
                   clockOf(util::TimeUtil::GetLocalTMFromData(record_.endtime)).c_str());
    add(container, text(span)).at(50 + roomLabel->width() + 20, H - 105).textColor(palette::Mint);
  }

  add(container, sprite(resultIcon(record_.resulttype))).at(180, H - 230);
  // The record's place counts from 1 and the lookup from 0, so first place asks for entry 0.
  // VideoList plays a hand of place 0 directly instead of asking for this summary.
  add(container, sprite(config::getResultRank(record_.rank - 1))).anchor(anchors::Left).at(320, H - 170);
  if (room.privytype == PracticePrivyType) {
    add(container, text("练习模式不计分和豆")).at(320, H - 230);
  } else {
    // x runs along the row, so the score begins 20 past the end of the bean figure, however long
    // that is.
    float x = 320;
    for (const auto& [icon, change] : {std::pair{"icon/icon_bean_small.png", record_.moneychg},
                                       std::pair{"icon/icon_score.png", record_.scorechg}}) {
      Sprite* mark = add(container, sprite(icon)).anchor(anchors::Left).at(x, H - 230).scale(0.6F);
      // width() ignores the icon's 0.6 scale, and the 20 taken off makes up for it: an icon 50
      // wide is drawn 30 wide, and its figure starts at x + 30. A missing icon counts as width 0.
      Label* figure =
          add(container, text(VideoCell::changeText(change))).at(x + (mark ? mark->width() : 0) - 20, H - 230);
      x = figure->x() + figure->width() + 20;
    }
  }

  // Pairs of a mark's kind and the number it shows. Only those that apply are collected, so the
  // row below has no gaps.
  std::vector<std::pair<int, int>> marks;
  // Point is three-valued: 1 is the mark, 0 the refusal, and any other value shows neither.
  if (record_.point == 1) marks.emplace_back(RoleStatus::Point, 1);
  if (record_.point == 0) marks.emplace_back(RoleStatus::PointRefused, 1);
  if (record_.declare == 1) marks.emplace_back(RoleStatus::Declare, 1);
  // A declare of 2 uses the same mark as 1 but passes Unset in place of a count.
  if (record_.declare == 2) marks.emplace_back(RoleStatus::Declare, Unset);
  if (record_.burncnt > 0) marks.emplace_back(RoleStatus::Burn, record_.burncnt);
  if (record_.burnedcnt > 0) marks.emplace_back(RoleStatus::Burned, record_.burnedcnt);
  if (record_.stifle > 0) marks.emplace_back(RoleStatus::Stifle, record_.stifle);
  if (record_.stifled > 0) marks.emplace_back(RoleStatus::Stifled, record_.stifled);
  for (int n = 0; n < std::ssize(marks); ++n) {
    RoleStatus* mark = RoleStatus::create(marks[n].first);
    mark->updateData(marks[n].second);
    // Marks stand 52 apart from 340, so the third is at 444.
    add(container, mark).at(340 + 52.F * static_cast<float>(n), H - 285);
  }

  const std::string guess = getGuessInfo();
  // An early return: content added below it would vanish for every play without card guessing.
  if (guess.empty()) return;
  NineSlice* line = add(container, nineSlice("icon/set/line.png")).at(DialogSize.width / 2, H - 330);
  if (line) line->setSize({640, line->height()});
  add(container, text(guess)).at(50, H - 370).align(Align::Left);
}

std::string VideoAbstract::getGuessInfo() const {
  const GuessCardsModel& guesses = *app->guessCardsModel;
  const QVGUESSINFO config = guesses.getGuessInfoByPlayType(record_.roominfo.playtype);
  // The one case that returns an empty text, on which initContent drops the section; a hand with
  // no stake still gets a sentence.
  if (config.guesscardtype == Unset) return "";
  const std::string prefix = config.guesscardtype == 1 ? "4副牌" : config.guesscardtype == 2 ? "6副牌" : "";
  // The name stored with the record comes first. The catalogue is asked only when that is empty,
  // and an entry it does not know leaves the name empty.
  std::string name = record_.guesstypename;
  if (name.empty()) {
    const QVGUESSCARDS entry = guesses.getGuessInfo(record_.roominfo.playtype, record_.guesstype);
    if (entry.id != QVGUESSCARDS::NoItem) name = entry.name;
  }
  if (record_.guessedgames == 0) return "猜手牌未投入";
  std::string shown = str_format("猜手牌第%d/%d局", record_.guessedgames, record_.guesstotalgames);
  // An award of 0 means the guess missed. A stake of 10 in the second of five hands then gives
  // "猜手牌第2/5局" and, on a new line, "投入10银票-4副牌-", the name and "-未猜中".
  if (record_.awardmoney != 0) {
    return shown + str_format("\n投入%d银票-%s-%s-中%s豆", record_.guessnum, prefix.c_str(), name.c_str(),
                              config::getCalculateMoney(static_cast<uint64_t>(record_.awardmoney)).c_str());
  }
  return shown + str_format("\n投入%d银票-%s-%s-未猜中", record_.guessnum, prefix.c_str(), name.c_str());
}
