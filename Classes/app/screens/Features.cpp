/*
 * Opens the horn, web page, settings and share views for callers that know only plain ints,
 * strings and nodes. The horn dialogs and the share layer are single shared instances, so their
 * state outlives a table, while strips, buttons and pages are made anew on each call. The in-game
 * horn dialog moves between parents, and whether it has one decides where a horn toast goes.
 */
#include "app/Screens.h"
#include "features/horn/Horn.h"
#include "features/horn/HornLayer.h"
#include "features/horn/HornPopLayer.h"
#include "features/settings/SetBtnLayer.h"
#include "features/share/ShareLayer.h"
#include "features/share/ShareLinkLayer.h"
#include "features/webview/ActivityWebView.h"

namespace screens {

// Both instances keep their own history, so a horn given to one alone would be missing from the
// other.
void appendHorn(const QVHORNINFO& horn) {
  HornLayer::getInstance()->appendHorn(horn);
  HornClassifiedLayer::getInstance()->appendHorn(horn);
}

engine::Node* takeTableHorn() {
  HornLayer* horn = HornLayer::getInstance();
  // Detached from any earlier parent, so that the caller can add it to its own.
  horn->removeFromParent();
  return horn;
}

// Having a parent counts as shown; the parent's own visibility is not looked at.
bool isTableHornShown() { return HornLayer::getInstance()->parent() != nullptr; }

void showHornToast(const std::string& text, float y) {
  if (!isTableHornShown()) return showToast(text, y);
  HornLayer::getInstance()->toast(text, y);
}

void setHornPresetText(const std::string& text) { HornLayer::getInstance()->setPresetText(text); }

engine::Node* createHornStrip(float x, float y, int stripId, const std::vector<int>& skippedKinds, bool showIcon,
                              int width) {
  return HornPopLayer::create(x, y, stripId, skippedKinds, showIcon, width);
}

engine::Node* createHornButton(bool wiggle) { return Horn::create(wiggle); }

void showWebPage(engine::Node* host, const std::string& url, const std::string& title) {
  if (host) host->addChild(ActivityWebView::create(url, title));
}

void showTableSettings(engine::Node* host) {
  if (host) host->addChild(build<SetBtnLayer>());
}

namespace {

// The ints are cast unchecked, in their order and with duplicates kept, so callers must pass
// SOCIALPLATFORM values.
std::vector<SOCIALPLATFORM> socialPlatforms(const std::vector<int>& platforms) {
  std::vector<SOCIALPLATFORM> targets;
  for (int platform : platforms) targets.push_back(static_cast<SOCIALPLATFORM>(platform));
  return targets;
}

}  // namespace

void showScreenshotShare(const std::vector<int>& platforms, const std::string& finishEvent,
                         const std::string& captureEvent, bool plain) {
  ShareLayer::getInstance()->showScreenshotShare(socialPlatforms(platforms), finishEvent, captureEvent,
                                                 SHARETYPE::Picture, plain);
}

void showContentShare(const std::vector<int>& platforms, const QVSHAREINFO& info, int type,
                      const std::string& finishEvent) {
  ShareLayer::getInstance()->showContentShare(socialPlatforms(platforms), info, static_cast<SHARETYPE>(type),
                                              finishEvent);
}

void showLinkShare(const QVSHAREITEM& item) { showOnScene(ShareLinkLayer::create(item)); }

}  // namespace screens
