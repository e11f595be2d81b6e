#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/core/Ref.h"
#include "web/WebResult.h"

// Collects the users whose data is wanted, and asks for all of them a frame after the first. Those who are added while
// the request is under way make the next batch.
class UserBatch {
 public:
  using Send = std::function<void(const std::vector<uint64_t>& userIds)>;

  // `subject` names the data in the log. The batch is a member of `owner`.
  UserBatch(engine::Ref* owner, const char* subject, Send send)
      : owner_(owner), subject_(subject), send_(std::move(send)) {}

  void add(uint64_t userId);
  // Does not wait for a request that is under way, whose figures may be too old.
  void addUrgently(uint64_t userId);
  // After a failure the queue waits for the next add().
  void onReply(const WebResult& result, const std::function<void()>& store);

 private:
  void flush();

  engine::Ref* owner_;
  const char* subject_;
  Send send_;
  std::vector<uint64_t> queue_;
  bool scheduled_ = false;
  bool inFlight_ = false;
};
