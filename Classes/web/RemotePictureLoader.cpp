/*
 * Fetches pictures, caches them on disk and puts them into the containers that asked. request()
 * serves from the cache if it can; otherwise it files the asker under the address in `waiting_`
 * and queues the address once. loadNext() starts downloads while `running_` is below the limit,
 * and each completion frees its slot, serves or requeues, and calls loadNext() again.
 */
#include "web/RemotePictureLoader.h"

#include <any>
#include <memory>

#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"
#include "web/WebProxy.h"

using engine::log::info;

// `running_` stays as it is, because downloads on their way still count themselves down when they
// end. Resetting it would drive it below zero and let too many run at once.
void RemotePictureLoader::clear() {
  waiting_.clear();
  queue_.clear();
}

void RemotePictureLoader::request(const ImageLoadInfo& asker, const std::string& url, const std::string& placeholder) {
  if (!asker.container) return info("%s::loadImage >>> error: container is nullptr", policy_.logName);
  if (!placeholder.empty()) attachImageToContainer(asker, placeholder);
  if (url.empty()) return info("%s::loadImage >>> no address: the placeholder stays", policy_.logName);

  if (const std::string path = cache_.pathOf(url); engine::files::exists(path)) {
    info("%s::loadImage >>> image exists[path=%s]", policy_.logName, path.c_str());
    if (serve(asker, path)) return;
    // Damaged on disk since it was kept: it is fetched again.
    engine::files::remove(path);
  }
  info("%s::loadImage >>> image url=%s", policy_.logName, url.c_str());
  // An address already waiting keeps its entry, with its remaining retries, and gains one more
  // asker. Only a new entry is queued, so later askers share the download.
  const auto [entry, isFirst] = waiting_.try_emplace(url, Waiting{.retriesLeft = policy_.retries});
  entry->second.askers.push_back(asker);
  if (isFirst) queue_.push_back(url);
  loadNext();
}

void RemotePictureLoader::loadNext() {
  while (!queue_.empty() && running_ < policy_.parallelDownloads) {
    const std::string url = std::move(queue_.front());
    queue_.pop_front();
    info("%s::loadNext >>> loading count=%d", policy_.logName, ++running_);
    // Decoded on the transfer's thread, and only when its header states a size within the allowance.
    engine::HttpRequest request = WebProxy::makeRequest(url);
    // A failed transfer leaves the result empty, and an undecodable picture leaves a null pointer
    // in it; keep() tests for both. The picture goes in a shared_ptr because std::any accepts only
    // copyable contents.
    request.prepare = [](const engine::HttpResponse& response) -> std::any {
      if (!response.succeeded()) return {};
      std::optional<engine::Image> picture = engine::Image::decode(response.body, MostPixels);
      engine::Image::forgetDecoderErrors();
      return picture ? std::make_shared<engine::Image>(std::move(*picture)) : nullptr;
    };
    // The callback holds a bare `this`, so the loader must outlive its downloads. The completion
    // comes before loadNext(), as it frees the slot and may requeue the address.
    engine::http().sendImmediately(std::move(request), [this, url](const engine::HttpResponse& response) {
      onLoadComplete(url, response);
      loadNext();
    });
  }
}

void RemotePictureLoader::onLoadComplete(const std::string& url, const engine::HttpResponse& response) {
  info("%s::onLoadComplete >>> [url=%s]", policy_.logName, url.c_str());
  // The count goes down inside the log call, so this line must stay even if the logging goes.
  info("%s::onLoadComplete >>> loading count=%d", policy_.logName, --running_);
  // Taken out before anyone is served, so a request for the same address made meanwhile starts a
  // fresh entry instead of growing the list being walked.
  auto entry = waiting_.extract(url);
  if (!entry) return info("%s::onLoadComplete >>> error. Infos not exist.[url=%s]", policy_.logName, url.c_str());

  Waiting& waiting = entry.mapped();
  if (keep(url, response)) {
    for (const ImageLoadInfo& asker : waiting.askers) serve(asker, cache_.pathOf(url));
  } else if (waiting.retriesLeft > 0) {
    // The retry is used up in this log call too. With two retries the count goes 2, 1, 0, and the
    // third failure drops the entry with its askers. A retry joins the back of the queue.
    info("%s::Retry >>> %d [url=%s]", policy_.logName, --waiting.retriesLeft, url.c_str());
    waiting_.insert(std::move(entry));
    queue_.push_back(url);
  }
}

bool RemotePictureLoader::keep(const std::string& url, const engine::HttpResponse& response) const {
  info("%s::onLoadComplete >>> [code=%ld]", policy_.logName, response.status);
  // The pointer form of any_cast gives null for an empty result instead of throwing.
  const auto* picture = std::any_cast<std::shared_ptr<engine::Image>>(&response.prepared);
  if (!response.succeeded() || !picture || !*picture) {
    info("%s::onLoadComplete >>> failed", policy_.logName);
    return false;
  }
  const std::string path = cache_.pathOf(url);
  info("%s::onLoadComplete >>> [file path=%s]", policy_.logName, path.c_str());
  // A picture that cannot be saved counts as a failed download and may be retried. Saving comes
  // before adopt(), so no texture is registered for a file that was not kept.
  if (!cache_.save(path, response.body)) return false;
  // Shown from the picture decoded already, rather than decoded again from the file.
  engine::textures().adopt(path, std::move(**picture));
  return true;
}

bool RemotePictureLoader::serve(const ImageLoadInfo& asker, const std::string& path) const {
  const engine::Sprite* picture = attachImageToContainer(asker, path);
  if (!picture) return false;
  // Readied for OpenGL as it comes, rather than in the frame that first shows it, as a carousel's next page turning
  // into view, which would stop there for it.
  const char* const paths[] = {path.c_str()};
  const float width = picture->size().width;
  // The ratio of drawn to own width: a picture 200 wide shown 100 wide gives 0.5. A zero width
  // falls back to 1 to avoid dividing by it.
  const float scale = width > 0 ? picture->worldBounds().size.width / width : 1;
  engine::textures().preload(paths, {}, engine::TextureCache::Detail::AsTheWindowShows, scale);
  if (!asker.finishEvent.empty()) EventWrapper::dispatchEvent(asker.finishEvent);
  return true;
}

engine::Sprite* RemotePictureLoader::attachImageToContainer(const ImageLoadInfo& asker, const std::string& path) const {
  auto* picture = engine::make<engine::Sprite>();
  // Tried before the children are removed, so a bad file leaves the placeholder standing.
  if (!picture->setPicture(path)) return nullptr;
  asker.container->removeAllChildren();
  // Both sides must be positive, even where only the width is used. A 200x200 picture asked for at
  // 100x50 gets scales 0.5 and 0.5 with proportions kept, else 0.5 and 0.25.
  if (asker.size.width > 0 && asker.size.height > 0) {
    const float scaleX = asker.size.width / picture->size().width;
    picture->setScale(scaleX, policy_.keepsProportions ? scaleX : asker.size.height / picture->size().height);
  }
  picture->setAnchor(asker.anchor);
  asker.container->addChild(picture);
  return picture;
}
