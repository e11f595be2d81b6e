#include "ui/overlays/WaitingLayer.h"

#include "ui/overlays/Spinner.h"

WaitingLayer::WaitingLayer() {
  box_ = add(this, nineSlice("bg/bg_black.png", {484, 197})).centered(0, -25 * win::scaleY).scale(win::scaleFit);
  label_ = add(box_, label("", 26)).atFraction(anchors::Bottom, 0, 45);
  spinner_ = add(this, make<Spinner>()).centered();
  setTouchEnabled(true);
  listenToBackKey([] {});
}

void WaitingLayer::show(float timeoutSeconds, engine::Ref* target, std::function<void()> handler, bool visible,
                        const std::string& text) {
  // Taken first, as hiding may let go of the target's last reference.
  const RefPtr<engine::Ref> held = target;
  hide();
  place(box_).visible(visible && !text.empty());
  label_->setText(text);
  spinner_->setVisible(visible);
  showOnScene(this, TopZ);

  // A one-shot timer is gone before its call, so the handler may show the overlay again with a new time-out.
  if (timeoutSeconds > 0 && held && handler) scheduleOnce("timeout", timeoutSeconds, [held, handler] { handler(); });
}

void WaitingLayer::hide() {
  unschedule("timeout");
  removeFromParent();
}

void WaitingLayer::onExit() {
  Layer::onExit();
  hide();
}
