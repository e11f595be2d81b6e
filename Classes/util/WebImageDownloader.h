#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "util/EventWrapper.h"

namespace engine {
struct HttpResponse;
}

// Puts pictures from the web into the views of the attached games: from the cache at once, or else after a download.
// Downloads run one at a time, and all who wait for one address share one.
class WebImageDownloader : public engine::Ref, public EventWrapper {
 public:
  static WebImageDownloader* getInstance();

  // The picture replaces the container's children, stretched to `size` unless that is zero. After a failure the default
  // picture stays, and `finishEvent` is not sent.
  void loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor = engine::anchors::Center,
                 const std::string& defaultImage = "", engine::Size size = {}, const std::string& finishEvent = "");
  // Forgets all who wait.
  void clear();

 private:
  struct LoadInfo {
    engine::RefPtr<engine::Node> container;
    engine::Vec2 anchor;
    engine::Size size;
    std::string finishEvent;
  };

  static void attachImageToContainer(const LoadInfo& info, const std::string& path);
  static void deliver(const LoadInfo& info, const std::string& path);

  void loadNext();
  void onLoadComplete(const std::string& url, const engine::HttpResponse& response);

  std::map<std::string, std::vector<LoadInfo>> waiting_;
  std::deque<std::string> queue_;
  bool busy_ = false;
};
