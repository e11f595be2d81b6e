/*
 * Provides the replay's control bar and the swipe that winds the recording. It plays nothing
 * itself: buttons and swipes go out as EVT_PROCESS events, while the slider and the step count
 * follow UPDATE_VIDEO_VALUE and UPDATE_VIDEO_TIMES. The Buttons table, the margins and buttons_
 * share the index of the Button enum, so their orders must agree. A button press or touch brings
 * the bar back to full strength, and five seconds without one let it fade.
 */
#include "replay/VideoOptionLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "replay/VideoSlider.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr Size BarSize{850, 120};
constexpr float ButtonHeight = 80;
constexpr int BarOpacity = 191;
constexpr int FadedOpacity = 25;
constexpr float FadeSeconds = 5;
constexpr int SettingsDialog = 2;

// Place, picture and first state of a button. Two entries with the same x are a pair that takes
// turns, of which exactly one starts out shown.
struct ButtonLook {
  const char* picture;
  float x;
  bool shown;
};

// In the order of VideoOptionLayer::Button.
constexpr std::array<ButtonLook, VideoOptionLayer::ButtonCount> Buttons{{
    {"button/btn_open_card.png", 65, false},
    {"button/btn_close_card.png", 65, true},
    {"button/btn_video_back.png", 280, true},
    {"button/btn_video_play.png", 425, false},
    {"button/btn_video_stop.png", 425, true},
    {"button/btn_video_advance.png", 570, true},
    {"button/btn_video_set.png", 720, true},
    {"button/btn_video_leave.png", 790, true},
    {"button/btn_video_result.png", 154, true},
}};

// Each button's touch area reaches past its picture by the usual margin, or by half the room between it and the
// nearest other picture in the row where that is less, so that a tap between two reaches the nearer alone.
std::array<Size, VideoOptionLayer::ButtonCount> touchMargins() {
  // The widths are measured first, since each margin needs those of both neighbours.
  std::array<float, VideoOptionLayer::ButtonCount> widths{};
  for (int n = 0; n < VideoOptionLayer::ButtonCount; ++n) widths[n] = sprite(Buttons[n].picture)->width();
  std::array<Size, VideoOptionLayer::ButtonCount> margins{};
  for (int n = 0; n < VideoOptionLayer::ButtonCount; ++n) {
    float margin = LabelButton::TouchMargin;
    for (int other = 0; other < VideoOptionLayer::ButtonCount; ++other) {
      // A pair that takes turns at one place is never shown together.
      if (Buttons[other].x == Buttons[n].x) continue;
      const float room = std::abs(Buttons[other].x - Buttons[n].x) - (widths[n] + widths[other]) / 2;
      // Example: pictures 50 wide at 720 and 790 leave 70 - 50 = 20 between them, so each reaches
      // at most 10 towards the other. Overlapping pictures would give a negative room, which
      // counts as 0.
      margin = std::min(margin, std::max(room, 0.F) / 2);
    }
    // Only the sideways margin is narrowed: all buttons stand at one height, so nothing competes
    // above or below.
    margins[n] = {margin, LabelButton::TouchMargin};
  }
  return margins;
}

}  // namespace

bool VideoOptionLayer::init() {
  initView();
  setTouchEnabled(true);
  // Touches that land here are kept from whatever lies beneath, as this layer uses them for
  // winding.
  setSwallowsTouches(true);
  return true;
}

void VideoOptionLayer::initView() {
  const float fit = win::scaleFit;
  bar_ = add(this, nineSlice("bg/bg_9_opacity_75.png", BarSize))
             .anchor(anchors::Bottom)
             .at(win::width() / 2, 120 * fit)
             .scale(fit)
             .opacity(BarOpacity);
  slider_ = add(bar_, VideoSlider::create("bg/bg_video_schedule.png", "bg/fg_video_schedule.png", 770)).at(425, 45);
  std::vector<MenuItem*> items;
  const std::array<Size, ButtonCount> margins = touchMargins();
  for (int n = 0; n < ButtonCount; ++n) {
    MenuItem* item = LabelButton::createClickedGrayButton(
        Buttons[n].picture, [this, n] { onButton(n); }, margins[n]);
    place(item).at(Buttons[n].x, ButtonHeight).visible(Buttons[n].shown);
    // Pushed in the order of the enum, which show() relies on to find a button by its name.
    buttons_.push_back(item);
    items.push_back(item);
  }
  add(bar_, menuAtOrigin(items));
  // Cascading passes the bar's fading on to the labels inside the box.
  stepBox_ = add(bar_, nineSlice("bg/bg_video_num.png")).at(425, 20).cascading();

  const Vec2 corner{win::width() - 20 * win::scaleX, win::height() - 30 * win::scaleY};
  // The bright caption blinks for ever at the same spot as a steady grey one, so the words never
  // disappear entirely.
  add(this, sprite("txt/txt_video.png"))
      .anchor(anchors::Right)
      .at(corner)
      .scale(fit)
      .run(act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
  add(this, sprite("txt/txt_video_gray.png")).anchor(anchors::Right).at(corner).scale(fit).opacity(178);
}

void VideoOptionLayer::onEnter() {
  Layer::onEnter();
  // Without this, fading the bar would dim its background alone and leave buttons and slider at
  // full strength.
  bar_->setCascadesOpacity(true);
  addEventListener("UPDATE_VIDEO_VALUE", [this](Event* event) {
    progress_ = event->value().asFloat();
    slider_->setVideoValue(progress_);
  });
  addEventListener("UPDATE_VIDEO_TIMES", [this](Event* event) { onUpdateVideoTime(event->value()); });
  // Lets other code start the replay with the same effect as the play button, so that button and
  // replay stay in step.
  addEventListener("NTF_VIDEO_OPTION_PLAY", [this] {
    show(Pause, Play);
    dispatchEvent("EVT_PROCESS_PLAY");
  });
  showBgAnim();
}

void VideoOptionLayer::onExit() {
  // Timers and listeners hold this layer, so they end before the base class leaves the stage.
  unscheduleAll();
  removeAllEventListeners();
  stopAllActions();
  Layer::onExit();
}

// Swaps a pair in one call, so that never both or neither of the two are visible.
void VideoOptionLayer::show(int shown, int hidden) {
  buttons_[shown]->setVisible(true);
  buttons_[hidden]->setVisible(false);
}

void VideoOptionLayer::onButton(int button) {
  playClick();
  showBgAnim();
  switch (button) {
    // Both buttons send the same event without a state: it flips the cards, and the button now
    // shown is this bar's only record of which way they lie.
    case OpenCards: show(CloseCards, OpenCards); return dispatchEvent("SHOW_TEST_DECK_VISIBLE");
    case CloseCards: show(OpenCards, CloseCards); return dispatchEvent("SHOW_TEST_DECK_VISIBLE");
    case Back: dispatchEvent("EVT_PROCESS_ROLLBACK"); return showHandTip();
    case Play: show(Pause, Play); return dispatchEvent("EVT_PROCESS_PLAY");
    case Pause: show(Play, Pause); return dispatchEvent("EVT_PROCESS_PAUSE");
    case Advance: dispatchEvent("EVT_PROCESS_ADVANCE"); return showHandTip();
    case Settings: return dispatchEvent("SHOW_GAME_DIALOG", ValueMap{{"dialogid", SettingsDialog}});
    case Leave: return dispatchEvent("EVT_PROCESS_END");
    case Result:
      // The replay is paused before its result is asked for, and the play button appears so that
      // it can be resumed.
      show(Play, Pause);
      dispatchEvent("EVT_PROCESS_PAUSE");
      return dispatchEvent("EVT_PROCESS_RESULT");
    default: return;
  }
}

// 第 12 / 80步
void VideoOptionLayer::onUpdateVideoTime(const Value& times) {
  // Rebuilt at each step, because the width of the numbers shifts all that follows them.
  stepBox_->removeAllChildren();
  float x = 10;
  const auto piece = [&](const std::string& text) {
    Label* part = add(stepBox_, label(text, 26)).anchor(anchors::Left).at(x, 15);
    x += part->width();
    return part;
  };
  piece("第");
  place(piece(str_format(" %d", times["curnum"].asInt()))).textColor(palette::Figure).outline(palette::Figure);
  piece(str_format(" / %d步", times["totlenum"].asInt()));
  // The box ends 10 past the last piece, matching the 10 before the first: pieces of 26, 40 and 90
  // bring x to 166 and the box to 176.
  stepBox_->setSize({x + 10, 30});
}

void VideoOptionLayer::showBgAnim() {
  // Dropping the old timer restarts the five seconds; otherwise an earlier one could fade the bar
  // just after a press.
  unschedule("fade");
  bar_->setOpacity(BarOpacity);
  scheduleOnce("fade", FadeSeconds, [this] { hideBgAnim(); });
}

void VideoOptionLayer::hideBgAnim() { bar_->setOpacity(FadedOpacity); }

bool VideoOptionLayer::onTouchBegan(const Touch& touch) {
  // No new timer is set while the finger is down, so the bar stays bright through a long swipe;
  // the five seconds begin on release.
  unschedule("fade");
  bar_->setOpacity(BarOpacity);
  lastTouch_ = touch.location;
  return true;
}

void VideoOptionLayer::onTouchEnded(const Touch&) {
  scheduleOnce("fade", FadeSeconds, [this] { hideBgAnim(); });
}

// A cancelled touch must restart the timer too, or the bar would stay bright.
void VideoOptionLayer::onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

void VideoOptionLayer::onTouchMoved(const Touch& touch) {
  // The part of the window's width covered since the last move: 64 to the left in a window 1280
  // wide sends a rollback of 0.05. Both events carry a positive number, and a purely vertical move
  // sends none.
  const float moved = (touch.location.x - lastTouch_.x) / win::width();
  if (moved > 0) dispatchEvent("EVT_PROCESS_SLIDE_ADVANCE", moved);
  if (moved < 0) dispatchEvent("EVT_PROCESS_SLIDE_ROLLBACK", -moved);
  // Moving the reference along makes each event carry its own step and not the whole swipe again.
  lastTouch_ = touch.location;
}

// Once for good, after the first step by a button.
void VideoOptionLayer::showHandTip() {
  if (app->localStorageModel->getShowVideo()) return;
  // Stored before the tip appears, so it will not return even if the replay is left while it
  // shows.
  app->localStorageModel->setShowVideo(true);
  NineSlice* tip = add(this, nineSlice("bg/bg_9_opacity_75.png", {390, 230}))
                       .anchor(anchors::Bottom)
                       .at(win::width() / 2, win::height() / 2)
                       .scale(win::scaleFit)
                       .opacity(0)
                       .cascading();
  add(tip, sprite("icon/icon_video_hand.png")).at(195, 80);
  add(tip, label("左右滑动可快退快进", 30)).at(195, 180);
  // Half a second in, two seconds at half strength, half a second out; then it removes itself, so
  // no pointer to it is kept.
  tip->runAction(act::sequence(act::fadeTo(0.5, 127), act::delay(2), act::fadeOut(0.5), act::removeSelf()));
}
