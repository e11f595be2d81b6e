/*
 * Gets a link's picture into a cache file, then starts a share from it. An inline picture is
 * decoded and saved in init, and its share is queued in onEnter; an address is loaded unless its
 * file exists, and onImageEnd then draws it and queues the share. Both ways end in delayShowShare,
 * which goes by the file at path_ and picks between sharing it and taking a screenshot.
 */
#include "features/share/ShareLinkLayer.h"

#include "Engine/core/Base64.h"
#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "Engine/render/TextureCache.h"
#include "app/Application.h"
#include "features/share/ShareLayer.h"
#include "util/CWorkQueue.h"
#include "util/ShareLinks.h"
#include "web/DownloadCache.h"
#include "web/ImageLoader.h"

namespace {

enum ImageType { InlineImage = 0, ImageAddress = 1 };
constexpr int OffersAlbum = 1;
constexpr int SharesTheFile = 1;

// Where ImageLoader keeps what it downloads, so that a picture that came before is not fetched again.
const DownloadCache& pictureCache() {
  static const DownloadCache cache("imgcache/");
  return cache;
}

}  // namespace

bool ShareLinkLayer::init() {
  if (!ModalLayer::init()) return false;
  path_ = pictureCache().pathOf(item_.image);
  if (item_.imageType == InlineImage) {
    const std::optional<std::string> bytes = engine::decodeBase64(item_.image);
    std::optional<engine::Image> picture =
        bytes ? engine::Image::decode(*bytes, RemotePictureLoader::MostPixels) : std::nullopt;
    if (picture && pictureCache().save(path_, *bytes)) {
      // A texture kept under this path from before must go first, so that the path stands for the
      // bytes just saved.
      engine::textures().forget(path_);
      engine::textures().adopt(path_, std::move(*picture));
      if (item_.displayType != OffersAlbum) createImage(path_);
    }
    // A picture that fails to decode or save does not stop init: delayShowShare removes the layer
    // if it finds no file.
    return true;
  }
  if (item_.imageType != ImageAddress) return true;
  Sprite* waiting = add(this, make<Sprite>()).scale(win::scaleFit).at(win::center());
  add(this, label("客官稍等，精彩内容马上就来...", 26)).scale(win::scaleFit).at(win::center());
  if (engine::files::exists(path_)) {
    onImageEnd();
  } else {
    ImageLoader::getInstance()->loadImage(waiting, item_.image, anchors::Center, "", "EVT_INNER_LINK_IMAGEEND");
  }
  return true;
}

void ShareLinkLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener(CloseEvent, [this] { removeFromParent(); });
  // Sent by the load started in init; the name must match the one given there.
  addEventListener("EVT_INNER_LINK_IMAGEEND", [this] { onImageEnd(); });
  if (item_.imageType == InlineImage) app->workQueue->PushItem(this, &ShareLinkLayer::delayShowShare);
}

void ShareLinkLayer::onExit() {
  // The listeners capture this, so they go when the layer leaves; onEnter adds them again.
  removeAllEventListeners();
  ModalLayer::onExit();
}

void ShareLinkLayer::createImage(const std::string& path) {
  Sprite* picture = sprite(path);
  if (!picture) return;
  const Size size = picture->size();
  // The smaller ratio keeps the whole picture in view: 640x720 in a 1280x720 window gives min(2,
  // 1) = 1.
  add(this, picture).scale(std::min(win::width() / size.width, win::height() / size.height)).at(win::center());
}

void ShareLinkLayer::onImageEnd() {
  removeAllChildren();
  createImage(path_);
  app->workQueue->PushItem(this, &ShareLinkLayer::delayShowShare);
}

void ShareLinkLayer::delayShowShare() {
  std::vector<SOCIALPLATFORM> platforms = share::getSuportSocialPlatforms();
  if (item_.displayType == OffersAlbum) platforms.push_back(SOCIALPLATFORM::PhotoAlbum);
  if (!engine::files::exists(path_)) return removeFromParent();
  ShareLayer* sharing = ShareLayer::getInstance();
  if (item_.mode == SharesTheFile) {
    // Inline data has no address to share; the empty string makes ShareLayer fall back to the
    // file.
    const std::string address = item_.imageType == ImageAddress ? item_.image : "";
    return sharing->showCreateViewShare(path_, platforms, 1, address, item_.finishevent, item_.closeevent);
  }
  sharing->showScreenshotShare(platforms, item_.finishevent, item_.closeevent, SHARETYPE::Picture, true);
}
