#pragma once

#include <string>

#include "web/RemotePictureLoader.h"

// Loads the hall's remote pictures: avatars, banners, goods and rules.
class ImageLoader : public RemotePictureLoader {
 public:
  static ImageLoader* getInstance();
  ImageLoader();

  // A size scales the picture to that width, in proportion. `finishEvent` is sent when the picture is in place.
  void loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor = {0.5f, 0.5f},
                 const std::string& defaultPicture = "", const std::string& finishEvent = "", engine::Size size = {});
};
