/*
 * Keeps one shade with a line of text, which show() takes off its old parent, relabels and puts on
 * the scene; the empty back-key handler blocks that key.
 */
#include "ui/overlays/ConnectingLayer.h"

ConnectingLayer::ConnectingLayer() {
  ModalLayer::init();
  label_ = add(this, label("", 26)).at(win::center().x, 300 * win::scaleY).scale(win::scaleFit);
  listenToBackKey([] {});
}

void ConnectingLayer::show(const std::string& text) {
  hide();
  label_->setText(text);
  showOnScene(this);
}
