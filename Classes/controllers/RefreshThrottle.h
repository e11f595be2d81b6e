#pragma once

#include <cstdint>

// Keeps a controller from asking for the same data more than once in an interval. A failure may be retried at once, but
// only so many times.
class RefreshThrottle {
 public:
  RefreshThrottle(int intervalSeconds, int retryMax) : interval_(intervalSeconds), retryMax_(retryMax) {}

  bool allowsRequest() const;
  void onRequest();
  void onReply(bool success);

 private:
  int interval_;
  int retryMax_;
  int64_t lastTime_ = 0;
  bool retrying_ = false;
  int retryCount_ = 0;
  bool ready_ = true;
};
