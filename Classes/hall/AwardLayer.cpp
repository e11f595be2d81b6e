/*
 * Plays award texts one at a time on a banner that slides down from above the top edge and back.
 * An event appends its text to the shared queue, and showNextAward takes the front one if the
 * banner is free. The end of each slide calls showNextAward again, until the queue is empty.
 */
#include "hall/AwardLayer.h"

#include <deque>

#include "hall/HallKit.h"
#include "util/MusicUtil.h"

namespace {

// Shared by every banner, so that one leaving the screen passes its waiting texts to the next.
std::deque<std::string>& waiting() {
  static std::deque<std::string> texts;
  return texts;
}

Vec2 restingPlace() { return {win::width() / 2 + 30 * win::scaleX, win::height()}; }

}  // namespace

bool AwardLayer::init() {
  banner_ = add(this, stretchedAcross("bg/bg_dropdownBg.png")).anchor(anchors::Bottom).at(restingPlace());
  if (!banner_) return false;
  place(banner_).size(4 * banner_->width(), banner_->height()).scale(win::scaleFit);
  label_ = add(banner_, label("奖励豆豆！", 30)).atFraction({0.5f, 0.6f}).color(palette::Figure);
  return true;
}

void AwardLayer::onEnter() {
  Layer::onEnter();
  addEventListener("EVT_SHOW_AWARD_ACTION", &AwardLayer::onAward);
  showNextAward();
}

void AwardLayer::onExit() {
  removeAllEventListeners();
  // An interrupted text returns to the front, ahead of those that came after it.
  if (busy_) waiting().push_front(showing_);
  busy_ = false;
  // Stopping the slide also stops `finish` from running, hence busy_ is cleared here.
  banner_->stopAllActions();
  banner_->setPosition(restingPlace());
  Layer::onExit();
}

void AwardLayer::onAward(Event* event) {
  util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
  waiting().push_back(event->asString());
  showNextAward();
}

void AwardLayer::showNextAward() {
  if (busy_ || waiting().empty() || !isRunning()) return;
  const std::string text = waiting().front();
  waiting().pop_front();
  showAward(text, 0.5f, 2);
}

void AwardLayer::showAward(const std::string& text, float moveSeconds, float staySeconds) {
  busy_ = true;
  showing_ = text;
  label_->setText(text);
  const auto finish = [this] {
    busy_ = false;
    showNextAward();
  };
  // With 0.5 and 2 seconds, a text holds the banner for 0.5 + 2 + 0.5 = 3 seconds.
  banner_->runAction(act::sequence(act::moveTo(moveSeconds, restingPlace() - win::fit(0, 100)), act::delay(staySeconds),
                                   act::moveTo(moveSeconds, restingPlace()), act::call(finish)));
}
