/*
 * Queues incoming horns and rolls their text through a single ticker on a dark strip. An event
 * adds a horn to pending_, and showNext starts it if nothing is rolling; the ticker's finished
 * event then takes the next one. showing_ ties the two together, so that a new horn does not cut
 * off the one on show.
 */
#include "ui/widgets/ScrollNotice.h"

#include "models/social/HornModel.h"
#include "ui/richtext/SingleLine.h"
#include "util/platform/PlatformFunction.h"

bool ScrollNotice::init() {
  const float f = win::scaleFit;
  // Divided by f because the holder is scaled by f, which leaves 970 * scaleX on the screen.
  const float width = 970 * win::scaleX / f;
  const Vec2 place{win::width() / 2, win::height() - 143 * win::scaleY};
  Node* holder = add(this, group()).scale(f).at(place);
  add(holder, nineSlice("bg/bg_black_gradient.png", {width, 40})).opacity(128).at(0, 0);
  // An unseen button over the strip, 80 high against the drawn 40, so that it is easier to hit.
  MenuItem* tap = engine::place(menuItem(nineSlice("bg/bg_black_gradient.png", {width, 80}),
                                         nineSlice("bg/bg_black_gradient.png", {width, 80}),
                                         [] {
                                           playClick();
                                           PlatformFunction::reportClickEvent("大厅-喇叭-点击");
                                           dispatchEvent("NTF_OPEN_HORN");
                                         }))
                      .scale(f)
                      .opacity(0)
                      .at(place);
  add(this, menuAtOrigin({tap}));
  if (Sprite* icon = sprite("icon/icon_horn.png")) add(holder, icon).at(10 - width / 2 + icon->width() / 2, -5);
  ticker_ = add(holder, SingleLine::create(static_cast<int>(830 * win::scaleX / f), 26, 0));
  return true;
}

void ScrollNotice::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_NEW_HORN", [this](Event* event) {
    const auto* horn = event->payload<QVHORNINFO>();
    if (!horn) return;
    pending_.push_back(*horn);
    if (!showing_) showNext();
  });
  addEventListener("SINGLELINE_DISPLAYED", [this] {
    // Cleared before showNext, which sets it again if it finds a horn to roll.
    showing_ = false;
    showNext();
  });
}

void ScrollNotice::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

// A horn that gives no text is dropped, and the next taken, so that the strip never waits for a roll that will not end.
void ScrollNotice::showNext() {
  while (!pending_.empty()) {
    // Copied, because pop_back destroys the element.
    const QVHORNINFO horn = pending_.back();
    pending_.pop_back();
    const auto segments = HornModel::getHornRichText(horn);
    if (segments.empty()) continue;
    ticker_->showText(segments);
    showing_ = true;
    return;
  }
}
