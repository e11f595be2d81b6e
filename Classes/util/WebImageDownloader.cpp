/*
 * Fetches pictures over HTTP into a disk cache and puts them into scene nodes. loadImage serves a
 * cached address at once; otherwise it files the request under its address in waiting_, and
 * loadNext takes the addresses from queue_ one by one. When an answer comes, onLoadComplete gives
 * the stored file to all who waited for that address and starts the next download, until queue_ is
 * empty.
 */
#include "util/WebImageDownloader.h"

#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Placing.h"

using namespace engine;

namespace {

std::string cacheFolder() { return files::writableFolder() + "cache/"; }

std::string cachePath(const std::string& url) { return cacheFolder() + md5Hex(url); }

// Only what decodes as a picture gets into the cache.
bool keepPicture(const HttpResponse& response, const std::string& path) {
  log::info("WebImageDownloader::onLoadComplete >>> [code=%ld]", response.status);
  if (!response.succeeded() || !Image::decode(response.body)) {
    log::info("WebImageDownloader::onLoadComplete >>> failed");
    return false;
  }
  log::info("WebImageDownloader::onLoadComplete >>> [file path=%s]", path.c_str());
  return files::makeFolder(cacheFolder()) && files::write(path, response.body);
}

}  // namespace

WebImageDownloader* WebImageDownloader::getInstance() { return &immortal<WebImageDownloader>(); }

void WebImageDownloader::loadImage(Node* container, const std::string& url, Vec2 anchor,
                                   const std::string& defaultImage, Size size, const std::string& finishEvent) {
  if (!container) return log::warning("WebImageDownloader::loadImage >>> error: container is nullptr");
  const LoadInfo info{container, anchor, size, finishEvent};
  if (!defaultImage.empty()) attachImageToContainer(info, defaultImage);
  if (url.empty()) return log::warning("WebImageDownloader::loadImage >>> error: image url is empty");

  if (const std::string path = cachePath(url); files::exists(path)) {
    log::info("WebImageDownloader::loadImage >>> image exists[path=%s]", path.c_str());
    return deliver(info, path);
  }
  log::info("WebImageDownloader::loadImage >>> image url=%s", url.c_str());
  // An address is queued only for its first waiter. Later ones join its list, even while the
  // download runs, because the entry in waiting_ stays until the answer.
  if (!waiting_.contains(url)) queue_.push_back(url);
  waiting_[url].push_back(info);
  if (!busy_) loadNext();
}

void WebImageDownloader::clear() {
  // A running download is not cancelled. busy_ stays set, and the answer still moves the queue on.
  waiting_.clear();
  queue_.clear();
}

void WebImageDownloader::attachImageToContainer(const LoadInfo& info, const std::string& path) {
  info.container->removeAllChildren();
  Sprite* picture = add(info.container, sprite(path)).anchor(info.anchor);
  if (!picture || info.size == Size()) return;
  // A 200 x 100 picture for a size of 100 x 100 gets the scales 0.5 and 1, so proportions are not
  // kept.
  picture->setScale(info.size.width / picture->width(), info.size.height / picture->height());
}

void WebImageDownloader::deliver(const LoadInfo& info, const std::string& path) {
  attachImageToContainer(info, path);
  if (!info.finishEvent.empty()) dispatchEvent(info.finishEvent);
}

void WebImageDownloader::loadNext() {
  busy_ = !queue_.empty();
  if (!busy_) return;
  // Copied first, because pop_front destroys the element.
  const std::string url = queue_.front();
  queue_.pop_front();
  http().sendImmediately({.url = url}, [this, url](const HttpResponse& response) { onLoadComplete(url, response); });
}

void WebImageDownloader::onLoadComplete(const std::string& url, const HttpResponse& response) {
  log::info("WebImageDownloader::onLoadComplete >>> [url=%s]", url.c_str());
  // Taken out before delivery, so a listener of finishEvent that calls loadImage or clear cannot
  // change the list being walked.
  const auto waiting = waiting_.extract(url);
  if (waiting.empty()) {
    log::info("WebImageDownloader::onLoadComplete >>> error. Infos not exist.[url=%s]", url.c_str());
  } else if (const std::string path = cachePath(url); keepPicture(response, path)) {
    for (const LoadInfo& info : waiting.mapped()) deliver(info, path);
  }
  // Needed after a failure too: otherwise busy_ would stay true and no later download would start.
  loadNext();
}
