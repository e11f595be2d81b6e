#pragma once

#include <string>
#include <vector>

#include "records/Share.h"
#include "ui/View.h"

// The one way to share to a social platform: a panel of platforms slides up for a text or a page, or the composer
// (ShareImageLayer) captures a picture, previews it with the platforms and comes back here to share its file. The
// Android layer does the sharing, and reports its outcome with the share-finished event.
class ShareLayer : public Layer, public EventWrapper {
 public:
  ShareLayer();
  static ShareLayer* getInstance();

  void showContentShare(const std::vector<SOCIALPLATFORM>& platforms, const QVSHAREINFO& info, SHARETYPE type,
                        const std::string& finishEvent);
  void showScreenshotShare(const std::vector<SOCIALPLATFORM>& platforms, const std::string& finishEvent,
                           const std::string& captureEvent, SHARETYPE type, bool plain);
  void showCaptureViewShare(Node* view, bool compose, const std::vector<SOCIALPLATFORM>& platforms, SHARETYPE type,
                            const std::string& finishEvent);
  // Previews a picture that exists already. With `addressMode` 1 and an address, the platform gets the address.
  void showCreateViewShare(const std::string& file, const std::vector<SOCIALPLATFORM>& platforms, int addressMode,
                           const std::string& address, const std::string& finishEvent, const std::string& captureEvent);
  void hide();

  void onSelectPlatform(SOCIALPLATFORM platform);
  void onCaptureScreenshot(SOCIALPLATFORM platform, const std::string& file);
  void onCaptureScreenshot(const std::string& file);

 private:
  void doShowShare(SHARETYPE type, const std::vector<SOCIALPLATFORM>& platforms, const std::string& text,
                   const std::string& title, const std::string& finishEvent);
  void clear();

  bool shown_ = false;
  bool slidingOut_ = false;
  SHARETYPE type_ = SHARETYPE::Text;
  SOCIALPLATFORM platform_ = SOCIALPLATFORM::Weibo;
  std::string text_;
  std::string thumbUrl_;
  std::string pageUrl_;
  std::string title_;
  std::string finishEvent_;
  int addressMode_ = 0;
  std::string imageUrl_;
  RefPtr<Node> view_;
  bool compose_ = true;
  RefPtr<Node> panel_;
};
