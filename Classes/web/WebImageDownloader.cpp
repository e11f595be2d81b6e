/*
 * Sets up the shared picture loader for one download at a time and no retries, so a failed address
 * drops its askers at once; width and height are scaled separately.
 */
#include "web/WebImageDownloader.h"

#include "Engine/scene/Node.h"

WebImageDownloader* WebImageDownloader::getInstance() { return &engine::immortal<WebImageDownloader>(); }

WebImageDownloader::WebImageDownloader()
    : RemotePictureLoader({.logName = "WebImageDownloader",
                           .cacheFolder = "cache/",
                           .parallelDownloads = 1,
                           .retries = 0,
                           .keepsProportions = false}) {}

void WebImageDownloader::loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor,
                                   const std::string& defaultImage, engine::Size size, const std::string& finishEvent) {
  // The size precedes the event here, unlike in ImageLoader::loadImage().
  request({container, anchor, size, finishEvent}, url, defaultImage);
}
