#pragma once

#include <string>
#include <vector>

#include "records/Share.h"
#include "ui/View.h"

// Makes the picture that is shared: it captures the running scene or a view into "screenshot.jpg", framed with the
// game's bar unless plain, flashes white with the camera's sound, then previews it with a button a platform (and
// saving to the album), or hands the file straight to ShareLayer.
class ShareImageLayer : public Layer, public EventWrapper {
 public:
  ShareImageLayer();
  static constexpr const char* FileName = "screenshot.jpg";
  static ShareImageLayer* getInstance();

  // `view` null captures the running scene. Ignored while a capture or a preview is on.
  void show(Node* view, bool compose, bool preview, const std::string& captureEvent, bool plain);
  void showImage(const std::string& file, int addressMode, const std::string& address, const std::string& captureEvent);
  void setSocialPlatform(const std::vector<SOCIALPLATFORM>& platforms) { platforms_ = platforms; }
  void hide();
  bool isShowing() const { return shown_; }

  // Leaving the scene, as when the scene is replaced during a capture, ends the capture: a later one can start.
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return true; }
  void onTouchEnded(const Touch& touch) override;
  // It takes every touch, over whatever it was shown on.
  bool isBarrier() const override { return true; }

 private:
  void onRender(Node* view, bool bar);
  Node* compose(Sprite* capture, Size size, bool bar) const;
  void onRenderAllComplete(bool saved, const std::string& path);
  void onDisplayEnd();
  void onCaptureScreenshot(bool ok, const std::string& file);
  void showPreview(const std::string& file);
  // Leaves the layer idle again after a capture that cannot go on, or a preview that closes.
  void reset();

  bool shown_ = false;
  bool saved_ = false;
  bool flashed_ = false;
  bool preview_ = false;
  bool plain_ = false;
  bool compose_ = true;
  std::string file_;
  std::string captureEvent_;
  std::vector<SOCIALPLATFORM> platforms_;
  RefPtr<Node> previewBox_;
};
