#pragma once

#include <string>

#include "web/RemotePictureLoader.h"

// Loads the remote pictures of the attached games' scripts, one at a time and into a cache of their own.
class WebImageDownloader : public RemotePictureLoader {
 public:
  static WebImageDownloader* getInstance();
  WebImageDownloader();

  // A size stretches the picture to fill it. `finishEvent` is sent when the picture is in place.
  void loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor = {0.5f, 0.5f},
                 const std::string& defaultImage = "", engine::Size size = {}, const std::string& finishEvent = "");
};
