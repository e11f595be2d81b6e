#include "app/Screens.h"
#include "features/horn/Horn.h"
#include "features/horn/HornLayer.h"
#include "features/horn/HornPopLayer.h"
#include "features/settings/SetBtnLayer.h"
#include "features/share/ShareLayer.h"
#include "features/webview/ActivityWebView.h"

namespace screens {

void appendHorn(const QVHORNINFO& horn) {
  HornLayer::getInstance()->appendHorn(horn);
  HornClassifiedLayer::getInstance()->appendHorn(horn);
}

engine::Node* tableHornLayer() {
  HornLayer* horn = HornLayer::getInstance();
  horn->removeFromParent();
  return horn;
}

void clearTableHornText() { HornLayer::getInstance()->setPresetText(""); }

engine::Node* createHornButton(bool wiggle) { return Horn::create(wiggle); }

engine::Node* createHornPop(float x, float y, int stripId, const std::vector<int>& skippedKinds, bool showIcon,
                            int width) {
  return HornPopLayer::create(x, y, stripId, skippedKinds, showIcon, width);
}

void showWebPage(engine::Node* host, const std::string& url, const std::string& title) {
  if (host) host->addChild(ActivityWebView::create(url, title));
}

void showTableSettings(engine::Node* host) {
  if (host) host->addChild(build<SetBtnLayer>());
}

void showScreenshotShare(const std::vector<int>& platforms, const std::string& finishEvent,
                         const std::string& captureEvent, bool plain) {
  std::vector<SOCIALPLATFORM> targets;
  for (int platform : platforms) targets.push_back(static_cast<SOCIALPLATFORM>(platform));
  ShareLayer::getInstance()->showScreenshotShare(targets, finishEvent, captureEvent, SHARETYPE::Picture, plain);
}

}  // namespace screens
