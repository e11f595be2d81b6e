#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "Engine/core/Ref.h"

// One download on a worker thread of its own: fetches an http(s) address into a file, unpacks it when it is a ".zip",
// and reports progress and the result on the main thread. Its owner holds it until the result has been reported.
class AssetsDownloader : public engine::Ref {
 public:
  enum ErrorCode { TRANSFER_FAILED = 0, UNPACK_FAILED = 1 };

  using ProgressCallback = std::function<void(double total, double received, int tag, AssetsDownloader* task)>;
  using SuccessCallback = std::function<void(int tag, AssetsDownloader* task)>;
  using ErrorCallback = std::function<void(int errorCode, int tag, AssetsDownloader* task)>;

  static constexpr size_t MaxDownloadBytes = size_t{64} << 20;
  static constexpr size_t MaxUnpackedBytes = size_t{256} << 20;

  static AssetsDownloader* create();

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setCustomId(const std::string& customId) { customId_ = customId; }
  const std::string& getCustomId() const { return customId_; }
  void setProgressCallback(ProgressCallback callback) { progress_ = std::move(callback); }
  void setSuccessCallback(SuccessCallback callback) { success_ = std::move(callback); }
  void setErrorCallback(ErrorCallback callback) { error_ = std::move(callback); }
  const ProgressCallback& getProgressCallback() const { return progress_; }
  const SuccessCallback& getSuccessCallback() const { return success_; }
  const ErrorCallback& getErrorCallback() const { return error_; }

  // A package whose SHA-256 differs is deleted, and fails as a transfer would.
  void setExpectedDigest(const std::string& sha256) { digest_ = sha256; }
  // The one folder that a zip must hold. It replaces the folder of that name only once it is whole.
  void setPackageFolder(const std::string& name) { packageFolder_ = name; }

  bool isStopped() const { return stop_; }
  // A running transfer ends, as a failure, at its next progress report.
  void setStop(bool stop) { stop_ = stop; }

  // A start that is refused reports its error in the next frame, as every started task reports once.
  void downloadAsync(const std::string& url, const std::string& storagePath, const std::string& customId);

  // From the last "." to the end, when no "/" follows it.
  static std::string getExtension(const std::string& path);
  // Up to the last "/" or "\\".
  static std::string basename(const std::string& path);
  // The names that a download or an unpacking leaves while it runs, to be cleared when none runs.
  static bool isLeftover(const std::string& name);

 private:
  struct Transfer;

  void run(std::string url, std::string storagePath);
  int transfer(const std::string& url, const std::string& partPath);
  int store(const std::string& partPath, const std::string& storagePath);
  bool unpack(const std::string& zipPath, const std::string& storagePath);
  void reportProgress(double total, double received);
  // -1 for success.
  void reportResult(int errorCode);
  void reportResultNow(int errorCode);

  std::atomic<bool> stop_{true};
  int tag_ = -1;
  std::string customId_;
  std::string digest_;
  std::string packageFolder_;
  long responseCode_ = 0;
  int transferResult_ = 0;
  ProgressCallback progress_;
  SuccessCallback success_;
  ErrorCallback error_;
};
