#include "controllers/account/UserBatch.h"

#include <algorithm>
#include <cinttypes>
#include <utility>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "util/CWorkQueue.h"

void UserBatch::add(uint64_t userId) {
  engine::log::info("UserController >>> 加入待请求%s队列[userid=%" PRIu64 "]", subject_, userId);
  if (std::ranges::find(queue_, userId) == queue_.end()) queue_.push_back(userId);
  if (scheduled_) return;
  engine::log::info("UserController >>> 启动延迟一帧请求%s", subject_);
  scheduled_ = true;
  app->workQueue->PushItem(owner_, [this] { flush(); });
}

void UserBatch::addUrgently(uint64_t userId) {
  scheduled_ = false;
  inFlight_ = false;
  add(userId);
}

void UserBatch::flush() {
  engine::log::info("UserController >>> 请求%s[请求中=%d，队列长度=%zu]", subject_, inFlight_, queue_.size());
  scheduled_ = false;
  if (inFlight_ || queue_.empty()) return;
  inFlight_ = true;
  send_(std::exchange(queue_, {}));
}

void UserBatch::onReply(const WebResult& result, const std::function<void()>& store) {
  engine::log::info("UserController >>> 请求%s完成[code=%d，排队中=%d]", subject_, result.code, scheduled_);
  inFlight_ = false;
  if (!result.succeeded()) return;
  store();
  if (!scheduled_) flush();
}
