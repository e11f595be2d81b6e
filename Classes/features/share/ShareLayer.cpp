/*
 * Carries a share from the choice of a platform to the call that makes it. Text, page and view
 * shares go through doShowShare, which stores the details and slides up a panel; the tapped icon
 * leads to onSelectPlatform, which shares at once or, for a picture, starts ShareImageLayer.
 * Screenshots and ready files skip the panel for that composer's preview, and the file comes back
 * through onCaptureScreenshot. The single instance holds one share's details, so a new share
 * overwrites the last one's.
 */
#include "features/share/ShareLayer.h"

#include "Engine/core/Log.h"
#include "features/share/ShareImageLayer.h"
#include "features/share/SharePlatforms.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float SlideSeconds = 0.2F;
constexpr int Topmost = std::numeric_limits<int>::max();

// The white bar of platforms along the bottom, with the dimmed window above it. Its origin is the bar's middle.
Node* createPanel(const std::vector<SOCIALPLATFORM>& platforms, std::function<void(SOCIALPLATFORM)> chosen,
                  std::function<void()> outside) {
  const float w = win::width();
  const float barHeight = 200 * win::scaleY;
  Node* panel = place(group()).cascading();
  // The bar reaches barHeight / 2 above the origin, so the dimming, a fifth opaque (51 of 255),
  // starts at its upper edge.
  add(panel, colorBlock({0, 0, 0, 51}, {w, win::height()})).at(-w / 2, barHeight / 2);
  NineSlice* bar = add(panel, nineSlice("bg/bg_fefeff.png", {w, barHeight}));
  add(panel, label("分享到", 26))
      .scale(win::scaleFit)
      .anchor(anchors::BottomLeft)
      .at(40 * win::scaleX - w / 2, 60 * win::scaleY)
      .textColor(colors::Black)
      .opacity(153);
  Menu* menu = add(panel, menuAtOrigin());
  menu->setPosition({0, 0});
  int i = 0;
  for (SOCIALPLATFORM platform : platforms) {
    MenuItem* item = shareplatforms::createItem(platform, 1, 26, 14, [chosen, platform] {
      playClick();
      chosen(platform);
    });
    // A platform without a look is skipped before i++, so the row has no gap: with scaleX 1 the
    // icons stand 120, 263 and 406 from the left edge.
    if (!item) continue;
    add(menu, item)
        .scale(win::scaleFit)
        .at(120 * win::scaleX - w / 2 + 143 * win::scaleX * static_cast<float>(i++), -4 * win::scaleY);
  }
  panel->listenToTouches({.began =
                              [bar, outside](const Touch& touch) {
                                if (bar && !bar->contains(touch.location)) {
                                  playClick();
                                  outside();
                                }
                                return true;
                              },
                          .swallows = true});
  return panel;
}

}  // namespace

ShareLayer* ShareLayer::getInstance() { return &engine::immortal<ShareLayer>(); }

ShareLayer::ShareLayer() {
  listenToBackKey([this] { hide(); });
}

void ShareLayer::showContentShare(const std::vector<SOCIALPLATFORM>& platforms, const QVSHAREINFO& info, SHARETYPE type,
                                  const std::string& finishEvent) {
  thumbUrl_ = info.thumburl;
  pageUrl_ = info.redirecturl;
  doShowShare(type, platforms, info.content, info.title, finishEvent);
}

void ShareLayer::showCaptureViewShare(Node* view, bool compose, const std::vector<SOCIALPLATFORM>& platforms,
                                      SHARETYPE type, const std::string& finishEvent) {
  if (!view) return engine::log::info("ShareLayer::showCaptureViewShare >>> The target view is nullptr.");
  // Held until onCaptureScreenshot lets go of it, since the capture starts only after a platform
  // is chosen.
  view_ = view;
  compose_ = compose;
  doShowShare(type, platforms, "", "", finishEvent);
}

void ShareLayer::showScreenshotShare(const std::vector<SOCIALPLATFORM>& platforms, const std::string& finishEvent,
                                     const std::string& captureEvent, SHARETYPE type, bool plain) {
  if (shown_) clear();
  // An address left by showCreateViewShare could otherwise be shared in place of the new
  // screenshot.
  addressMode_ = 0;
  imageUrl_.clear();
  type_ = type;
  shown_ = true;
  finishEvent_ = finishEvent;
  ShareImageLayer* composer = ShareImageLayer::getInstance();
  composer->setSocialPlatform(platforms);
  composer->show(nullptr, true, true, captureEvent, plain);
}

void ShareLayer::showCreateViewShare(const std::string& file, const std::vector<SOCIALPLATFORM>& platforms,
                                     int addressMode, const std::string& address, const std::string& finishEvent,
                                     const std::string& captureEvent) {
  addressMode_ = addressMode;
  imageUrl_ = address;
  finishEvent_ = finishEvent;
  ShareImageLayer* composer = ShareImageLayer::getInstance();
  composer->setSocialPlatform(platforms);
  composer->showImage(file, addressMode, address, captureEvent);
}

void ShareLayer::doShowShare(SHARETYPE type, const std::vector<SOCIALPLATFORM>& platforms, const std::string& text,
                             const std::string& title, const std::string& finishEvent) {
  if (shown_) clear();
  shown_ = true;
  // Choosing a platform for a picture clears the panel in mid-slide, so the call that resets this
  // flag may not have run; left true, it would make hide ignore the new panel.
  slidingOut_ = false;
  // A captured view is shared as its own file, never by the address of an earlier link's picture.
  addressMode_ = 0;
  imageUrl_.clear();
  type_ = type;
  text_ = text;
  title_ = title;
  finishEvent_ = finishEvent;
  if (Scene* scene = engine::stage().scene()) scene->addChild(this, Topmost);
  // The bar is 200 high about its middle, before scaling: at -100 it lies just under the window,
  // at 100 it rests on the lower edge.
  panel_ = add(this, createPanel(
                         platforms,
                         [this](SOCIALPLATFORM platform) {
                           hide();
                           onSelectPlatform(platform);
                         },
                         [this] { hide(); }))
               .at(win::width() / 2, -100 * win::scaleY);
  panel_->runAction(act::moveTo(SlideSeconds, {win::width() / 2, 100 * win::scaleY}));
}

void ShareLayer::hide() {
  // A second tap during the slide must not start another, and a screenshot share sets shown_
  // without a panel to slide.
  if (!shown_ || slidingOut_ || !panel_) return;
  slidingOut_ = true;
  panel_->runAction(act::sequence(act::moveTo(SlideSeconds, {win::width() / 2, -100 * win::scaleY}), act::call([this] {
                                    slidingOut_ = false;
                                    clear();
                                  })));
}

void ShareLayer::clear() {
  if (!shown_) return;
  shown_ = false;
  removeFromParent();
  removeAllChildren();
  panel_ = nullptr;
}

void ShareLayer::onSelectPlatform(SOCIALPLATFORM platform) {
  platform_ = platform;
  switch (type_) {
    case SHARETYPE::Text: return PlatformFunction::shareText(platform, text_, finishEvent_);
    case SHARETYPE::WebPage:
      return PlatformFunction::sharePage(platform, text_, thumbUrl_, pageUrl_, title_, finishEvent_);
    case SHARETYPE::Picture:
      // The panel goes at once, without finishing its slide, so that it is off the scene before
      // the capture. The false after compose_ asks for no preview.
      dispatchEvent("NTF_SCREENSHOTS_BEGIN");
      clear();
      return ShareImageLayer::getInstance()->show(view_, compose_, false, finishEvent_, false);
  }
}

void ShareLayer::onCaptureScreenshot(SOCIALPLATFORM platform, const std::string& file) {
  clear();
  // The address replaces the file only in mode 1 and when it is not empty; the 1 or 0 passed on
  // tells which of the two the string is.
  if (addressMode_ == 1 && !imageUrl_.empty())
    return PlatformFunction::shareImage(platform, imageUrl_, 1, finishEvent_);
  PlatformFunction::shareImage(platform, file, 0, finishEvent_);
}

void ShareLayer::onCaptureScreenshot(const std::string& file) {
  // No platform comes with the file here, so the one stored by onSelectPlatform is used.
  onCaptureScreenshot(platform_, file);
  view_ = nullptr;
}
