#pragma once

#include <string>

#include "records/Share.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The picture that comes with a share link, in Base64 or by address: it is kept in the picture cache, shown over the
// window, and then shared through the composer's preview, as that file or as a screenshot with it. A tap, or the
// item's close event once the picture is taken, closes it. The caller adds it to the running scene.
class ShareLinkLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr const char* CloseEvent = "NTF_CLOSE_LINK_SHAREIMAGE";

  explicit ShareLinkLayer(QVSHAREITEM item) : item_(std::move(item)) {}
  static ShareLinkLayer* create(const QVSHAREITEM& item) { return build<ShareLinkLayer>(item); }
  bool init();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return true; }
  void onTouchEnded(const Touch& touch) override { removeFromParent(); }

 private:
  void createImage(const std::string& path);
  void onImageEnd();
  void delayShowShare();

  QVSHAREITEM item_;
  std::string path_;  // In the picture cache.
};
