/*
 * Replaces any earlier banner with a new one, fades it in, and only then starts the dots, which
 * showStringAnim() keeps going by scheduling itself. The first line is kept without its dots,
 * since each step writes the whole line anew.
 */
#include "table/prompts/AnimGameStart.h"

namespace {

constexpr float BannerHeight = 160;
constexpr float DotSeconds = 0.5f;
constexpr int MostDots = 3;

}  // namespace

void AnimGameStart::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_GAME_START", [this](Event* event) {
    showTip(TipSprite::Gold, event->value()["first"].asString(), event->value()["second"].asString(), BannerHeight);
  });
}

void AnimGameStart::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void AnimGameStart::showTip(int kind, const std::string& first, const std::string& second, float height) {
  removeAllChildren();
  // A tick left from the previous banner would otherwise change the new one's dots during its
  // fade.
  unschedule(&AnimGameStart::showStringAnim);
  firstLine_ = first;
  exchanges_ = 0;

  banner_ = add(this, TipSprite::create(kind, "")).at(win::center()).scale(win::scaleFit).cascading().opacity(0);
  banner_->setBgSize(height);
  banner_->setHorizontalAlignment(Align::Left);
  banner_->getFirstLabel()->setAnchor(anchors::Left);
  banner_->getSecondLabel()->setAnchor(anchors::Left);
  banner_->setFirstStringContent(first + ".");
  banner_->setSecondStringContent(second);
  banner_->setFirstPosition();
  banner_->setSecondPositon();
  banner_->runAction(act::sequence(act::fadeIn(0.5f), act::call([this] { showStringAnim(); })));
}

void AnimGameStart::showStringAnim() {
  // Counts of 0, 1, 2 and 3 give one, two, three and again one dot.
  banner_->setFirstStringContent(firstLine_ + std::string(exchanges_++ % MostDots + 1, '.'));
  schedule(&AnimGameStart::showStringAnim, DotSeconds);
}
