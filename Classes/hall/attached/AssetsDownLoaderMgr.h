#pragma once

#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "hall/attached/AssetsDownloader.h"
#include "util/EventWrapper.h"

// The downloads that the running attached game's scripts start, each known by the name the script gave it. Results
// reach the script only while its game runs.
class AssetsDownLoaderMgr : public engine::Ref, public EventWrapper {
 public:
  static AssetsDownLoaderMgr* getInstance();
  static void destroyInstance();
  ~AssetsDownLoaderMgr() override;

  // `folder` is where the game's downloads go: what a download cut short by a kill left anywhere below it is removed
  // first, unless a task is still held.
  void downloadAsync(const std::string& url, const std::string& storagePath, const std::string& customId,
                     const std::string& folder);
  bool checkInTask(const std::string& customId) const;
  void stopTask(const std::string& customId);
  void stopAllTask();
  size_t taskCount() const { return tasks_.size(); }

 private:
  void onDownloadProgress(double total, double received, int tag, AssetsDownloader* task);
  void onDownloadSuccess(int tag, AssetsDownloader* task);
  void onDownloadError(int errorCode, int tag, AssetsDownloader* task);
  void forget(AssetsDownloader* task);

  std::vector<engine::RefPtr<AssetsDownloader>> tasks_;
};
