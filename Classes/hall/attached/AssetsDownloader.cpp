/*
 * Downloads a package with libcurl on a detached thread, then puts it in place. `downloadAsync`
 * checks the arguments and starts `run`, which goes through `transfer` into a part file and
 * `store`, where the digest is checked and the file unpacked or renamed. Between these steps -1
 * means success and other values are error codes. Progress and results return through the
 * scheduler, in closures that hold a reference to the task, so it outlives its thread and its
 * posts. `stop_` is the way to end a transfer from outside.
 */
#include "hall/attached/AssetsDownloader.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Engine/core/Zip.h"

namespace {

// `isLeftover` knows temporary files by these two endings, so any new kind of temporary name has
// to be added there for the manager's clean-up to find it.
constexpr const char* PartSuffix = ".part";
constexpr const char* UnpackingSuffix = ".unpacking";
constexpr const char* AllowedProtocols = "http,https";
constexpr long ConnectSeconds = 5;
constexpr long SlowSeconds = 5;

size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// The path up to and including its last separator, or "" when it has none.
std::string folderOf(const std::string& path) {
  const size_t slash = lastSeparator(path);
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// An existing target is moved aside first, because a folder can't be renamed onto one that has
// something in it. The first error ends the exchange with false.
bool replaceWith(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& aside) {
  std::error_code failure;
  if (std::filesystem::exists(to, failure)) std::filesystem::rename(to, aside, failure);
  if (failure) return false;
  std::filesystem::rename(from, to, failure);
  return !failure;
}

}  // namespace

// What libcurl's two callbacks share. It lives on the stack of `transfer`, which is long enough
// because they run inside `curl_easy_perform`.
struct AssetsDownloader::Transfer {
  AssetsDownloader* task;
  std::FILE* file;
  size_t written = 0;
  bool tooLarge = false;

  static size_t onBytes(char* bytes, size_t size, size_t count, void* data) {
    auto* self = static_cast<Transfer*>(data);
    const size_t length = size * count;
    self->written += length;
    // Counts what really arrives, as a server need not announce a length. Returning less than was
    // offered makes libcurl end the transfer with a write error, and `tooLarge` lets the log tell
    // this from a failed write.
    if (self->written > MaxDownloadBytes) {
      self->tooLarge = true;
      return 0;
    }
    return std::fwrite(bytes, 1, length, self->file);
  }

  static int onProgress(void* data, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* self = static_cast<Transfer*>(data);
    if (self->task->stop_) {
      engine::log::info("downloadProgressFunc >>> %f/%f", static_cast<double>(received), static_cast<double>(total));
      // A value other than 0 aborts the transfer, so a stopped download ends as `TRANSFER_FAILED`.
      return 1;
    }
    if (total < 0 || received < 0) return 0;
    // libcurl gives a total of 0 while the length is unknown, so whoever receives the progress
    // must be ready for that.
    self->task->reportProgress(static_cast<double>(total), static_cast<double>(received));
    return 0;
  }
};

AssetsDownloader* AssetsDownloader::create() { return engine::make<AssetsDownloader>(); }

std::string AssetsDownloader::getExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  // A slash after the last dot means that the dot belongs to a folder or a host: "a/b.zip" gives
  // ".zip", "a.b/c" gives nothing.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  return path.substr(dot);
}

// Gives the part before the last separator, without it: "a/b.zip" becomes "a". A path with no
// separator comes back whole.
std::string AssetsDownloader::basename(const std::string& path) {
  const size_t slash = lastSeparator(path);
  return slash == std::string::npos ? path : path.substr(0, slash);
}

bool AssetsDownloader::isLeftover(const std::string& name) {
  return name.ends_with(PartSuffix) || name.ends_with(UnpackingSuffix);
}

void AssetsDownloader::downloadAsync(const std::string& url, const std::string& storagePath,
                                     const std::string& customId) {
  // The first reason that applies is the one logged. "game.zip" is refused as a storage path for
  // having no folder, "dl/game.zip" is not.
  const char* refusal =
      url.empty()                     ? "AssetsDownloader::downloadAsync >>> error: package url is empty"
      : getExtension(url).empty()     ? "AssetsDownloader::downloadAsync >>> error: package extension is empty"
      : !engine::isHttpUrl(url)       ? "AssetsDownloader::downloadAsync >>> error: package url is not http or https"
      : folderOf(storagePath).empty() ? "AssetsDownloader::downloadAsync >>> error: the storage path has no folder"
                                      : nullptr;
  customId_ = customId;
  stop_ = false;
  if (refusal) {
    engine::log::warning("%s", refusal);
    engine::RefPtr<AssetsDownloader> self = this;
    // Posted, not called, so that the error callback runs after this method has returned, as it
    // does for a download that fails later.
    engine::scheduler().post([self] { self->reportResultNow(TRANSFER_FAILED); });
    return;
  }
  // Has to be matched by one `endOutsideTransfer`: in `run` once the thread has started, in the
  // handler below when it could not be.
  engine::http().beginOutsideTransfer();
  try {
    const engine::cores::Anywhere anywhere;
    // The address and the path are captured by value, since the thread goes on after the caller's
    // strings may be gone.
    engine::threads::startDetached([self = engine::RefPtr<AssetsDownloader>(this), url, storagePath] {
      self->run(url, storagePath);
    });
  } catch (const std::system_error& failure) {
    engine::log::warning("AssetsDownloader::downloadAsync >>> error: %s", failure.what());
    engine::http().endOutsideTransfer();
    engine::RefPtr<AssetsDownloader> self = this;
    engine::scheduler().post([self] { self->reportResultNow(TRANSFER_FAILED); });
  }
}

void AssetsDownloader::run(std::string url, std::string storagePath) {
  const std::string partPath = storagePath + PartSuffix;
  int result = transfer(url, partPath);
  if (result < 0) result = store(partPath, storagePath);
  // Done whatever the result. After a plain file has been renamed into place there is nothing left
  // here to remove.
  engine::files::remove(partPath);
  reportResult(result);
  engine::http().endOutsideTransfer();
}

// -1 when the body is in the part file, else the error.
int AssetsDownloader::transfer(const std::string& url, const std::string& partPath) {
  if (!engine::files::makeFolder(folderOf(partPath))) return TRANSFER_FAILED;
  std::FILE* file = std::fopen(partPath.c_str(), "wb");
  if (!file) {
    engine::log::warning("AssetsDownloader >>> cannot write %s", partPath.c_str());
    return TRANSFER_FAILED;
  }
  Transfer state{this, file};
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
  // Redirects are followed, so they get the same list; otherwise the limit would hold for the
  // first address alone.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  // libcurl calls the progress function just when this is 0, and without it `stop_` would go
  // unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  // Makes a status of 400 or above an error, so that an error page isn't stored as the package.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
  // Keeps libcurl from using signals for its timeouts, which doesn't go well with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // There is no limit on the whole time: a large file may take long, but a transfer that stays
  // below one byte a second for five seconds is given up.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, SlowSeconds);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Turns down a file whose announced length is too large before its body is read; `onBytes`
  // covers the lengths that aren't announced.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxDownloadBytes));
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  const bool answered = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
  curl_easy_cleanup(curl);
  // Buffered bytes may reach the disk only now, so a full disk can first show up in this result.
  const bool written = std::fclose(file) == 0;
  responseCode_ = status;
  transferResult_ = code;
  if (code != CURLE_OK || !answered || status < 200 || status > 299 || !written) {
    engine::log::warning("AssetsDownloader >>> %s failed: %s, status %ld%s", url.c_str(), curl_easy_strerror(code),
                         status, state.tooLarge ? ", too large" : "");
    return TRANSFER_FAILED;
  }
  return -1;
}

// Checks the digest, then unpacks a zip or moves any other file into place; -1 on success. A zip is unpacked from the
// part file, so that a process killed at any moment leaves nothing but names that `isLeftover` knows.
int AssetsDownloader::store(const std::string& partPath, const std::string& storagePath) {
  // Without a digest the check is skipped. The comparison is exact, so the digest must be written
  // as `sha256Hex` writes it, letter case included.
  if (!digest_.empty()) {
    const std::optional<std::string> bytes = engine::files::read(partPath);
    if (!bytes || engine::sha256Hex(*bytes) != digest_) {
      engine::log::warning("AssetsDownloader >>> %s is not the package that was listed", storagePath.c_str());
      return TRANSFER_FAILED;
    }
  }
  // The ending of the storage path decides, not that of the address. The zip itself isn't kept:
  // `run` removes the part file afterwards.
  if (getExtension(storagePath) == ".zip") return unpack(partPath, storagePath) ? -1 : UNPACK_FAILED;
  std::error_code failure;
  // Both names are in the same folder, so this is a plain rename, and a complete file appears
  // under the final name at once.
  std::filesystem::rename(partPath, storagePath, failure);
  if (failure) {
    engine::log::warning("AssetsDownloader >>> cannot write %s", storagePath.c_str());
    return TRANSFER_FAILED;
  }
  return -1;
}

// Into a folder of its own first; what it holds then replaces the entries of the same names beside the zip.
bool AssetsDownloader::unpack(const std::string& zipPath, const std::string& storagePath) {
  const std::string folder = folderOf(storagePath);
  // For "dl/game.zip" this is "dl/game.zip.unpacking/". An entry "res" is unpacked to "new/res" in
  // it, an earlier "dl/res" moves to "old/res", and the new one then takes its place.
  const std::string aside = storagePath + UnpackingSuffix + "/";
  engine::files::remove(aside);
  const std::string fresh = aside + "new/";
  const std::string old = aside + "old/";
  bool unpacked = engine::unzip(zipPath, fresh, MaxUnpackedBytes) && engine::files::makeFolder(old);
  std::vector<std::filesystem::path> entries;
  if (unpacked) {
    std::error_code failure;
    // The names are gathered first because the moves below take entries out of the folder being
    // listed.
    for (const auto& entry : std::filesystem::directory_iterator(fresh, failure)) entries.push_back(entry.path());
    unpacked = !failure;
  }
  // When a package folder is set, the zip must hold that one folder at its top and nothing beside
  // it. This is settled before any existing entry is touched.
  if (unpacked && !packageFolder_.empty()) {
    unpacked = entries.size() == 1 && entries[0].filename() == packageFolder_ && engine::files::isFolder(entries[0]);
    if (!unpacked)
      engine::log::warning("AssetsDownloader >>> %s holds more than %s/", storagePath.c_str(), packageFolder_.c_str());
  }
  for (const auto& entry : entries) {
    if (!unpacked) break;
    unpacked = replaceWith(entry, folder + entry.filename().string(), old + entry.filename().string());
  }
  // Clears the replaced entries, and on failure also whatever was unpacked but not moved.
  engine::files::remove(aside);
  return unpacked;
}

void AssetsDownloader::reportProgress(double total, double received) {
  engine::RefPtr<AssetsDownloader> self = this;
  engine::scheduler().post([self, total, received] {
    // The callback is looked at when the post runs, not when it is made, as the manager's
    // destructor may have cleared it in between.
    if (self->progress_) self->progress_(total, received, self->tag_, self);
  });
}

void AssetsDownloader::reportResult(int errorCode) {
  engine::RefPtr<AssetsDownloader> self = this;
  engine::scheduler().post([self, errorCode] { self->reportResultNow(errorCode); });
}

void AssetsDownloader::reportResultNow(int errorCode) {
  // Set before the callbacks, so that `checkInTask` no longer counts this task and its name can be
  // used again from inside them.
  stop_ = true;
  // Any negative value is taken as success, so an error code must not be below 0.
  if (errorCode < 0) {
    if (success_) success_(tag_, this);
  } else if (error_) {
    error_(errorCode, tag_, this);
  }
}
