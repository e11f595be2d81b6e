/*
 * Keeps the list of download tasks and passes their progress and results to the Lua side while a
 * game runs. `downloadAsync` wires a new task to three callbacks and stores it; the task stays in
 * `tasks_` until its success or error comes back, even after it has been told to stop. The tasks
 * post their callbacks to the scheduler instead of calling from their own threads.
 */
#include "hall/attached/AssetsDownLoaderMgr.h"

#include <algorithm>
#include <filesystem>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "app/Application.h"
#include "hall/attached/LuaHelper.h"
#include "models/games/AttachedGameModel.h"

namespace {

AssetsDownLoaderMgr* instance = nullptr;

bool isGameRunning() { return app->attachedGameModel && app->attachedGameModel->isGameRunning(); }

void removeLeftoversBelow(const std::string& folder) {
  // Removal waits until the walk is over, so that no folder vanishes under the iterator. An error,
  // such as a folder that isn't there, ends the walk without throwing.
  std::vector<std::filesystem::path> leftovers;
  std::error_code failure;
  for (auto entry = std::filesystem::recursive_directory_iterator(folder, failure);
       !failure && entry != std::filesystem::recursive_directory_iterator(); entry.increment(failure)) {
    if (!AssetsDownloader::isLeftover(entry->path().filename().string())) continue;
    leftovers.push_back(entry->path());
    // A leftover folder is removed whole, so there is no need to look inside it.
    entry.disable_recursion_pending();
  }
  for (const auto& leftover : leftovers) engine::files::remove(leftover.string());
}

}  // namespace

AssetsDownLoaderMgr* AssetsDownLoaderMgr::getInstance() {
  if (!instance) instance = new AssetsDownLoaderMgr;
  return instance;
}

void AssetsDownLoaderMgr::destroyInstance() {
  // The pointer is cleared before the release, so the destructor already runs with no instance
  // set.
  if (instance) std::exchange(instance, nullptr)->release();
}

// The callbacks hold a bare `this`, while a running task is kept alive by its own thread and can
// outlast the manager: they have to be cleared here.
AssetsDownLoaderMgr::~AssetsDownLoaderMgr() {
  // A task still running reports to nobody.
  for (const auto& task : tasks_) {
    task->setStop(true);
    task->setProgressCallback(nullptr);
    task->setSuccessCallback(nullptr);
    task->setErrorCallback(nullptr);
  }
}

bool AssetsDownLoaderMgr::checkInTask(const std::string& customId) const {
  // A stopped task doesn't count, so its name can be used again while it is still winding down.
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& task) { return task->getCustomId() == customId && !task->isStopped(); });
}

void AssetsDownLoaderMgr::downloadAsync(const std::string& url, const std::string& storagePath,
                                        const std::string& customId, const std::string& folder) {
  if (checkInTask(customId)) {
    engine::log::info("downloadAsync >>> %s already in task", customId.c_str());
    return;
  }
  // A running task's temporary files have the same endings as leftovers, hence the clean-up just
  // when no task is held.
  if (tasks_.empty()) removeLeftoversBelow(folder);
  engine::log::info("downloadAsync >>> %s start download", customId.c_str());
  AssetsDownloader* task = AssetsDownloader::create();
  task->setProgressCallback([this](double total, double received, int tag, AssetsDownloader* task) {
    onDownloadProgress(total, received, tag, task);
  });
  task->setSuccessCallback([this](int tag, AssetsDownloader* task) { onDownloadSuccess(tag, task); });
  task->setErrorCallback([this](int code, int tag, AssetsDownloader* task) { onDownloadError(code, tag, task); });
  tasks_.emplace_back(task);
  // Even a refused download reports its error through a later post, when the task is already in
  // the list to be forgotten.
  task->downloadAsync(url, storagePath, customId);
}

void AssetsDownLoaderMgr::stopTask(const std::string& customId) {
  for (const auto& task : tasks_) {
    // This just sets a flag, which the transfer looks at in its progress callback; the task leaves
    // the list when it reports.
    if (task->getCustomId() == customId && !task->isStopped()) task->setStop(true);
  }
}

void AssetsDownLoaderMgr::stopAllTask() {
  for (const auto& task : tasks_) task->setStop(true);
}

void AssetsDownLoaderMgr::onDownloadProgress(double total, double received, int, AssetsDownloader* task) {
  if (isGameRunning())
    luahelper::LuaHelper::getInstance()->receiveDownloadProgress(task->getCustomId(), total, received);
}

void AssetsDownLoaderMgr::onDownloadSuccess(int, AssetsDownloader* task) {
  // `forget` drops the list's reference, and the task is still needed below for its name. It goes
  // before the script is told, so that a download started in reply finds a list without this task.
  engine::RefPtr<AssetsDownloader> held = task;
  forget(task);
  if (isGameRunning()) luahelper::LuaHelper::getInstance()->receiveDownloadSuccess(task->getCustomId());
}

void AssetsDownLoaderMgr::onDownloadError(int errorCode, int, AssetsDownloader* task) {
  engine::RefPtr<AssetsDownloader> held = task;
  forget(task);
  if (isGameRunning()) luahelper::LuaHelper::getInstance()->receiveDownloadError(task->getCustomId(), errorCode);
}

void AssetsDownLoaderMgr::forget(AssetsDownloader* task) {
  // Compares the task itself and not its name, since a stopped task and its successor may share
  // one.
  std::erase_if(tasks_, [task](const auto& held) { return held == task; });
}
