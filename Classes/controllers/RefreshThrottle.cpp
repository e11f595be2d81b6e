/*
 * Shuts the gate at each request and opens it at the reply, at once for a retry.
 */
#include "controllers/RefreshThrottle.h"

#include "Engine/core/Clock.h"

bool RefreshThrottle::allowsRequest() const { return ready_ && engine::clock::nowSeconds() - lastTime_ >= interval_; }

void RefreshThrottle::onRequest() {
  ready_ = false;
  if (retrying_) ++retryCount_;
}

void RefreshThrottle::onReply(bool success) {
  ready_ = true;
  // With a maximum of 2, the third failure in a row waits out the interval.
  retrying_ = !success && retryCount_ < retryMax_;
  lastTime_ = retrying_ ? 0 : engine::clock::nowSeconds();
  if (!retrying_) retryCount_ = 0;
}
