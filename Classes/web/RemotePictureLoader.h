#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "web/DownloadCache.h"

namespace engine {
class Node;
class Sprite;
struct HttpResponse;
}  // namespace engine

// Puts pictures from the web into containers: at once from its cache, or else after one download that serves everybody
// who waits for the address. A download that fails for good leaves the containers as they are and sends no event.
class RemotePictureLoader {
 public:
  // Of a picture from the web: the photo picker makes head pictures at most 2048 pixels a side.
  static constexpr size_t MostPixels = 2048 * 2048;

  // Releases the waiting containers and forgets the queue. The downloads on their way end unheeded.
  void clear();

 protected:
  struct Policy {
    const char* logName;
    const char* cacheFolder;
    int parallelDownloads;
    int retries;
    bool keepsProportions;  // Fits the width alone, rather than both sides.
  };

  // One asker. The picture replaces the container's children and stands at its origin.
  struct ImageLoadInfo {
    engine::RefPtr<engine::Node> container;
    engine::Vec2 anchor;
    engine::Size size;  // Zero leaves the picture its own size.
    std::string finishEvent;
  };

  explicit RemotePictureLoader(const Policy& policy) : policy_(policy), cache_(policy.cacheFolder) {}

  // `placeholder` is a picture of the package that shows meanwhile, or empty.
  void request(const ImageLoadInfo& asker, const std::string& url, const std::string& placeholder);

 private:
  struct Waiting {
    std::vector<ImageLoadInfo> askers;
    int retriesLeft = 0;
  };

  void loadNext();
  void onLoadComplete(const std::string& url, const engine::HttpResponse& response);
  bool keep(const std::string& url, const engine::HttpResponse& response) const;
  // False, with the container left as it was and no event sent, when the file is no picture.
  bool serve(const ImageLoadInfo& asker, const std::string& path) const;
  // The picture put in the container, or null when the file is no picture.
  engine::Sprite* attachImageToContainer(const ImageLoadInfo& asker, const std::string& path) const;

  Policy policy_;
  DownloadCache cache_;
  std::map<std::string, Waiting> waiting_;  // By address.
  std::deque<std::string> queue_;
  int running_ = 0;
};
