/*
 * Shows arriving horns one at a time, each on a strip that removes itself when its text has run
 * through. HornPopLayer queues a horn from "NTF_NEW_HORN" and makes a HornPop when no strip is up.
 * "SINGLELINE_DISPLAYED" tells the strip that its text is done, and the strip's
 * "HORNPOP_DISPLAY_END" frees the layer for the next horn. The strip id goes along this whole
 * path, and both handlers ignore events that carry another id.
 */
#include "features/horn/HornPopLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "models/session/LocalStorageModel.h"
#include "models/social/HornModel.h"
#include "ui/richtext/SingleLine.h"

namespace {

constexpr float StripHeight = 40;
constexpr int StripOpacity = 165;

}  // namespace

HornPop* HornPop::create(const QVHORNINFO& horn, int stripId, bool showIcon, int width) {
  HornPop* pop = make<HornPop>(horn, stripId);
  pop->initView(showIcon, width);
  return pop;
}

void HornPop::initView(bool showIcon, int width) {
  const Size size{static_cast<float>(width), StripHeight};
  setSize(size);
  Menu* menu = add(this, menuAtOrigin());
  menu->setPosition({0, 0});
  add(menu, menuItem(nineSlice("bg/bg_black_gradient.png", size), nineSlice("bg/bg_black_gradient.png", size),
                     [] {
                       playClick();
                       EventWrapper::dispatchEvent("EVT_OPEN_HORN");
                     }))
      .at(size.width / 2, size.height / 2)
      .opacity(StripOpacity);
  if (showIcon) add(this, sprite("icon/icon_horn.png")).at(65, StripHeight / 2);
  // At a width of 600 the text gets 440. The icon moves its middle from 300 to 320.
  SingleLine* line = add(this, SingleLine::create(width - 160, 26, stripId_))
                         .at(size.width / 2 + (showIcon ? 20.F : 0.F), StripHeight / 2);
  line_ = line;
  // The strip fades as its last line rolls out, so that it never stands empty.
  line->setOnLastLineLeaving([this](float seconds) {
    leaving_ = true;
    runAction(act::fadeOut(seconds));
  });
  // Without the cascade the fades would not reach the text and the background, which are children
  // of the strip.
  setCascadesOpacity(true);
  setOpacity(0);
  runAction(act::sequence(act::fadeIn(0.2F), act::call([this] {
                            static_cast<SingleLine*>(line_.get())->showText(HornModel::getHornRichText(horn_));
                          })));
}

void HornPop::onEnter() {
  Sprite::onEnter();
  addEventListener("SINGLELINE_DISPLAYED", [this](Event* event) { onTextShowEnd(event->asInt()); });
}

void HornPop::onExit() {
  stopAllActions();
  removeAllEventListeners();
  Sprite::onExit();
}

void HornPop::onTextShowEnd(int id) {
  if (id != stripId_) return;
  // The event goes out before the removal, which may destroy the strip and stripId_ with it.
  const auto end = act::call([this] {
    dispatchEvent("HORNPOP_DISPLAY_END", stripId_);
    removeFromParent();
  });
  // If the last line has been leaving, the fade was started with it and only the end remains;
  // otherwise the strip first fades for half a second.
  runAction(leaving_ ? end : act::sequence(act::fadeOut(0.5F), end));
}

void HornPopLayer::onEnter() {
  Layer::onEnter();
  addEventListener("HORNPOP_DISPLAY_END", [this](Event* event) { onEndHorn(event->asInt()); });
  addEventListener("NTF_NEW_HORN", [this](Event* event) {
    if (const auto* horn = event->payload<QVHORNINFO>()) onNewHorn(*horn);
  });
}

void HornPopLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void HornPopLayer::onNewHorn(const QVHORNINFO& horn) {
  // Horns of a skipped kind, and those that arrive while the shield is on, are dropped and not
  // queued for later.
  if (std::ranges::find(skippedKinds_, horn.type) != skippedKinds_.end()) return;
  if (app->localStorageModel->getHornShield()) return;
  queue_.push_back(horn);
  nextHorn();
}

void HornPopLayer::nextHorn() {
  if (queue_.empty() || busy_) return;
  // If B and C arrive while A is on show, C comes next and B after it.
  const QVHORNINFO horn = queue_.back();
  queue_.pop_back();
  if (HornModel::getHornRichText(horn).empty()) return;
  add(this, HornPop::create(horn, stripId_, showIcon_, width_)).scale(win::scaleFit).at(at_);
  busy_ = true;
}

void HornPopLayer::onEndHorn(int id) {
  if (id != stripId_) return;
  busy_ = false;
  nextHorn();
}
