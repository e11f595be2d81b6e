/*
 * Shows whose turn it is with a countdown clock and, on the player's own turn (seat 0), the
 * buttons beside it. A token event goes through onToken to a lone clock at a seat or to a row for
 * bidding, playing or passing; the buttons answer by dispatching events. The layer holds one clock
 * for each seat and moves it in and out of clocks_. Rows of buttons are made ahead in frames that
 * draw nothing, taken when a turn needs them, and then made again.
 */
#include "DDZ/table/clock/DDZClockLayer.h"

#include <numeric>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "Engine/action/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Changes.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/Menu.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr int NoSeat = -65535;
// The sound comes on each tick that lands on 3 or less: a clock started at 5 sounds at 3, 2, 1 and
// 0.
constexpr int WarnFrom = 3;
constexpr float CaptionRise = 5;
constexpr float DigitsOverlap = 9;
constexpr const char* Click = "ddz/music/sfx_click.mp3";

// Puts the click sound before the button's own action, so the callers pass only the action.
MenuItem* optionButton(const std::string& background, const std::string& caption, std::function<void()> pressed,
                       float minWidth = 0) {
  return LabelButton::createImageBtn(
      background, caption,
      [pressed = std::move(pressed)] {
        util::MusicUtil::PlayEffectMusic(Click);
        pressed();
      },
      minWidth, CaptionRise);
}

}  // namespace

void DDZClock::init() {
  setPicture("ddz/bg/bg_clock.png");
  setCascadesOpacity(true);
  const Size body = size();
  add(this, sprite("ddz/bg/bg_clock_hammer.png")).anchor(anchors::Bottom).at(body.width / 2, body.height - 27).z(-1);
  // The strip's glyphs stand narrower than their cells: drawn cell by cell, "13" would read "1 3".
  digits_ = add(this, atlasLabel("", "ddz/num/num_clock.png", {26, 34}))
                .kerning(-DigitsOverlap)
                .anchor(anchors::Center)
                .at(body.width / 2, body.height / 2 - 6);
  words_ = add(this, label("出牌", 22)).at(body.width / 2, body.height / 2 - 6).textColor({134, 26, 18}).hidden();
  setVisible(false);
}

// Stopping first clears an earlier count, swing and tilt, and also hides the clock, so it is shown
// again only afterwards. Negative seconds mean no countdown: the words replace the digits and
// nothing ticks, so the clock stays until it is stopped.
void DDZClock::start(int seconds, bool warn, bool shake) {
  stop();
  setVisible(true);
  seconds_ = seconds;
  warn_ = warn;
  shake_ = shake;
  place(words_).visible(seconds < 0);
  place(digits_).visible(seconds >= 0);
  if (seconds < 0) return;
  digits_->setText(std::to_string(seconds));
  schedule("tick", 1, [this](float) { tick(); });
}

void DDZClock::stop() {
  setOpacity(255);
  unschedule("tick");
  stopAllActions();
  // A swing can be cut off at any angle, and stopping the action does not turn the clock back.
  setRotation(0);
  setVisible(false);
}

void DDZClock::tick() {
  if (seconds_ > 0) {
    --seconds_;
    digits_->setText(std::to_string(seconds_));
    if (seconds_ <= WarnFrom && warn_) util::MusicUtil::PlayEffectMusic("ddz/music/sfx_time.mp3");
  }
  // Not an else: the tick that brings the count to 0 also ends it. A clock started at 0 shows "0"
  // for a second and ends on its first tick.
  if (seconds_ > 0) return;
  unschedule("tick");
  if (!shake_) {
    setVisible(false);
    return;
  }
  // Starting at 10 makes the swing even, from 10 to -10 and back. It goes on until stop is called,
  // as the tick is already unscheduled.
  setRotation(10);
  runAction(act::forever(act::sequence(act::rotateBy(0.1f, -20), act::rotateBy(0.1f, 20))));
}

void DDZClockLayer::init() {
  // Held by the layer for its whole life, so emptying clocks_ takes a clock off the table without
  // destroying it.
  for (RefPtr<DDZClock>& clock : seatClocks_) clock = DDZClock::create();
  clocks_ = add(this, make<Sprite>()).at(0, 0);
  buttons_ = add(this, make<Sprite>()).at(0, 0);
  ahead_ = add(this, group()).hidden();
  // One height for the row and for the player's lone clock, so that both stand on the same line.
  rowY_ = 130 * win::scaleY + 180 * win::scaleFit * win::scaleExtra;
}

void DDZClockLayer::onEnter() {
  Layer::onEnter();
  scheduleRowsAhead();
  addEventListener("DDZ_NTF_GAME_START", [this] { clear(); });
  addEventListener("DDZ_NTF_CLEAR_CLOCK", [this] { clear(); });
  addEventListener<DDZTOKENPLAY>("DDZ_NTF_TOKEN_PLAY", [this](const DDZTOKENPLAY& token) { onToken(token); });
  addEventListener("DDZ_NTF_UPDATE_PLAY", [this](Event* event) {
    // Null unless a row with a play button is on the table, so updates at other times do nothing.
    if (play_) play_->setEnabled(event->asBool());
  });
  // Other players' changes carry other user ids and are passed over, as only the player's own
  // turns have buttons here.
  addEventListener("DDZ_NTF_TRUSTEESHIP", [this](Event* event) {
    if (mine(event)) onTakenOver(true);
  });
  addEventListener("DDZ_NTF_UNTRUSTEESHIP", [this](Event* event) {
    if (mine(event)) onTakenOver(false);
  });
  addEventListener("DDZ_NTF_RESULT", [this] {
    place(takeOverMenu_).hidden();
    place(takeOverNotice_).hidden();
  });
}

void DDZClockLayer::onExit() {
  unschedule("ahead");
  removeAllEventListeners();
  Layer::onExit();
}

bool DDZClockLayer::mine(Event* event) const {
  return gddz && static_cast<uint64_t>(event->asInt64()) == gddz->seatModel->getMyUserId();
}

void DDZClockLayer::clear() {
  clocks_->removeAllChildren();
  buttons_->removeAllChildren();
  // Without this, a later DDZ_NTF_UPDATE_PLAY would act on a button that has left the table.
  play_ = nullptr;
}

void DDZClockLayer::onToken(const DDZTOKENPLAY& token) {
  // The seat indexes the clocks and the seat positions in onCount, so others than 0 to 2 stop
  // here.
  if (token.topoSeat < 0 || token.topoSeat > 2) return;
  // A visible take-over menu marks the player's hand as played for him, so his own turn then gets
  // a clock but no buttons.
  if (token.topoSeat != 0 || (takeOverMenu_ && takeOverMenu_->isVisible())) {
    return onCount(token.topoSeat, token.time, true);
  }
  switch (token.kind) {
    case DDZTOKENPLAY::CallLord: return bidRow(token.time);
    case DDZTOKENPLAY::Lead: return playRow(token.time, false);
    case DDZTOKENPLAY::Follow: return playRow(token.time, true);
    case DDZTOKENPLAY::PassOnly: return unfollowRow(token.time);
    default: return onCount(0, token.time, true);
  }
}

void DDZClockLayer::onCount(int seat, int seconds, bool shake) {
  engine::log::info("ClockLayer::onCount >>> [seat=%d]", seat);
  if (seat == NoSeat) return;
  // Leaves one clock at a time on the table, and frees the wanted one from clocks_ in case it is
  // still there. Buttons are not touched; clear and showRow take those away.
  clocks_->removeAllChildren();
  // The side clocks stand beside their seats, toward the left for seat 1 and the right for seat 2.
  // With both scales at 1 the distance is 168.
  const float d = (123 + 45 * win::scaleExtra) * win::scaleFit;
  const Vec2 anchor = DDZGameConfig::posRoles[static_cast<size_t>(seat)];
  const Vec2 at = seat == 0   ? Vec2(win::width() / 2, rowY_)
                  : seat == 1 ? Vec2(anchor.x - d, anchor.y)
                              : Vec2(anchor.x + d, anchor.y);
  DDZClock* clock = add(clocks_, seatClocks_[static_cast<size_t>(seat)]).scale(win::scaleFit).tag(seat).at(at);
  clock->start(seconds, seat == 0, shake);
}

// Left to right, 15 apart, the whole row centred; the clock stands at its place among the buttons.
void DDZClockLayer::showRow(const std::vector<MenuItem*>& before, int seconds, const std::vector<MenuItem*>& after) {
  // Besides emptying the table, this takes the clock out of clocks_, so that it can be added again
  // below.
  clear();
  const float s = win::scaleFit * win::scaleExtra;
  const float gap = 15 * win::scaleX;
  DDZClock* clock = seatClocks_[0].get();
  std::vector<Node*> items(before.begin(), before.end());
  items.push_back(clock);
  items.insert(items.end(), after.begin(), after.end());
  const float widths = std::accumulate(items.begin(), items.end(), 0.f,
                                       [](float sum, Node* item) { return sum + (item ? item->size().width : 0); });
  // Widths are scaled but the gap is already in screen units. Three buttons of 200 and a clock of
  // 100, at scale 1 and gap 15, take 700 + 45 = 745, so the row starts 372.5 left of the middle.
  float x = win::width() / 2 - (gap * static_cast<float>(items.size() - 1) + widths * s) / 2;
  Menu* menu = add(buttons_, menuAtOrigin());
  for (Node* item : items) {
    if (!item) continue;
    const float width = item->size().width * s;
    // The clock is no menu item, so it goes under clocks_ while the buttons go into the menu; the
    // shared x and rowY_ keep them in one row.
    if (item == clock) {
      add(clocks_, clock).scale(s).at(x + width / 2, rowY_);
    } else {
      add(menu, static_cast<MenuItem*>(item)).scale(s).at(x + width / 2, rowY_);
    }
    x += width + gap;
  }
  clock->start(seconds, true, true);
}

// Not to bid, then 1, 2 and 3.
std::vector<MenuItem*> DDZClockLayer::bidButtons() {
  // The row goes as soon as the bid is dispatched, so a second bid cannot be pressed from it.
  const auto bid = [this](int score) {
    return [this, score] {
      dispatchEvent("DDZ_EVT_LEGAL_JDZ", score);
      clear();
    };
  };
  // Each button's index is its score, with 0 for no bid; bidRow relies on this order.
  std::vector<MenuItem*> buttons{optionButton("ddz/button/btn_opt_yellow.png", "ddz/txt/txt_opt_bujiao.png", bid(0))};
  for (int score = 1; score <= 3; ++score) {
    buttons.push_back(optionButton("ddz/button/btn_opt_blue.png",
                                   "ddz/txt/txt_opt_score" + std::to_string(score) + ".png", bid(score)));
  }
  return buttons;
}

// To pass, the hint and to play.
std::vector<MenuItem*> DDZClockLayer::playButtons() {
  // playRow picks these by index: 0 passes, 1 hints, 2 plays. Unlike a bid, pressing one does not
  // clear the row here.
  return {optionButton("ddz/button/btn_opt_yellow.png", "ddz/txt/txt_opt_pass.png",
                       [] { dispatchEvent("DDZ_NTF_OPT_PASS"); }),
          optionButton("ddz/button/btn_opt_yellow.png", "ddz/txt/txt_opt_prompt.png",
                       [] { dispatchEvent("DDZ_NTF_OPT_PROMPT"); }),
          optionButton("ddz/button/btn_opt_blue.png", "ddz/txt/txt_opt_play.png",
                       [] { dispatchEvent("DDZ_NTF_OPT_PLAY"); })};
}

// The one button of a turn that cannot beat the play before.
std::vector<MenuItem*> DDZClockLayer::unfollowButtons() {
  return {optionButton(
      "ddz/button/btn_opt_blue.png", "ddz/txt/txt_opt_unplay.png", [] { dispatchEvent("DDZ_NTF_OPT_PASS"); }, 190)};
}

void DDZClockLayer::scheduleRowsAhead() {
  // An interval of 0 runs in every frame; the test keeps a request already under way from being
  // scheduled twice.
  if (!isScheduled("ahead")) schedule("ahead", 0, [this](float) { makeRowsAhead(); });
}

// A row in each frame, each frame in a wake of its own.
void DDZClockLayer::makeRowsAhead() {
  scheduler().askForNextFrame();
  // Making buttons waits for a frame without drawing, so that it does not lengthen one that draws.
  if (stage().drawsThisFrame()) return;
  // Made off the scene, they change nothing that shows until a row takes them.
  const changes::OffScene offScene;
  // The hidden parent and the returned references keep the new buttons until takeRow hands them
  // out.
  const auto keep = [this](const std::vector<MenuItem*>& made) {
    for (MenuItem* item : made) add(ahead_.get(), item);
    return std::vector<RefPtr<MenuItem>>(made.begin(), made.end());
  };
  // One row for each call. A row emptied by takeRow is found here and made again.
  if (bidAhead_.empty()) {
    bidAhead_ = keep(bidButtons());
  } else if (playAhead_.empty()) {
    playAhead_ = keep(playButtons());
  } else if (unfollowAhead_.empty()) {
    unfollowAhead_ = keep(unfollowButtons());
  }
  if (!bidAhead_.empty() && !playAhead_.empty() && !unfollowAhead_.empty()) unschedule("ahead");
}

std::vector<MenuItem*> DDZClockLayer::takeRow(std::vector<RefPtr<MenuItem>>& row) {
  std::vector<MenuItem*> taken;
  for (const RefPtr<MenuItem>& item : row) {
    // A missing button is kept as null, because the callers find buttons by their index.
    taken.push_back(item.get());
    if (!item) continue;
    // Kept alive to the end of the frame, as made ones are, until the row holds them.
    item->keepForFrame();
    item->removeFromParent();
  }
  // The empty row is the sign for makeRowsAhead to fill it again.
  row.clear();
  scheduleRowsAhead();
  return taken;
}

void DDZClockLayer::bidRow(int seconds) {
  const int multiple = gddz ? gddz->gameModel->getMultiple() : 0;
  std::vector<MenuItem*> buttons = bidAhead_.empty() ? bidButtons() : takeRow(bidAhead_);
  for (int score = 1; score <= 3; ++score) {
    // Only a bid above the present multiple can be pressed: at 1, button 1 is disabled while 2 and
    // 3 stay open; at 0 all three are open.
    if (MenuItem* item = buttons[static_cast<size_t>(score)]) item->setEnabled(multiple < score);
  }
  showRow({buttons[0]}, seconds, {buttons.begin() + 1, buttons.end()});
}

void DDZClockLayer::playRow(int seconds, bool mayPass) {
  const std::vector<MenuItem*> buttons = playAhead_.empty() ? playButtons() : takeRow(playAhead_);
  MenuItem* const pass = buttons[0];
  MenuItem* const play = buttons[2];
  if (pass) pass->setEnabled(mayPass);
  // Play starts disabled and waits for DDZ_NTF_UPDATE_PLAY to enable it.
  if (play) play->setEnabled(false);
  showRow({pass}, seconds, {buttons[1], play});
  // Set after showRow, whose clear would reset it to null.
  play_ = play;
}

void DDZClockLayer::unfollowRow(int seconds) {
  showRow({}, seconds, unfollowAhead_.empty() ? unfollowButtons() : takeRow(unfollowAhead_));
  // Added after showRow for the same reason: clear empties buttons_, and the next clear takes this
  // notice away with the row.
  add(buttons_, sprite("ddz/txt/txt_unfollow.png")).scale(win::scaleFit).at(win::width() / 2, 90 * win::scaleY);
}

void DDZClockLayer::onTakenOver(bool takenOver) {
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_trust.mp3");
  if (!takenOver) {
    place(takeOverMenu_).hidden();
    place(takeOverNotice_).hidden();
    return;
  }
  // Made on the first take-over and from then on only shown and hidden. Its visibility is what
  // onToken reads, so hiding it brings the buttons back from the next token on.
  if (!takeOverMenu_) {
    MenuItem* cancel = optionButton(
        "ddz/button/btn_opt_blue.png", "ddz/txt/txt_opt_untakeover.png", [] { dispatchEvent("DDZ_EVT_UNTRUSTEESHIP"); },
        220);
    takeOverMenu_ = add(this, menuAtOrigin());
    add(takeOverMenu_, cancel).scale(win::scaleFit).at(win::width() / 2, 150 * win::scaleY);
    takeOverNotice_ =
        add(this, sprite("ddz/txt/txt_takeover.png")).scale(win::scaleFit).at(win::width() / 2, 90 * win::scaleY);
  }
  place(takeOverMenu_).visible(true);
  place(takeOverNotice_).visible(true);
}
