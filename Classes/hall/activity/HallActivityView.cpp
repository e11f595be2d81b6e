/*
 * Lays the activities out as pages behind a clipper and slides from one to the next, by a timer or
 * after a swipe. The repeating timer `Turning` starts a slide; the single-shot `Resetting` fires
 * when the slide is over, moves the white dot and starts `Turning` again. `turning_` is shared by
 * both ways: it marks a running slide or a touch that has become a swipe, and new touches are
 * refused while it is set. New data goes through `initData`, `updateScrollView` and
 * `startScrollView` in that order, since each works on what the one before has left.
 */
#include "hall/activity/HallActivityView.h"

#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/rewards/ActivityModel.h"
#include "models/session/RemoteModel.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size ViewSize{272, 462};
constexpr float PageWidth = 260;
constexpr Size PageSize{PageWidth, 450};
constexpr float TurnSeconds = 5;
constexpr float SlideSeconds = 0.3f;
// A slide redraws the whole page, which keeps turning beside a board or a dialog opened over the hall: at half the
// frame rate it reads as the same slide for half the drawing.
constexpr int SlidePosesPerSecond = 30;
constexpr float DotStep = 40;
constexpr float DotY = 20;
constexpr float MovedFarEnough = 100;  // The square of the distance that makes a touch a swipe.
constexpr const char* Turning = "turn";
constexpr const char* Resetting = "reset";
const std::string Placeholder = "bg/bg_activity_default.png";

// The kinds of link that a tap on a page opens.
constexpr int InnerLink = 2;
constexpr int WebLink = 3;

}  // namespace

bool HallActivityView::init() {
  initData();
  initView();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
  return true;
}

void HallActivityView::onEnter() {
  Node::onEnter();
  startScrollView();
  addEventListener("NTF_SHOW_HALL_ACTIVITY_VIEW", [this] {
    initData();
    updateScrollView();
    startScrollView();
  });
}

// Undoes what `onEnter` set up, so that entering again adds one listener and one timer, not a
// second of each.
void HallActivityView::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Node::onExit();
}

void HallActivityView::initData() {
  activities_ = app->activityModel->getHallActivityInfo();
  // This drops the references alone; the nodes stay in the clipper until `updateScrollView`
  // removes its children.
  pages_.clear();
  dots_.clear();
}

void HallActivityView::initView() {
  setSize(ViewSize);
  NineSlice* background = add(this, nineSlice("bg/bg_hall_activity.png", ViewSize)).centered();
  // Without a background `clipper_` stays null and `pages_` empty, which turns off the timer and
  // the touches too.
  if (!background) return;
  // The placeholder serves twice: here as the stencil that bounds the pages, and below as the
  // picture shown until there are activities.
  clipper_ = add(background, make<engine::Clipper>(place(sprite(Placeholder)).anchor(0, 0).at(0, 0).get()))
                 .anchor(0, 0)
                 .at(6, 6);
  clipper_->setAlphaThreshold(0);
  add(clipper_, sprite(Placeholder)).anchor(0, 0).at(0, 0);
  add(background, sprite("bg/bg_hall_activity_up.png")).anchor(0, 0).at(0, 0);
  updateScrollView();
}

void HallActivityView::updateScrollView() {
  if (!clipper_) return;
  const size_t n = activities_.size();
  // With no activities the clipper keeps what it holds, which on the first build is the
  // placeholder.
  if (n > 0) clipper_->removeAllChildren();
  for (size_t i = 0; i < n; ++i) {
    Node* page = add(clipper_, group(PageSize))
                     .anchor(0, 0)
                     .at(PageWidth * static_cast<float>(i), 0)
                     .tag(static_cast<int>(i))
                     .cascading();
    ImageLoader::getInstance()->loadImage(page, activities_[i].url, {0, 0}, Placeholder);
    pages_.emplace_back(page);
  }
  current_ = 0;
  // Centres the dots on the page: three dots start at 150 - 60 = 90 and stand at 90, 130 and 170,
  // around 130, half of the page's width.
  const float x0 = n == 0 ? 0 : 150 - 20 * static_cast<float>(n);
  for (size_t i = 0; i < n; ++i) {
    dots_.emplace_back(add(clipper_, sprite("icon/icon_hall_black_point.png"))
                           .at(x0 + DotStep * static_cast<float>(i), DotY)
                           .visible(n >= 2)
                           .get());
  }
  // Added after the black dots to lie over them; one page alone shows no dots.
  if (n > 0) whiteDot_ = add(clipper_, sprite("icon/icon_hall_white_point.png")).at(x0, DotY).visible(n >= 2);
}

void HallActivityView::startScrollView() {
  if (pages_.size() >= 2) schedule(Turning, TurnSeconds, [this](float) { updateActivityView(); });
}

void HallActivityView::stopScrollView() { unschedule(Turning); }

void HallActivityView::resetLater() {
  // A later call replaces a reset still pending, so the wait counts from the latest slide or
  // touch.
  unschedule(Resetting);
  scheduleOnce(Resetting, SlideSeconds, [this] { resetMoveStatus(); });
}

// Needs two different pages, with the current one at rest, since its position is taken as the
// place to slide to. Going leftward from 0, the next page is put at 260 and moves to 0 while the
// current one moves to -260. Placing the next page anew each time lets the same page come in from
// either side. `current_` changes at once, the white dot when the slide is over.
void HallActivityView::turnTo(size_t next, bool leftward) {
  Node* from = pages_[current_];
  Node* to = pages_[next];
  const Vec2 home = from->position();
  const Vec2 step{leftward ? PageWidth : -PageWidth, 0};
  to->setPosition(home + step);
  from->runAction(act::posedAt(SlidePosesPerSecond, act::moveTo(SlideSeconds, home - step)));
  to->runAction(act::posedAt(SlidePosesPerSecond, act::moveTo(SlideSeconds, home)));
  current_ = next;
}

void HallActivityView::updateActivityView() {
  if (pages_.size() < 2) return;
  turning_ = true;
  turnTo((current_ + 1) % pages_.size(), true);
  stopScrollView();
  resetLater();
}

void HallActivityView::resetMoveStatus() {
  turning_ = false;
  if (pages_.size() >= 2 && whiteDot_) whiteDot_->setPosition(dots_[current_]->position());
  startScrollView();
}

// Takes every touch on the screen, so that any touch pauses the turning.
bool HallActivityView::onTouchBegan(const Touch& touch) {
  // During a slide the pages are between places, so a touch is turned away until
  // `resetMoveStatus`.
  if (turning_ || pages_.empty()) return false;
  stopScrollView();
  touchStart_ = touch.location;
  touched_ = nullptr;
  const Vec2 local = clipper_->toLocal(touch.location);
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (!pages_[i]->bounds().contains(local)) continue;
    // Pages outside the clipped area still have bounds: after the first turn page 0 lies at -260,
    // and a touch there must not count as a press on the current page.
    if (i == current_) {
      touched_ = pages_[i];
      touchedIndex_ = i;
    }
    break;
  }
  leftward_ = false;
  if (touched_) {
    setPressedLook(touched_, true);
    turning_ = false;
    tap_ = true;
  }
  // A reset left over from the touch before would start the timer again while the finger is still
  // down.
  unschedule(Resetting);
  return true;
}

void HallActivityView::onTouchMoved(const Touch& touch) {
  const Vec2 moved = touch.location - touchStart_;
  // Each axis is measured alone: a move of 11 to one side is a swipe, one of 8 along both axes is
  // still a tap.
  if (moved.x * moved.x > MovedFarEnough || moved.y * moved.y > MovedFarEnough) {
    turning_ = true;
    leftward_ = moved.x < 0;
  }
  // Moving back doesn't clear `turning_`, so a touch that once went far enough can't end as a tap.
  tap_ = !turning_;
}

void HallActivityView::onTouchEnded(const Touch&) {
  if (!touched_) {
    turning_ = false;
    stopScrollView();
    return resetLater();
  }
  setPressedLook(touched_, false);
  touched_ = nullptr;
  if (tap_) {
    current_ = touchedIndex_;
    turning_ = false;
    return doTouchEnd(touchedIndex_);
  }
  const size_t n = pages_.size();
  // `n` is added before 1 is taken away because the index is unsigned: from page 0 of 3, back is
  // (0 + 3 - 1) % 3 = 2. A single page has nowhere to slide, and just waits for the reset to clear
  // `turning_`.
  if (n >= 2) turnTo(leftward_ ? (touchedIndex_ + 1) % n : (touchedIndex_ + n - 1) % n, leftward_);
  stopScrollView();
  resetLater();
}

void HallActivityView::doTouchEnd(size_t page) {
  // Starting the timer afresh gives the tapped page its full five seconds.
  stopScrollView();
  startScrollView();
  playClick();
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  // The index dates from the start of the touch, and a refresh since then may have left fewer
  // activities.
  if (page >= activities_.size()) return;
  const QVHALLACTIVITY& activity = activities_[page];
  reportClick(str_format("大厅-轮播活动-%s-点击", activity.title.c_str()));
  const int type = activity.link.contenttype;
  if (type == InnerLink || type == WebLink) dispatchEvent("EVT_LINK_INFO", &activity.link);
}
