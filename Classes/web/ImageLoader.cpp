/*
 * Sets up the shared picture loader for five downloads at once and two retries, so an address is
 * tried at most three times before its askers are dropped, with one scale for both axes.
 */
#include "web/ImageLoader.h"

#include "Engine/scene/Node.h"

ImageLoader* ImageLoader::getInstance() { return &engine::immortal<ImageLoader>(); }

ImageLoader::ImageLoader()
    : RemotePictureLoader({.logName = "ImageLoader",
                           .cacheFolder = "imgcache/",
                           .parallelDownloads = 5,
                           .retries = 2,
                           .keepsProportions = true}) {}

void ImageLoader::loadImage(engine::Node* container, const std::string& url, engine::Vec2 anchor,
                            const std::string& defaultPicture, const std::string& finishEvent, engine::Size size) {
  request({container, anchor, size, finishEvent}, url, defaultPicture);
}
