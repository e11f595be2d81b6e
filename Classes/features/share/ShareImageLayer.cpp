/*
 * Takes a picture of a node or of the whole scene, optionally lays it out with a logo, the player
 * and the date, and either previews it with share buttons or hands it to ShareLayer. show leads to
 * onRender, which saves the file and plays a white flash; onRenderAllComplete and onDisplayEnd may
 * come in either order, and the later one moves on to onCaptureScreenshot. showImage enters there
 * directly with a finished file. shown_ allows one run at a time, so each way out must clear it,
 * through reset or onExit.
 */
#include "features/share/ShareImageLayer.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/RenderTarget.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "features/share/ShareLayer.h"
#include "features/share/SharePlatforms.h"
#include "features/share/UserImage.h"
#include "models/user/UserModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "util/MusicUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int Topmost = std::numeric_limits<int>::max();
constexpr Size PreviewSize{840, 656};
constexpr Size PictureRoom{700, 400};
constexpr Vec2 PictureAt{420, 400};
constexpr float PictureEdge = 6;
constexpr float ButtonStep = 146;

std::string today() {
  const std::time_t now = static_cast<std::time_t>(engine::clock::nowSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 prints as 03.
  return str_format("%d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

ShareImageLayer* ShareImageLayer::getInstance() { return &engine::immortal<ShareImageLayer>(); }

ShareImageLayer::ShareImageLayer() {
  setSize(win::sizeDevice);
  setTouchEnabled(true);
  listenToBackKey([this] { hide(); });
}

void ShareImageLayer::show(Node* view, bool compose, bool preview, const std::string& captureEvent, bool plain) {
  if (shown_) return;
  shown_ = true;
  saved_ = flashed_ = false;
  file_.clear();
  compose_ = compose;
  preview_ = preview;
  plain_ = plain;
  captureEvent_ = captureEvent;
  Scene* scene = engine::stage().scene();
  // shown_ is already set, so without this reset every later show would return at once.
  if (!scene) return reset();
  scene->addChild(this, Topmost);
  // preview also picks the layout: with it compose draws the bar, without it the backdrop.
  onRender(view, preview);
}

void ShareImageLayer::showImage(const std::string& file, int addressMode, const std::string& address,
                                const std::string& captureEvent) {
  if (shown_) return;
  shown_ = true;
  file_ = file;
  captureEvent_ = captureEvent;
  preview_ = true;
  plain_ = addressMode == 0;
  Scene* scene = engine::stage().scene();
  if (!scene) return reset();
  scene->addChild(this, Topmost);
  onCaptureScreenshot(true, file);
}

// Has three layouts. plain_ gives the bare capture, whatever bar says; bar lays a strip over the
// capture's lowest 114 units, scaled, without adding height; otherwise the picture takes the
// window's size, with the capture on a backdrop. The caller must therefore read the size from the
// node returned.
Node* ShareImageLayer::compose(Sprite* capture, Size size, bool bar) const {
  Node* picture = group(size);
  if (plain_) {
    add(picture, capture).anchor(anchors::BottomLeft);
    return picture;
  }
  const float w = size.width;
  const float sy = win::scaleY;
  const float fit = win::scaleFit;
  const float s = 0.9F * fit;
  if (bar) {
    add(picture, capture).anchor(anchors::BottomLeft);
    add(picture, nineSlice("bg/bg_f3cc80.png", {w, 4 * sy})).anchor(anchors::BottomLeft).at(0, 114 * sy);
    add(picture, nineSlice("bg/bg_0c6130.png", {w, 114 * sy})).anchor(anchors::BottomLeft);
    add(picture, sprite("bg/bg_logo.png")).scale(s * 0.56F).anchor(anchors::TopLeft).at(0, 125 * sy);
    add(picture, sprite("txt/txt_share.png")).scale(s).anchor(anchors::Left).at(335 * fit, 59 * sy);
    const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
    add(picture, UserImage::create(me, colors::White)).scale(s).at(w - 70 * fit - 55 * s, 59 * sy);
    const float nameX = w - 118 * fit - 25 * win::scaleX;
    add(picture, label(config::getTruncatedName(me.nick), 30))
        .scale(s)
        .anchor(anchors::Right)
        .align(Align::Right)
        .at(nameX, 75 * sy);
    add(picture, label(today(), 30)).scale(s).anchor(anchors::Right).align(Align::Right).at(nameX, 40 * sy);
    return picture;
  }
  const Size window = win::sizeDevice;
  picture->setSize(window);
  add(picture, nineSlice("bg/bg_gamebg.jpg"))
      .anchor(anchors::BottomLeft)
      .scale(window.width / 800, window.height / 600);
  // Centred, then raised by 11: a capture of 800 by 600 in a window of 1280 by 720 lands at 240,
  // 71.
  add(picture, capture)
      .anchor(anchors::BottomLeft)
      .at((window.width - size.width) / 2, 11 + (window.height - size.height) / 2);
  add(picture, sprite("bg/bg_logo.png")).scale(fit * 0.5F).at(window.width - 170 * fit, 30 * fit);
  return picture;
}

void ShareImageLayer::onRender(Node* view, bool bar) {
  removeAllChildren();
  // Without a view the whole scene is taken, at window size.
  Node* target = view ? view : static_cast<Node*>(engine::stage().scene());
  const Size size = view ? view->size() : win::sizeDevice;
  RefPtr<engine::RenderTarget> capture = make<engine::RenderTarget>(size);
  // The composer itself is empty at this point, so it is not in the picture.
  if (!target || !capture->draw(target)) {
    engine::log::warning("ShareImageLayer::onRender >>> the picture cannot be made");
    return reset();
  }
  if (compose_) {
    Sprite* captured = make<Sprite>();
    captured->setTexture(capture->texture());
    Node* picture = compose(captured, size, bar);
    RefPtr<engine::RenderTarget> composed = make<engine::RenderTarget>(picture->size());
    // If the layout cannot be drawn, the bare capture is saved instead.
    if (composed->draw(picture)) capture = composed;
  }
  const std::string folder = engine::files::writableFolder();
  const std::string path = folder + (folder.ends_with('/') ? "" : "/") + FileName;
  if (!engine::files::makeFolder(folder)) {
    engine::log::warning("ShareImageLayer::onRender >>> no folder for the picture");
    return reset();
  }
  capture->save(path, [this, path](bool saved) { onRenderAllComplete(saved, path); });
  add(this, colorBlock(colors::White, win::sizeDevice)).run(act::sequence(act::fadeOut(1), act::call([this] {
                                                                            onDisplayEnd();
                                                                          })));
  util::MusicUtil::PlayEffectMusic("music/sfx_camera.mp3");
}

void ShareImageLayer::onRenderAllComplete(bool saved, const std::string& path) {
  // The save may report back after the layer was hidden, and then its result is dropped.
  if (!shown_) return;
  if (!saved) {
    engine::log::warning("ShareImageLayer >>> the picture could not be saved");
    return reset();
  }
  file_ = path;
  // Captures are saved under the same file name, so a texture cached for it could show an earlier
  // picture in the preview.
  engine::textures().forget(path);
  saved_ = true;
  if (flashed_) onCaptureScreenshot(true, file_);
}

void ShareImageLayer::onDisplayEnd() {
  removeAllChildren();
  flashed_ = true;
  if (saved_) onCaptureScreenshot(true, file_);
}

// file may be file_ itself. reset leaves file_ alone, so the name can still be passed on after
// hide.
void ShareImageLayer::onCaptureScreenshot(bool ok, const std::string& file) {
  previewBox_ = nullptr;
  removeAllChildren();
  saved_ = flashed_ = false;
  if (!ok) return reset();
  dispatchEvent("NTF_SCREENSHOTS_END");
  // exchange empties the member as it is read, so the caller's event goes out once.
  if (!captureEvent_.empty()) dispatchEvent(std::exchange(captureEvent_, ""));
  if (preview_) return showPreview(file);
  hide();
  ShareLayer::getInstance()->onCaptureScreenshot(file);
}

void ShareImageLayer::showPreview(const std::string& file) {
  add(this, colorBlock({0, 0, 0, 147}, win::sizeDevice));
  Node* box = add(this, group(PreviewSize))
                  .anchor(anchors::Center)
                  .at(win::center())
                  .scale(framing::fitScale(PreviewSize, win::scaleFit * win::scaleExtra));
  add(box, nineSlice("bg/bg_camera_frame.png", PreviewSize)).anchor(anchors::BottomLeft);
  // The picture lies on the frame in a thin edge of its own shape, whatever the window's that took it, and ends above
  // the platforms' buttons.
  if (Sprite* picture = sprite(file)) {
    const Size size = picture->size();
    // The smaller ratio keeps the whole picture in the room: 1400 by 700 gives min(0.5, 0.571) =
    // 0.5, so 700 by 350, with an edge of 712 by 362.
    const float scale = std::min(PictureRoom.width / size.width, PictureRoom.height / size.height);
    const Size edged{size.width * scale + 2 * PictureEdge, size.height * scale + 2 * PictureEdge};
    add(box, nineSlice("bg/bg_camera_edge.png", edged)).at(PictureAt);
    add(box, picture).scale(scale).at(PictureAt);
  }
  // Touches are tested against this box, not the frame: it is 730 wide in 840, so the outer 55 on
  // each side count as outside.
  previewBox_ = add(box, group({730, 656})).anchor(anchors::Center).centered();
  framing::cross(box, [this] {
    playClick();
    hide();
  });
  Menu* menu = add(box, menuAtOrigin());
  menu->setPosition({0, 0});
  const float scale = plain_ ? 0.7F : 1;
  const float y = plain_ ? 132 : 142;
  const float n = static_cast<float>(platforms_.size());
  for (size_t i = 0; i < platforms_.size(); ++i) {
    const SOCIALPLATFORM platform = platforms_[i];
    // file is copied into the callback, which runs after this function has returned. hide comes
    // last there, as it removes the buttons themselves.
    MenuItem* item = shareplatforms::createItem(platform, scale, 20, 12, [this, platform, file] {
      playClick();
      if (platform == SOCIALPLATFORM::PhotoAlbum) {
        PlatformFunction::onSaveImage(file, "NTF_SAVEIMAGE_RESULT_TIP");
      } else {
        ShareLayer::getInstance()->onCaptureScreenshot(platform, file);
      }
      hide();
    });
    if (!item) continue;
    const float delay = 0.1F + 0.2F * static_cast<float>(i);
    // The row is centred on 420: with five platforms x runs 128, 274, 420, 566, 712. The delays
    // start at 0.1 and grow by 0.2, so the buttons appear one after another.
    add(menu, item)
        .at((840 - (n - 1) * ButtonStep) / 2 + ButtonStep * static_cast<float>(i), y)
        .scale(1.2F)
        .opacity(0)
        .run(act::sequence(act::delay(delay), act::sineIn(act::spawn(act::fadeIn(0.1F), act::scaleTo(0.1F, 1)))));
  }
}

void ShareImageLayer::onTouchEnded(const Touch& touch) {
  // Until the preview is up there is no box, so touches during the capture do nothing.
  if (!previewBox_ || previewBox_->contains(touch.location)) return;
  playClick();
  hide();
}

void ShareImageLayer::hide() {
  if (!shown_) return;
  reset();
}

// Covers a layer taken off the scene by something other than reset; a shown_ left set would block
// the next show.
void ShareImageLayer::onExit() {
  Layer::onExit();
  previewBox_ = nullptr;
  shown_ = saved_ = flashed_ = false;
}

// Clears the flags itself as well, because a layer that never got onto a scene has no onExit to do
// it.
void ShareImageLayer::reset() {
  previewBox_ = nullptr;
  removeFromParent();
  removeAllChildren();
  shown_ = saved_ = flashed_ = false;
}
