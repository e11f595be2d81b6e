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
  if (timeoutSeconds > 0 && held && handler) {
    scheduleOnce("timeout", timeoutSeconds, [held, handler] { handler(); });
  } else {
    scheduleOnce("timeout", LongestSeconds, [this] { hide(); });
  }
  schedule("page", 0, [this](float) { watchPage(); });
}

namespace {

// The topmost page that keeps touches from what lies beneath it, other than `shade`.
Node* topmostPage(Node& holder, const Node* shade) {
  const std::vector<Node*> children = holder.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child == shade || !(*child)->isVisible()) continue;
    if ((*child)->isBarrier()) return *child;
    if (Node* page = topmostPage(**child, shade)) return page;
  }
  return nullptr;
}

}  // namespace

void WaitingLayer::watchPage() {
  if (!pageKnown_) {
    pageKnown_ = true;
    if (parent()) page_ = topmostPage(*parent(), this);
    if (!page_) unschedule("page");
  } else if (!page_->isRunning()) {
    hide();
  }
}

void WaitingLayer::hide() {
  unschedule("timeout");
  unschedule("page");
  page_ = nullptr;
  pageKnown_ = false;
  removeFromParent();
}

void WaitingLayer::onExit() {
  Layer::onExit();
  hide();
}
