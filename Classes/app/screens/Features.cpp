#include "app/Screens.h"
#include "features/horn/HornLayer.h"
#include "features/settings/SetBtnLayer.h"
#include "features/share/ShareLayer.h"

namespace screens {

void appendHorn(const QVHORNINFO& horn) {
  HornLayer::getInstance()->appendHorn(horn);
  HornClassifiedLayer::getInstance()->appendHorn(horn);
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
