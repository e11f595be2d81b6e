#pragma once

#include <string>
#include <string_view>

#include "web/DownloadCache.h"

namespace engine {
struct HttpResponse;
}

// Downloads files, such as replays, into a cache. Only an address that ends in an extension is fetched.
class FileLoader {
 public:
  static FileLoader* getInstance();

  // Sends one of the two events, at once when the file is cached. Success carries the address; so does the failure to
  // save a file that did arrive.
  void loadFile(const std::string& url, const std::string& successEvent, const std::string& failureEvent) const;

  bool isFileInNative(const std::string& url) const;
  // Empty for an address without an extension.
  std::string getSavePath(const std::string& url) const;
  // The cached file, inflated. Empty when it is missing or damaged, or would outgrow `capacity`.
  std::string getFileDataFromPath(const std::string& url, size_t capacity) const;
  // Takes the file out of the cache, so that the next load downloads it again.
  void removeFile(const std::string& url) const;

 private:
  void onLoadComplete(const std::string& url, const engine::HttpResponse& response, const std::string& successEvent,
                      const std::string& failureEvent) const;
  bool saveToFile(std::string_view bytes, const std::string& path) const;

  DownloadCache cache_{"filecache/"};
};
