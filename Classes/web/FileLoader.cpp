/*
 * Downloads files by address into a DownloadCache and reports by event. A file already there is
 * answered without a request; otherwise the response is saved first and announced after. The path
 * depends only on the address, so the other methods find a file again by its URL.
 */
#include "web/FileLoader.h"

#include "Engine/core/Files.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Zip.h"
#include "util/EventWrapper.h"
#include "web/WebProxy.h"

namespace {

// Never holds a slash, so it cannot lead out of the cache.
std::string_view extensionOf(std::string_view url) {
  const size_t last = url.find_last_of("./");
  return last != std::string_view::npos && url[last] == '.' ? url.substr(last) : "";
}

}  // namespace

FileLoader* FileLoader::getInstance() { return &engine::immortal<FileLoader>(); }

void FileLoader::loadFile(const std::string& url, const std::string& successEvent,
                          const std::string& failureEvent) const {
  const std::string path = getSavePath(url);
  // No extension means no path to save under, so nothing is requested.
  if (path.empty()) return EventWrapper::dispatchEvent(failureEvent);
  if (engine::files::exists(path)) {
    engine::log::info("FileLoader::loadFile >>> file exists[path=%s]", path.c_str());
    return EventWrapper::dispatchEvent(successEvent, url);
  }
  engine::log::info("FileLoader::loadFile >>> file url=%s", url.c_str());
  // The strings are captured by copy, as the caller's may be gone when the response arrives.
  engine::http().sendImmediately(WebProxy::makeRequest(url), [=, this](const engine::HttpResponse& response) {
    onLoadComplete(url, response, successEvent, failureEvent);
  });
}

bool FileLoader::isFileInNative(const std::string& url) const {
  return engine::files::exists(cache_.pathOf(url, extensionOf(url)));
}

std::string FileLoader::getSavePath(const std::string& url) const {
  const std::string_view extension = extensionOf(url);
  if (!extension.empty()) return cache_.pathOf(url, extension);
  engine::log::warning("FileLoader::getSavePath >>> no extension [url=%s]", url.c_str());
  return "";
}

std::string FileLoader::getFileDataFromPath(const std::string& url, size_t capacity) const {
  if (!isFileInNative(url)) return "";
  // The file is stored as it was downloaded, still compressed, and is unpacked on every call. A
  // missing, unreadable or damaged file gives "" in each case, so the caller cannot tell them
  // apart.
  const std::string packed = engine::files::read(getSavePath(url)).value_or("");
  return engine::inflate(packed, capacity).value_or("");
}

void FileLoader::removeFile(const std::string& url) const {
  if (const std::string path = getSavePath(url); !path.empty()) engine::files::remove(path);
}

void FileLoader::onLoadComplete(const std::string& url, const engine::HttpResponse& response,
                                const std::string& successEvent, const std::string& failureEvent) const {
  engine::log::info("FileLoader::onLoadComplete >>> [url=%s]", url.c_str());
  engine::log::info("FileLoader::onLoadComplete >>> [code=%ld]", response.status);
  if (!response.succeeded()) {
    engine::log::info("FileLoader::onLoadComplete >>> failed");
    return EventWrapper::dispatchEvent(failureEvent);
  }
  // The save runs before the event is chosen, so a listener to `successEvent` finds the file in
  // place.
  EventWrapper::dispatchEvent(saveToFile(response.body, getSavePath(url)) ? successEvent : failureEvent, url);
}

bool FileLoader::saveToFile(std::string_view bytes, const std::string& path) const {
  if (!cache_.save(path, bytes)) {
    engine::log::warning("fail to save file [%s]!", path.c_str());
    return false;
  }
  engine::log::info("save file [%s]", path.c_str());
  return true;
}
